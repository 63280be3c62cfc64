#pragma once

#include "platform/ui/dialogs.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace lote {

/// The dialogs of a batch run without a clerk. The questions the program plans for (the
/// import's, the confirmation) take the answers queued for them; any other box is answered as
/// its default button would be and kept, with its answer, until the program takes it to print
/// it beside the row or workbook line it belongs to. Nothing waits.
class UnattendedDialogs : public ui::Dialogs {
public:
    /// The answer of the next question (a box with more than OK).
    void queueAnswer(ui::Answer answer) { answers_.push_back(answer); }
    /// The choice of the next open-file dialog.
    void queueFile(std::string path) { files_.push_back(std::move(path)); }
    /// What runs a modal form; it must set the form's modal result. Without one a modal form
    /// is cancelled.
    void setModalDriver(std::function<void(ui::Form&)> driver) { modalDriver_ = std::move(driver); }

    /// The texts of the boxes shown since the last take, oldest first; a question the program
    /// did not plan for ends in " [Answer]", a box cancelled for want of an answer in
    /// " [Cancel]". Queued answers are not kept.
    std::vector<std::string> take();
    /// True when a box of the error icon was kept since the last take.
    bool errorShown() const { return errorShown_; }

    ui::Answer message(const ui::Message& message) override;
    std::optional<std::string> input(const ui::InputRequest& request) override;
    std::optional<std::string> openFile(const ui::FileRequest& request) override;
    void runModal(ui::Form& form) override;

private:
    void keep(std::string text);

    std::deque<ui::Answer> answers_;
    std::deque<std::string> files_;
    std::function<void(ui::Form&)> modalDriver_;
    std::vector<std::string> kept_;
    bool errorShown_ = false;
};

} // namespace lote
