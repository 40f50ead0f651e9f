/*
 * Forwards results from the battle and the player model to the result overlay, which it looks up
 * anew on each call and never stores. The battle's calls fall back to a log line when their screen
 * is missing, while the player model's calls then do nothing. The damage dummy's result also moves
 * the game to a normal stage in that case, because no panel will be closed to do it. The two layer
 * queries answer false without an overlay, so callers see nothing open.
 */
#include "ui/results/ResultOverlayLink.h"

#include "battle/stages/StageManager.h"
#include "engine/Log.h"
#include "player/Player.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/GameUI.h"
#include "ui/framework/UBaseSubUI.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/HudLink.h"
#include "ui/hud/URequestReviewPopupUI.h"
#include "ui/results/UResultUI.h"

// The lookup is repeated for each call, so results work as soon as the screens exist and no stale
// pointer is kept. The cast gives nullptr when the Result row holds another kind of screen, which
// callers treat like a missing overlay.
UResultUI* ResultOverlayLink::Overlay()
{
    if (!UIManager::HasInstance() || !UIManager::Instance().GameUIRoot())
        return nullptr;
    return dynamic_cast<UResultUI*>(UIManager::Instance().GameUIRoot()->Screen(GameUI::Row::Result));
}

// The overlay ignores a victory while the main screen shows a sub screen; that case is not logged
// here, as an overlay was found.
void ResultOverlayLink::ViewVictory()
{
    if (UResultUI* overlay = Overlay())
        overlay->ViewVictory();
    else
        engine::Log::Info("victory");
}

void ResultOverlayLink::ViewDefeat()
{
    // The null argument becomes an empty action: the battle has nothing to run when the defeat
    // panel closes.
    if (UResultUI* overlay = Overlay())
        overlay->ViewDefeat(nullptr);
    else
        engine::Log::Info("defeat");
}

void ResultOverlayLink::ViewDungeonClear(eAssetType type, double value)
{
    if (UResultUI* overlay = Overlay())
        overlay->ViewDungeonClear(type, value);
    else
        engine::Log::Info("dungeon clear: {} of asset {}", value, static_cast<int>(type));
}

void ResultOverlayLink::ViewSBDResult(const std::vector<ItemRewardStruct>& items, double rewardPoint,
                                      double totalDamage)
{
    if (UResultUI* overlay = Overlay())
    {
        // With an overlay, the stage change below must not run as well, or the stage would be
        // switched while the result is still on show.
        overlay->ViewSBDResult(items, rewardPoint, totalDamage);
        return;
    }
    engine::Log::Info("damage dummy result: {} rewards, {} points, {} damage", items.size(), rewardPoint,
                      totalDamage);
    // No panel whose close would take the player back: back at once.
    if (StageManager::HasInstance() && Player::SnapshotDataProperty().HasData())
        StageManager::Instance().SetupStage(eContentsType::Normal, Player::Data().CurrentStageIndex());
}

void ResultOverlayLink::OpenReviewPopup()
{
    if (URequestReviewPopupUI* popup = HudLink::RequestReview())
        popup->Enable();
    else
        engine::Log::Info("review request");
}

// The offer is logged whether or not its screen exists, unlike the results above, which log only
// as a fallback.
void ResultOverlayLink::OpenLevelUpOffer(std::int64_t characterIndex)
{
    engine::Log::Info("level-up offer for character {}", characterIndex);
    if (UIManager::HasInstance() && UIManager::Instance().GameUIRoot())
        if (UBaseSubUI* offer = UIManager::Instance().GameUIRoot()->Screen(GameUI::Row::LevelPopupU))
            offer->Enable();
}

// From here on the results come from the player model, and a missing overlay drops them without a
// log line.
void ResultOverlayLink::ViewRewardBoxResult(eAssetType boxType, const std::vector<ItemRewardStruct>& rewards)
{
    if (UResultUI* overlay = Overlay())
        overlay->ViewRewardBoxResult(boxType, rewards);
}

void ResultOverlayLink::ViewCharacterResult(std::int64_t characterIndex)
{
    if (UResultUI* overlay = Overlay())
        overlay->ViewCharacterResult(characterIndex);
}

void ResultOverlayLink::ViewAttendanceResult(eAssetType type, std::int64_t count)
{
    if (UResultUI* overlay = Overlay())
        overlay->ViewAttendanceResult(type, count);
}

void ResultOverlayLink::ViewPassResult(eAssetType type, std::int64_t count)
{
    if (UResultUI* overlay = Overlay())
        overlay->ViewPassResult(type, count);
}

void ResultOverlayLink::ViewRewardCommonResult(eDailyBuff type, double count)
{
    if (UResultUI* overlay = Overlay())
        overlay->ViewRewardCommonResult(type, count);
}

void ResultOverlayLink::ViewPlunderRewardResult(eAssetType asset, double amount, std::int64_t exp)
{
    if (UResultUI* overlay = Overlay())
        overlay->ViewPlunderRewardResult(asset, amount, exp);
}

// Both overloads end in the same plunder panel; this one passes a list of asset kinds and a list
// of amounts.
void ResultOverlayLink::ViewPlunderRewardResult(const std::vector<eAssetType>& incomeTypes,
                                                const std::vector<double>& incomes, std::int64_t exp)
{
    if (UResultUI* overlay = Overlay())
        overlay->ViewPlunderRewardResult(incomeTypes, incomes, exp);
}

void ResultOverlayLink::ViewPlunderLevelUpResult(const PlunderLevelUpResultStruct& result)
{
    if (UResultUI* overlay = Overlay())
        overlay->ViewPlunderLevelUpResult(result);
}

void ResultOverlayLink::ViewPlunderQuestResult(eAssetType asset, std::int64_t amount)
{
    if (UResultUI* overlay = Overlay())
        overlay->ViewPlunderQuestResult(asset, amount);
}

// Without an overlay this is false, so code that waits for the plunder panel to close is not held
// up.
bool ResultOverlayLink::IsPlunderLayerEnabled() const
{
    const UResultUI* overlay = Overlay();
    return overlay && overlay->IsPlunderLayerEnabled();
}

bool ResultOverlayLink::IsRewardBoxLayerEnabled() const
{
    const UResultUI* overlay = Overlay();
    return overlay && overlay->IsRewardBoxLayerEnabled();
}
