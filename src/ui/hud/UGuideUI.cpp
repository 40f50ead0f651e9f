/*
 * Leaves a hole over one UI element and keeps a hand pointing at it. SetMask comes first: it finds
 * the element, fits the hole to it, gives the callback to the event hooker and sets _follow.
 * Enable then shows the overlay and the hand, and LateUpdate places the hand anew each frame so
 * that it stays with a moving element. Disable clears _follow, so the hand needs another SetMask
 * before it is shown again.
 */
#include "ui/hud/UGuideUI.h"

#include "data/UIMaskData.h"
#include "data/UIMaskTable.h"
#include "data/loader/DataManager.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InverseMask.h"
#include "ui/framework/GameUI.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/ButtonEventHooker.h"
#include "ui/hud/HudLink.h"
#include "ui/hud/UQuestHandUI.h"

#include <algorithm>

void UGuideUI::InitReference()
{
    _handImage = &Require<engine::ui::Image>("Hand");
    _handImage->gameObject().SetActive(false);
    // The mask, its picture and the tap hooker sit on one object, so the hole that is seen and the
    // area that takes the tap belong together.
    _uiMask = &Require<engine::ui::InverseMask>("Mask/Unmask");
    _maskImage = &Require<engine::ui::Image>("Mask/Unmask");
    _eventHooker = &Require<ButtonEventHooker>("Mask/Unmask");
    _eventHooker->Initielize(*_uiMask);
}

bool UGuideUI::SetMask(std::int64_t mask, std::function<void()> guideAction)
{
    const auto* table = DataManager::Find<UIMaskTable>();
    const Data::UIMaskData* row = table ? table->Item(mask) : nullptr;
    // The callback is moved only when a row was found; a missing table or row gives false.
    return row && SetMask(*row, std::move(guideAction));
}

engine::RectTransform* UGuideUI::FindTarget(const std::string& path) const
{
    // Mask paths start at the game UI's root ("USafeArea/…"); a path from the safe area works too.
    UIManager& ui = UIManager::Instance();
    engine::Transform* found = nullptr;
    if (GameUI* game = ui.GameUIRoot())
        found = game->transform().Find(path);
    if (!found && ui.Root())
        found = ui.Root()->Find(path);
    // An object that is found but has no RectTransform counts as not found, because the hole needs
    // a rect to fit.
    return found ? dynamic_cast<engine::RectTransform*>(found) : nullptr;
}

bool UGuideUI::SetMask(const Data::UIMaskData& row, std::function<void()> guideAction)
{
    engine::RectTransform* target = FindTarget(row.MaskPath);
    if (!target)
        return false;
    _uiMask->SetScaleFactor(row.ScaleFactor);
    _uiMask->SetFitTarget(target);
    // The hole takes the target's current sprite, so it follows the shape of the picture and not
    // just its rectangle.
    if (const auto* image = target->gameObject().GetComponent<engine::ui::Image>())
        _maskImage->SetSprite(image->activeSprite());
    _eventHooker->Enable(std::move(guideAction));
    _handTargetRect = target;
    _follow = true;
    PlaceHand();
    return true;
}

void UGuideUI::Enable()
{
    // Without an armed target the hand stays hidden.
    if (_follow && !_handImage->gameObject().activeSelf())
        _handImage->gameObject().SetActive(true);
    // One hand at a time: the quest's comes back when the overlay goes.
    if (UQuestHandUI* questHand = HudLink::QuestHand())
        questHand->OnGuideUI(true);
    gameObject().SetActive(true);
    PlaceHand();
}

void UGuideUI::Disable()
{
    _follow = false;
    _handImage->gameObject().SetActive(false);
    // Read before the overlay is switched off: only a call that really closes it tells the quest
    // hand to return, and a repeated Disable tells it nothing.
    const bool shown = gameObject().activeSelf();
    gameObject().SetActive(false);
    if (UQuestHandUI* questHand = HudLink::QuestHand(); questHand && shown)
        questHand->OnGuideUI(false);
}

void UGuideUI::LateUpdate()
{
    PlaceHand();
}

void UGuideUI::PlaceHand()
{
    engine::RectTransform* target = _handTargetRect.Get();
    // A target destroyed while the overlay is open leaves the hand where it last was.
    if (!_follow || !target)
        return;
    // In the canvas root's own units, whose origin is the middle of the screen.
    engine::Transform& root =
        _handImage->canvas() ? _handImage->canvas()->rootCanvas().transform() : transform().root();
    // Gives the upright bounds of a rect in root units. All corners are compared because the hand
    // may be turned by 180 degrees, which puts its first corner at the opposite side; the width
    // and height still come out positive.
    auto box = [&root](const engine::RectTransform& rect)
    {
        const auto corners = rect.GetWorldCorners();
        engine::Vector3 lo = root.InverseTransformPoint(corners[0]), hi = lo;
        for (const engine::Vector3& corner : corners)
        {
            const engine::Vector3 at = root.InverseTransformPoint(corner);
            lo = {std::min(lo.x, at.x), std::min(lo.y, at.y), lo.z};
            hi = {std::max(hi.x, at.x), std::max(hi.y, at.y), hi.z};
        }
        return engine::Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    };
    const engine::Rect aim = box(*target);
    auto* handRect = dynamic_cast<engine::RectTransform*>(&_handImage->transform());
    const engine::Rect hand = handRect ? box(*handRect) : engine::Rect{};
    const float centreX = aim.x + aim.width * 0.5f;
    // The fingertip rests a little inside the target's near edge, the hand itself outside it.
    const float inside = std::min(hand.height * kFingertipInside, aim.height * 0.5f);
    // Offsets from the hand's centre to its fingertip; for a hand of 100 by 100 they are -16 and
    // 47.
    const float tipAcross = hand.width * kFingertipAcross, tipUp = hand.height * kFingertipUp;
    engine::Transform& pointer = _handImage->transform();
    // The side is chosen by the target's own position, not the middle of its bounds; exactly 0
    // counts as the lower half.
    if (root.InverseTransformPoint(target->position()).y > 0.0f)
    {
        // Upper half: from below, pointing up.
        pointer.SetPosition(root.TransformPoint({centreX - tipAcross, aim.y + inside - tipUp, 0.0f}));
        pointer.SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    }
    else
    {
        // Lower half: from above, pointing down (turned half round, the fingertip too).
        pointer.SetPosition(
            root.TransformPoint({centreX + tipAcross, aim.y + aim.height - inside + tipUp, 0.0f}));
        // The half turn flips both fingertip offsets, hence the opposite signs above. A target
        // from -240 to -200 puts the hand at (-16, -173) and the tip at (0, -220).
        pointer.SetLocalEulerAngles({0.0f, 0.0f, 180.0f});
    }
}
