#pragma once

#include "platform/ui/form.h"

#include <array>
#include <string>

namespace ui {
class ComboBox;
class Edit;
} // namespace ui

namespace calc {

/// The five promotion flags and the ABC class of a product, as the Flags dialog edits them.
struct FlagsProduto {
    std::array<int, 5> flags{};
    std::string abc; ///< empty or one letter "A" … "Z"
};

/// The dialog "Flags": five flag edits (digits only, at most 3), the ABC class list (an empty
/// item, then "A" … "Z"), "Ok" and "Cancelar". Enter moves on to the next control.
class TFormFlags : public ui::Form {
public:
    TFormFlags();

    /// Shows the flags; an ABC class that is no item selects none.
    void mostrar(const FlagsProduto& atuais);
    /// The flags as typed (0 for an empty or unreadable edit) and the chosen letter (empty
    /// when the empty item or none is selected).
    FlagsProduto lidos() const;

    void eFlag1KeyPress(const ui::Control& campo, char32_t& key);
    void eFlag2KeyPress(const ui::Control& campo, char32_t& key);
    /// Shared by eFlag3, eFlag4 and eFlag5.
    void eFlag3KeyPress(const ui::Control& campo, char32_t& key);
    void eFlagAbcKeyPress(const ui::Control& campo, char32_t& key);

private:
    std::array<ui::Edit*, 5> edits_{};
    ui::ComboBox* eFlagAbc_ = nullptr;
};

} // namespace calc
