#pragma once

#include "engine/Delegate.h"
#include "ui/framework/UBaseSubUI.h"

#include <cstdint>
#include <string>

namespace engine::ui
{
class Label;
}

// A screen whose own features come later: a framed panel with its localised name (the template's
// title key) and a close button, so the menu, the main panel and the back key work end to end. Opens with the
// open sound, closes with the close sound when it was shown.
class UPlaceholderUI : public UBaseSubUI
{
public:
    void InitReference() override;
    void Enable() override;
    void Disable() override;

    // What the close button does; unset, it hides the screen.
    engine::Delegate<void()> onClose;
    // A second line under the title (an amount the screen was opened with).
    void SetDetail(const std::string& text);

private:
    friend class FrameworkComponents;
    void OnClickClose();
    // A HUD layer plays neither; a sub-screen of the main panel only the close (the panel plays
    // the open).
    bool _openSound = true;
    bool _closeSound = true;
    std::int32_t _titleKey = 0;
    engine::ui::Label* _title = nullptr;
    engine::ui::Label* _detail = nullptr;
};
