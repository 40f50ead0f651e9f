#pragma once

#include "ui/results/UResultPanel.h"

#include <functional>
#include <string>

namespace engine::ui
{
class Label;
}

// A result panel whose own layout comes later: its name, one line of what it was given, and the
// exit button; its close runs the caller's action once.
class UResultPlaceholder : public UResultPanel
{
public:
    void InitReference() override;
    void Enable(const std::string& detail);
    void Enable() override;
    void Disable() override;
    void SetCloseAction(std::function<void()> action) { _closeAction = std::move(action); }

protected:
    void OnRefresh() override;

private:
    engine::ui::Label* _detail = nullptr;
    engine::ui::Label* _exitText = nullptr;
    std::function<void()> _closeAction;
};
