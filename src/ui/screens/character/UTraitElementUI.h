#pragma once

#include "engine/Behaviour.h"
#include "engine/Delegate.h"
#include "engine/Vector3.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine::ui
{
class Image;
class Label;
} // namespace engine::ui
class SwitchButton;
class SynergyImage;

// One trait card of the trait tab: the slot's grade, stat text and synergy gem, and its lock, which a
// tap on the card toggles. A re-roll flips the card away and back before the new trait shows.
class UTraitElementUI : public engine::Behaviour
{
public:
    static constexpr float FlipingSpeed = 0.1f;
    static constexpr float FlipingReverseSpeed = 0.1f;
    static constexpr engine::Vector3 StartRotationVector{0, 0, 0};
    static constexpr engine::Vector3 EndRotationVector{90, 0, 0};
    static constexpr std::int32_t kEmptyKey = 108;

    // Binds the card to slot `number`; `redraw` redraws the screen after a lock toggle, and taps are
    // ignored while `busy` holds (a re-roll runs).
    UTraitElementUI& Initialize(int number, std::function<void()> redraw, std::function<bool()> busy);
    // Draws the slot's trait; it redraws only when the trait, its gem or its lock changed.
    void Enable(std::int64_t traitIndex);
    void Disable();
    void Refresh();
    // Turns away and back; `onEnd` runs when it is back. Ignored while it already turns.
    void FlipElementUI(std::function<void()> onEnd = {});
    // Ends a flip now, back at the start.
    void StopFlip();
    bool IsRotating() const;
    engine::ui::Label& GradeText() const { return *_gradeText; }

private:
    friend class CharacterScreenComponents;
    void OnClickLock();
    void DrawLock(bool locked);

    engine::Coroutine _rotationCoroutine;
    std::vector<std::string> _onOffSpriteArr;
    int _number = 0;
    std::int64_t _index = -1;
    std::int64_t _synergy = -1;
    bool _locked = false;
    engine::ui::Label* _gradeText = nullptr;
    SynergyImage* _synergyImage = nullptr;
    engine::ui::Label* _gradeInformationText = nullptr;
    engine::ui::Image* _lockImage = nullptr;
    SwitchButton* _frameButton = nullptr;
    engine::ui::Image* _frameImage = nullptr;
    std::function<void()> OnRedrawParent;
    std::function<bool()> _busy;
};
