/*
 * Passes the player model's results on to the result overlay, looking the overlay up on each call
 * so that the model can run before any screen exists. A result that arrives without an overlay is
 * dropped, not queued, and will not appear later. The two queries use the same lookup and report
 * that no layer is open when it fails.
 */
#include "ui/results/ResultViewBridge.h"

#include "ui/framework/GameUI.h"
#include "ui/framework/UIManager.h"
#include "ui/results/UResultUI.h"

// Gives nullptr in three cases: no UI manager, no screen root yet, or a Result screen that is not
// a UResultUI. The manager is tested first because Instance is only used once HasInstance holds.
UResultUI* ResultViewBridge::Overlay()
{
    if (!UIManager::HasInstance() || !UIManager::Instance().GameUIRoot())
        return nullptr;
    return dynamic_cast<UResultUI*>(UIManager::Instance().GameUIRoot()->Screen(GameUI::Row::Result));
}

void ResultViewBridge::ViewRewardBoxResult(eAssetType boxType, const std::vector<ItemRewardStruct>& rewards)
{
    if (UResultUI* overlay = Overlay())
        overlay->ViewRewardBoxResult(boxType, rewards);
}

void ResultViewBridge::ViewCharacterResult(std::int64_t characterIndex)
{
    if (UResultUI* overlay = Overlay())
        overlay->ViewCharacterResult(characterIndex);
}

void ResultViewBridge::ViewAttendanceResult(eAssetType type, std::int64_t count)
{
    if (UResultUI* overlay = Overlay())
        overlay->ViewAttendanceResult(type, count);
}

void ResultViewBridge::ViewPassResult(eAssetType type, std::int64_t count)
{
    if (UResultUI* overlay = Overlay())
        overlay->ViewPassResult(type, count);
}

void ResultViewBridge::ViewRewardCommonResult(eDailyBuff type, double count)
{
    if (UResultUI* overlay = Overlay())
        overlay->ViewRewardCommonResult(type, count);
}

void ResultViewBridge::ViewPlunderRewardResult(eAssetType asset, double amount, std::int64_t exp)
{
    if (UResultUI* overlay = Overlay())
        overlay->ViewPlunderRewardResult(asset, amount, exp);
}

// The lists are passed by reference straight to the overlay, whose plunder panel is opened before
// this call returns.
void ResultViewBridge::ViewPlunderRewardResult(const std::vector<eAssetType>& incomeTypes,
                                               const std::vector<double>& incomes, std::int64_t exp)
{
    if (UResultUI* overlay = Overlay())
        overlay->ViewPlunderRewardResult(incomeTypes, incomes, exp);
}

void ResultViewBridge::ViewPlunderLevelUpResult(const PlunderLevelUpResultStruct& result)
{
    if (UResultUI* overlay = Overlay())
        overlay->ViewPlunderLevelUpResult(result);
}

void ResultViewBridge::ViewPlunderQuestResult(eAssetType asset, std::int64_t amount)
{
    if (UResultUI* overlay = Overlay())
        overlay->ViewPlunderQuestResult(asset, amount);
}

// The overlay pointer is tested before the query, so a missing interface reads as not enabled
// instead of being dereferenced.
bool ResultViewBridge::IsPlunderLayerEnabled() const
{
    const UResultUI* overlay = Overlay();
    return overlay && overlay->IsPlunderLayerEnabled();
}

bool ResultViewBridge::IsRewardBoxLayerEnabled() const
{
    const UResultUI* overlay = Overlay();
    return overlay && overlay->IsRewardBoxLayerEnabled();
}
