#pragma once

#include "core/Enums.h"
#include "player/ItemRewardStruct.h"
#include "player/PlunderLevelUpResultStruct.h"

#include <cstdint>
#include <vector>

// The panels of the result overlay that the player model opens.
class ResultViewLink
{
public:
    virtual ~ResultViewLink() = default;

    // The items drawn from a reward box, one entry per distinct item with its copies.
    virtual void ViewRewardBoxResult(eAssetType boxType, const std::vector<ItemRewardStruct>& rewards) = 0;
    // The panel of a character just obtained.
    virtual void ViewCharacterResult(std::int64_t characterIndex) = 0;
    // The single-reward panel in its attendance form: the asset's icon and name, and the count.
    virtual void ViewAttendanceResult(eAssetType type, std::int64_t count) = 0;
    // The same panel in its season-pass form.
    virtual void ViewPassResult(eAssetType type, std::int64_t count) = 0;
    // The content of a floating reward box, already taken: the gold, the gems or the buff's seconds.
    virtual void ViewRewardCommonResult(eDailyBuff type, double count) = 0;

    // ---- plunder panel (busy from its opening until the player closes it) ----
    // One collected income of a treasure currency and the plunder experience that came with it.
    virtual void ViewPlunderRewardResult(eAssetType asset, double amount, std::int64_t exp) = 0;
    // Several incomes at once, one line per entry in list order.
    virtual void ViewPlunderRewardResult(const std::vector<eAssetType>& incomeTypes,
                                         const std::vector<double>& incomes, std::int64_t exp) = 0;
    // A plunder level reached, its reward already granted; a reward box's contents come in the
    // record, for the panel to show when it closes.
    virtual void ViewPlunderLevelUpResult(const PlunderLevelUpResultStruct& result) = 0;
    // A plunder quest's reward; shown only, the module grants it.
    virtual void ViewPlunderQuestResult(eAssetType asset, std::int64_t amount) = 0;
    virtual bool IsPlunderLayerEnabled() const = 0;
    // The reward-box panel is shown.
    virtual bool IsRewardBoxLayerEnabled() const = 0;
};
