#pragma once

#include "ui/framework/HoldRepeat.h"

#include <cstdint>
#include <optional>

namespace engine
{
class Animator;
}
class SwitchButton;

// The mana-stone button of the character screens: a tap feeds the character one stone; held past
// the tap time, it feeds one every third frame until the finger lifts or no stone can be fed.
// What a fed stone redraws, and what the screen does when the stones run out, are the screen's.
class ManaStoneFeed
{
public:
    static constexpr float kTapSeconds = 0.25f;
    static constexpr std::int32_t kFeedSound = 20001;
    // A refused press: a tap at the top level feeds nothing.
    static constexpr std::int32_t kRefusedSound = 20012;

    // The button and its animator (none for a button without one).
    void Bind(SwitchButton& button);
    bool IsHolding() const { return _hold.IsDown(); }

    // The finger went down on the button, while it takes presses.
    void Down();
    // The finger slid off the button.
    void Exit() { _hold.End(); }
    // Ends a press of the button: the seconds it was held; none when the finger was not down on it.
    std::optional<float> Release();

    // A tap's stone, for a press held no longer than a tap: refused with its sound when the
    // character takes none; else the button's press animation, the stone, `redraw`, its sound and
    // the level-up counted.
    template <typename Redraw>
    void Tap(float held, std::int64_t character, Redraw&& redraw)
    {
        if (held > kTapSeconds)
            return;
        if (!CanFeed(character))
        {
            Refuse();
            return;
        }
        PlayPress();
        FeedOne(character);
        redraw();
        CountTap();
    }
    // One frame of a hold: a step that falls due feeds a stone with its sound, `redraw` and the
    // button's animation; one that finds no stone to feed lets the button go (`release`).
    template <typename Redraw, typename Release>
    void Hold(float deltaTime, std::int64_t character, Redraw&& redraw, Release&& release)
    {
        if (!_hold.Advance(deltaTime) || !_hold.CountFrame())
            return;
        if (!CanFeed(character))
        {
            release();
            return;
        }
        PlayStep();
        FeedOne(character);
        redraw();
        AnimateStep();
    }

private:
    static bool CanFeed(std::int64_t character);
    static void FeedOne(std::int64_t character);
    static void Refuse();
    void PlayPress() const;
    static void PlayStep();
    void AnimateStep() const;
    static void CountTap();

    HoldRepeat _hold{{kTapSeconds, true, 3}};
    SwitchButton* _button = nullptr;
    engine::Animator* _animator = nullptr;
};
