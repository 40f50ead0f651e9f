#pragma once

#include "battle/stages/StageScreenLink.h"
#include "player/CoinEffectLink.h"
#include "player/TooltipLink.h"

class UCoinEffectUI;
class UQuestHandUI;
class URequestReviewPopupUI;
class USlideNotificationViewer;
class UStageUI;
class UBattleCutsceneUI;
class UTooltipUI;

// What the battle and the player model reach of the HUD, registered before the interface exists:
// each call goes to the screen of the game canvas when it is there, and does nothing (the
// banners end at once) while it is not.
class HudLink final : public StageScreenLink, public CoinEffectLink, public TooltipLink
{
public:
    // StageScreenLink
    void SetStageUI(eStageType type) override;
    void SetContentUI(eContentsType type) override;
    void SetMenusActive(bool active) override;
    void SetTagPanelActive(bool active) override;
    engine::Routine IEStartBossAppearAnimation() override;
    engine::Routine IEStartNewChapterAnimation() override;

    // CoinEffectLink
    void SpawnAsset(eAssetType type, std::int64_t count, float spreadX, float spreadY) override;
    void SpawnAsset(eAssetType type, std::int64_t count, float spreadX, float spreadY,
                    engine::Vector3 worldPosition) override;

    // TooltipLink: the overlay's layout of the same number.
    void ShowTooltipWithoutTitle(TooltipLink::eTooltipType layout, int localizingKey,
                                 const engine::Transform& anchor) override;

    // The store-review request (the stage result's link opens it).
    void OpenReviewPopup();

    // The screens, when the canvas has them.
    static UStageUI* Stage();
    static UBattleCutsceneUI* CutScene();
    static UCoinEffectUI* CoinEffect();
    static USlideNotificationViewer* SlideNotificationViewer();
    static UTooltipUI* Tooltip();
    static UQuestHandUI* QuestHand();
    static URequestReviewPopupUI* RequestReview();
};
