#pragma once

#include "engine/Behaviour.h"
#include "ui/framework/UBaseSubUI.h"
#include "ui/hud/LetterViewerDataConfig.h"

#include <map>
#include <optional>
#include <string>

namespace engine::ui
{
class Image;
class Label;
} // namespace engine::ui

enum class eOnlyLetterViewerType
{
    Defeat = 0,
    Locked_Relic = 1,
    LocalizingFlexible = 2,
};

// A notice of one line of text (a defeat behind a big screen, a locked relic, a hint, a toast),
// sliding up and fading out. A request while it shows is dropped.
class UOnlyLetterSlideViewer : public UBaseSubUI
{
public:
    void InitReference() override;
    void Enable(eOnlyLetterViewerType type);
    void EnableWithLocalizingKey(int key);
    // A localised line the caller has already looked up (a locked button's hint).
    void EnableWithText(std::string text);
    // Text from outside the game (a toast's message), shown as written: its tags stay text.
    void EnableWithOutsideText(std::string text, float holdSeconds);
    void Enable() override;
    void Disable() override;
    bool IsAvailable() const { return !_animation; }

private:
    engine::Routine IEAnimation();

    engine::ui::Image* _layoutImg = nullptr;
    engine::ui::Label* _informationText = nullptr;
    std::map<eOnlyLetterViewerType, LetterViewerDataConfig> _viewerConfigDictionary;
    std::optional<LetterViewerDataConfig> _currentConfig;
    engine::Coroutine _animation;
};
