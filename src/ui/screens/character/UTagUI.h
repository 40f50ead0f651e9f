/*
 * Holds the tag panel's layout paths, timings and state. The open flag, the slide's range and its
 * coroutine handle change together: SetOpenScroll sets the flag and starts the slide, IEScroll
 * moves the range, and Disable resets all three.
 */
#pragma once

#include "engine/Behaviour.h"
#include "engine/Routine.h"
#include "engine/Vector2.h"
#include "ui/framework/UBaseSubUI.h"

#include <string_view>
#include <vector>

namespace engine
{
class RectTransform;
}
namespace engine::ui
{
class Button;
class Label;
} // namespace engine::ui
class TagProfileButton;

// The battle's tag panel: the main character's button opens a sliding list of the other
// characters; a tap on an owned one switches the hero, then a 5-second cooldown holds further taps.
class UTagUI : public UBaseSubUI
{
public:
    static constexpr std::string_view kProfilePath = "ProfileRect";
    static constexpr std::string_view kViewPath = "ProfileRect/Btn_ViewSlot";
    static constexpr std::string_view kSelectPath = "SelectLayer";
    static constexpr std::string_view kScrollPath = "SelectLayer/ScrollLayer";
    static constexpr std::string_view kTimePath = "SelectLayer/ScrollLayer/Period_img/Time_txt";
    static constexpr std::string_view kClosePath = "SelectLayer/Btn_CloseSlot";
    static constexpr std::string_view kContentPath = "SelectLayer/ScrollLayer/Scroll View/Viewport/Content";
    // Height of the select layer when fully open, in the units of its sizeDelta.
    static constexpr float kOpenHeight = 944.0f;
    // Seconds between Enable and the moment IEShield looks up the hero.
    static constexpr float kShieldDelay = 0.1f;
    static constexpr int kShieldEffect = 73;
    // Must carry a TagProfileButton, or InitReference throws.
    static constexpr std::string_view kButtonTemplate = "UI/Buttons/TagProfileButton";

    void InitReference() override;
    void Enable() override;
    void Disable() override;

    bool OpenScroll() const { return _isScrollOpened; }
    // The back key closes the open list.
    bool OpenToBackKey() const override { return IsActive() && _isScrollOpened; }
    // Closes with the usual slide, not at once.
    void CloseByBackKey() override { SetOpenScroll(false); }
    void SetOpenScroll(bool open);
    // Between 0 closed and 1 open, but not clamped: it can lie slightly outside after a slide's
    // last step.
    float CurrentRange() const { return _currentRange; }
    const std::vector<TagProfileButton*>& Buttons() const { return _tagProfileList; }

protected:
    void OnRefresh() override;
    void LateUpdate() override;

private:
    engine::Routine IEScroll(bool open);
    engine::Routine IEShield();
    void SetHeight(float range);

    // Changes when a slide starts, not when it ends.
    bool _isScrollOpened = false;
    TagProfileButton* _currentProfile = nullptr;
    // Filled once in InitReference; which character a button shows is settled anew by each Enable.
    std::vector<TagProfileButton*> _tagProfileList;
    engine::RectTransform* _selectLayer = nullptr;
    engine::GameObject* _scrollLayer = nullptr;
    engine::ui::Button* _viewButton = nullptr;
    engine::ui::Button* _closeButton = nullptr;
    engine::Vector2 _initAnchoredPosition;
    engine::Vector2 _targetAnchoredPosition;
    float _currentRange = 0.0f;
    engine::ui::Label* _timeText = nullptr;
    // The tag time last written to the label.
    float _time = 0.0f;
    // Empty when no slide is running.
    engine::Coroutine _scrollCoroutine;
};
