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

void UGuideUI::InitReference()
{
    _handImage = &Require<engine::ui::Image>("Hand");
    _handImage->gameObject().SetActive(false);
    _uiMask = &Require<engine::ui::InverseMask>("Mask/Unmask");
    _maskImage = &Require<engine::ui::Image>("Mask/Unmask");
    _eventHooker = &Require<ButtonEventHooker>("Mask/Unmask");
    _eventHooker->Initielize(*_uiMask);
}

bool UGuideUI::SetMask(std::int64_t mask, std::function<void()> guideAction)
{
    const auto* table = DataManager::Find<UIMaskTable>();
    const Data::UIMaskData* row = table ? table->Item(mask) : nullptr;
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
    return found ? dynamic_cast<engine::RectTransform*>(found) : nullptr;
}

bool UGuideUI::SetMask(const Data::UIMaskData& row, std::function<void()> guideAction)
{
    engine::RectTransform* target = FindTarget(row.MaskPath);
    if (!target)
        return false;
    _uiMask->SetScaleFactor(row.ScaleFactor);
    _uiMask->SetFitTarget(target);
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
    if (!_follow || !target)
        return;
    // In the canvas root's own units, whose origin is the middle of the screen.
    engine::Transform& root =
        _handImage->canvas() ? _handImage->canvas()->rootCanvas().transform() : transform().root();
    const auto* rootRect = dynamic_cast<const engine::RectTransform*>(&root);
    const float step = (rootRect ? rootRect->rect().height : 960.0f) * kHandStepOfHeight;
    const engine::Vector3 at = root.InverseTransformPoint(target->position());
    const float offset = (0.5f - target->pivot().x) * step;
    engine::Transform& hand = _handImage->transform();
    if (at.y > 0.0f)
    {
        // Upper half: from below, pointing up.
        hand.SetPosition(root.TransformPoint({at.x + offset, at.y - step, at.z}));
        hand.SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    }
    else
    {
        hand.SetPosition(root.TransformPoint({at.x + offset, at.y + step, at.z}));
        hand.SetLocalEulerAngles({0.0f, 0.0f, 180.0f});
    }
}
