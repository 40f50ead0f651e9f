#pragma once

#include "engine/Behaviour.h"

#include <functional>
#include <string>

namespace engine::ui
{
class Label;
}

// The title's notice for a start-up step that cannot go on: what went wrong, and a choice of
// trying the step again or quitting. Bound to "Text_Title", "Text_WarningText", "Btn_Retry" and
// "Btn_Quit" under its object.
class StartupNotice final : public engine::Behaviour
{
public:
    enum class Choice
    {
        None,
        Retry,
        Quit,
    };

    void InitReference();
    // Shows the notice and forgets the last choice.
    void Show(const std::string& title, const std::string& text);
    Choice Chosen() const { return _choice; }
    const std::string& Text() const { return _text; }

private:
    void Choose(Choice choice);

    engine::ui::Label* _title = nullptr;
    engine::ui::Label* _message = nullptr;
    std::string _text;
    Choice _choice = Choice::None;
    bool _bound = false;
};
