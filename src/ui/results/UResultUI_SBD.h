/*
 * Holds the state that the coroutines of one result screen share while items are revealed in turn.
 * InitReference has to come first, as it sets the pointers; Enable with arguments then fills the
 * screen and calls the plain Enable, which resets the view and opens it. The private coroutines
 * branch off from IEDrawInventory, which OnFinishiStartAnimation starts.
 */
#pragma once

#include "engine/Routine.h"
#include "player/ItemRewardStruct.h"
#include "ui/results/GradeTileGrid.h"
#include "ui/results/UResultPanel.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine
{
class Animator;
class Transform;
} // namespace engine
namespace engine::ui
{
class Button;
class Image;
class Label;
class RectMask2D;
} // namespace engine::ui
class GradeSprite;

// The end of the damage-dummy run: damage dealt, reward points and the items won (already granted
// by the run), revealed one after another with a count-down a touch can hurry; closing goes back
// to the normal stage.
class UResultUI_SBD : public UResultPanel
{
public:
    // Throws when the exit, the count-down or the points box has no label.
    void InitReference() override;
    void Enable(const std::vector<ItemRewardStruct>& resultArr, double rewardPoint, double accmulateDamage);
    void Enable() override;
    void Disable() override;
    void OnFinishiStartAnimation() override;
    void Result_RewardGarnetImage_Disable();
    void Result_RewardGarnetImage_Enable();

    // Seconds until an icon replaces its fading background; the points box uses this one too,
    // hurried or not.
    float Slot_Target_EnableTime = 0.3f;
    float Slot_Target_EnableTime_UnderSkip = 0.15f;

    const GradeTileGrid& Grid() const { return _grid; }
    bool IsHurried() const { return _hurried; }

protected:
    void OnRefresh() override;

private:
    engine::Routine IEDrawInventory();
    void Image_IconAndBackground_EnOrDisable_Whilst_Coroutine(GradeSprite& tile, bool isRequestedSkip);
    // The coroutines keep their references across waits, so a tile or transform passed in has to
    // outlive them.
    engine::Routine IEShowIconAfter(GradeSprite& tile, float delay);
    engine::Routine IEShowRewardPointAfter(float delay);
    void ImageRectTransformFactors_CoroutineStart(engine::Transform& transform);
    void ImageRectTransformFactors_SkipAnimation(engine::Transform& transform);
    engine::Routine IEImageScaleFactor(engine::Transform& transform, float time);
    engine::Routine IEImagePositionFactor(engine::Transform& transform);
    static bool AnyTouchDownOrMoving();

    GradeTileGrid _grid;
    engine::ui::RectMask2D* _rectMaskForContents = nullptr;
    engine::ui::Label* _titleText = nullptr;
    engine::ui::Label* _resultText = nullptr;
    engine::ui::Button* _successBtn = nullptr;
    engine::ui::Label* _successText = nullptr;
    engine::ui::Label* _levelText = nullptr;
    engine::ui::Label* _countText = nullptr;
    // Parent of _countText, animated like a tile ahead of the items.
    engine::GameObject* _resultCountParent = nullptr;
    engine::ui::Image* _resultCountImage = nullptr;
    engine::Animator* _animator = nullptr;
    std::string _damage;
    // Number of items in the current result, the upper bound of the reveal loop.
    std::int32_t _resultCount = 0;
    // Set by a touch during the reveal and cleared by the next Enable with arguments, so it lasts
    // for one result.
    bool _hurried = false;
};
