#pragma once

#include "ui/framework/UBaseSubUI.h"

#include <functional>

namespace engine::ui
{
class Label;
}

// The quit confirmation the back key opens when nothing else is open.
class UExitUI : public UBaseSubUI
{
public:
    void InitReference() override;
    void Enable() override;
    void Disable() override;
    void OnClickExit();

    // How the game quits: the application ends its loop and flushes the save before the process
    // ends. Unset, the exit button only closes the popup.
    static void SetQuitHandler(std::function<void()> handler);

protected:
    void OnRefresh() override;

private:
    engine::ui::Label* titleText = nullptr;
    engine::ui::Label* descText = nullptr;
    engine::ui::Label* exitBtnText = nullptr;
    engine::ui::Label* cancelBtnText = nullptr;
};
