#pragma once

#include "qtview/form_view.h"
#include "sample_form.h"

#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace qtview::test {

/// The sample form drawn by a view in a window of its own, shown and active, with the Qt
/// dialogs in use; the events of the showing are forgotten.
class ViewFixture : public ::testing::Test {
protected:
    ViewFixture();
    ~ViewFixture() override;

    ui::Form& form() const { return *sample.form; }
    /// The widget of a control; fails the test when there is none.
    QWidget* widget(const char* name);
    template <class W> W* widgetAs(const char* name) {
        auto* typed = qobject_cast<W*>(widget(name));
        EXPECT_NE(typed, nullptr) << name;
        return typed;
    }
    /// The control of the widget that has the keyboard focus; empty when none.
    std::string focusedControl() const;

    SampleForm sample;
    std::unique_ptr<FormView> view;
};

} // namespace qtview::test
