/*
 * Carries calls from the battle and the player model to the HUD screens. Each call looks its
 * screen up again through ScreenAs and forwards the arguments, so nothing is cached and a screen
 * that appears later is found by the next call. A call made too early is dropped, not queued.
 * Callers of the static getters must be ready for null.
 */
#include "ui/hud/HudLink.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "ui/framework/GameUI.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/UBattleCutsceneUI.h"
#include "ui/hud/UCoinEffectUI.h"
#include "ui/hud/UQuestHandUI.h"
#include "ui/hud/URequestReviewPopupUI.h"
#include "ui/hud/USlideNotificationViewer.h"
#include "ui/hud/UStageUI.h"
#include "ui/hud/UTooltipUI.h"

namespace
{
// Null covers four cases: no UI manager, no game UI, no screen in that row, or a screen that is
// not a T. The dynamic_cast passes a null screen through as null.
template <typename T>
T* ScreenAs(GameUI::Row row)
{
    if (!UIManager::HasInstance())
        return nullptr;
    const GameUI* game = UIManager::Instance().GameUIRoot();
    return game ? dynamic_cast<T*>(game->Screen(row)) : nullptr;
}

// A path of child names, searched from the UI manager's root and not from the game UI.
constexpr const char* kQuestPanel = "UPlayerPropertyUI/QuestRect";
} // namespace

UStageUI* HudLink::Stage()
{
    return ScreenAs<UStageUI>(GameUI::Row::Stage);
}

UBattleCutsceneUI* HudLink::CutScene()
{
    return ScreenAs<UBattleCutsceneUI>(GameUI::Row::CutScene);
}

UCoinEffectUI* HudLink::CoinEffect()
{
    return ScreenAs<UCoinEffectUI>(GameUI::Row::CoinEffect);
}

USlideNotificationViewer* HudLink::SlideNotificationViewer()
{
    return ScreenAs<USlideNotificationViewer>(GameUI::Row::SlideNotificationViewer);
}

UTooltipUI* HudLink::Tooltip()
{
    return ScreenAs<UTooltipUI>(GameUI::Row::Tooltip);
}

UQuestHandUI* HudLink::QuestHand()
{
    return ScreenAs<UQuestHandUI>(GameUI::Row::QuestHandUI);
}

URequestReviewPopupUI* HudLink::RequestReview()
{
    return ScreenAs<URequestReviewPopupUI>(GameUI::Row::RequestReviewUI);
}

void HudLink::SetStageUI(eStageType type)
{
    if (UStageUI* stage = Stage())
        stage->SetStageUI(type);
}

void HudLink::SetContentUI(eContentsType type)
{
    if (UStageUI* stage = Stage())
        stage->SetContentUI(type);
}

void HudLink::SetMenusActive(bool active)
{
    // Handled apart from the quest panel, so a missing main menu does not keep the panel or the
    // hand from being switched.
    if (UBaseSubUI* menu = ScreenAs<UBaseSubUI>(GameUI::Row::MainMenu))
        active ? menu->Enable() : menu->Disable();
    // The top bar's quest panel, when the bar has one; the pointing hand shows itself again
    // when the quest asks for it.
    if (UIManager::HasInstance() && UIManager::Instance().Root())
        if (engine::Transform* quest = UIManager::Instance().Root()->Find(kQuestPanel))
            quest->gameObject().SetActive(active);
    // One-way on purpose of the rule above: the hand is hidden with the menus, but active = true
    // leaves it as it is.
    if (!active)
        if (UBaseSubUI* hand = ScreenAs<UBaseSubUI>(GameUI::Row::QuestHandUI))
            hand->Disable();
}

void HudLink::SetTagPanelActive(bool active)
{
    if (UBaseSubUI* tag = ScreenAs<UBaseSubUI>(GameUI::Row::TagUI))
        active ? tag->Enable() : tag->Disable();
}

engine::Routine HudLink::IEStartBossAppearAnimation()
{
    if (UBattleCutsceneUI* banner = CutScene())
    {
        // The banner is enabled before its animation is awaited. Without a banner the routine
        // finishes without waiting, so a stage that awaits it carries on.
        banner->Enable();
        co_await banner->IEStartBossAppearAnimation();
    }
}

engine::Routine HudLink::IEStartNewChapterAnimation()
{
    if (UBattleCutsceneUI* banner = CutScene())
    {
        banner->Enable();
        co_await banner->IEStartNewChapterAnimation();
    }
}

void HudLink::SpawnAsset(eAssetType type, std::int64_t count, float spreadX, float spreadY)
{
    if (UCoinEffectUI* coins = CoinEffect())
        coins->SpawnAsset(type, count, spreadX, spreadY);
}

void HudLink::SpawnAsset(eAssetType type, std::int64_t count, float spreadX, float spreadY,
                         engine::Vector3 worldPosition)
{
    // The same effect with a world position passed along; the overload above leaves that choice of
    // origin to the coin screen.
    if (UCoinEffectUI* coins = CoinEffect())
        coins->SpawnAsset(type, count, spreadX, spreadY, worldPosition);
}

void HudLink::ShowTooltipWithoutTitle(TooltipLink::eTooltipType layout, int localizingKey,
                                      const engine::Transform& anchor)
{
    // The overlay wants a mutable RectTransform, while the link passes a const Transform. An
    // anchor that is a plain Transform gives null here, and no tooltip is shown.
    auto* rect = dynamic_cast<engine::RectTransform*>(const_cast<engine::Transform*>(&anchor));
    if (UTooltipUI* tooltip = Tooltip(); tooltip && rect)
        tooltip->EnableTooltipWithOutTitle(static_cast<::eTooltipType>(static_cast<int>(layout)),
                                           localizingKey, false, false, *rect);
}

void HudLink::OpenReviewPopup()
{
    if (URequestReviewPopupUI* popup = RequestReview())
        popup->Enable();
}
