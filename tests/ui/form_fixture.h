#pragma once

#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/scripted_dialogs.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// A form declared from a layout, scripted dialogs in place and a log of the events that ran.
class FormFixture : public ::testing::Test {
protected:
    FormFixture() {
        ui::Application::instance().setDialogs(&dialogs);
        ui::Application::instance().setErrorHandler({});
    }
    ~FormFixture() override { ui::Application::instance().setDialogs(nullptr); }

    ui::Form& makeForm(std::vector<ui::ControlSpec> layout, std::string name = "TFormTeste") {
        forms.push_back(std::make_unique<ui::Form>(std::move(name)));
        ui::declare(*forms.back(), layout);
        return *forms.back();
    }

    // Records "enter NAME" and "exit NAME" for every control of the form.
    void logFocusEvents(ui::Form& form) {
        for (ui::Control* c : form.controls()) {
            c->onEnter = [this, c] { events.push_back("enter " + c->name()); };
            c->onExit = [this, c] { events.push_back("exit " + c->name()); };
        }
    }

    ui::ScriptedDialogs dialogs;
    std::vector<std::unique_ptr<ui::Form>> forms;
    std::vector<std::string> events;
};
