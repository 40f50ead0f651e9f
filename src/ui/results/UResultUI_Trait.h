#pragma once

#include "ui/results/UResultPanel.h"

#include <functional>

namespace engine::ui
{
class Label;
}

// The confirmation before high traits are rerolled: change runs the reroll and closes, cancel
// only closes.
class UResultUI_Trait : public UResultPanel
{
public:
    void InitReference() override;
    void Enable(std::function<void()> changeAction);
    void Enable() override;
    void Disable() override;

protected:
    void OnRefresh() override;

private:
    void OnClickChange();

    engine::ui::Label* _titleText = nullptr;
    engine::ui::Label* _explanationText = nullptr;
    engine::ui::Label* _changeText = nullptr;
    engine::ui::Label* _cancelText = nullptr;
    std::function<void()> ChangeAction;
};
