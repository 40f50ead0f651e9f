/*
 * Applies draws and grants to a pair of maps the caller passes in, one of levels and one of spare
 * copies, both keyed by the item index as text. A key in the level map is what makes an item
 * owned. The remaining helpers pass the result on to the red dots, the main quest and the daily
 * quest, and do nothing when their link or the modules are absent.
 */
#include "player/SummonItems.h"

#include "core/ClientConst.h"
#include "engine/Log.h"
#include "player/AttentionLink.h"
#include "player/PlayerContext.h"
#include "player/PlayerDailyQuest.h"
#include "player/QuestLink.h"
#include "player/SnapshotDataProperty.h"

#include <algorithm>

bool SummonItems::AddDrawnCopy(LevelMap& levels, LevelMap& copies, std::int64_t index)
{
    const std::string& key = ClientConst::LongToString(index);
    if (!levels.contains(key))
    {
        levels.insert_or_assign(key, 1);
        // Overwrites any count left under this key, so a newly drawn item starts at 0 copies.
        copies.insert_or_assign(key, 0);
        return true;
    }
    auto owned = copies.find(key);
    if (owned == copies.end())
        copies.insert_or_assign(key, 1);
    else
        ++owned->second;
    return false;
}

bool SummonItems::AddExp(LevelMap& levels, LevelMap& copies, std::int64_t index, std::int64_t exp)
{
    if (exp < 1)
    {
        engine::Log::Warning("grant of {} copies of item {} refused: nothing to grant", exp, index);
        return false;
    }
    const std::string& key = ClientConst::LongToString(index);
    if (!levels.contains(key))
    {
        levels.insert_or_assign(key, 1);
        // One copy becomes the item: granting 5 to an unowned item with no count stores level 1
        // and 4 copies.
        exp -= 1;
    }
    auto owned = copies.find(key);
    if (owned == copies.end())
        copies.insert_or_assign(key, exp);
    else
        owned->second += exp;
    return true;
}

std::int64_t SummonItems::NextFreeDrawSize(std::int64_t size)
{
    // 34 gives 35, and 35 stays 35.
    return std::min(size + 1, MaxFreeDrawSize);
}

void SummonItems::Raise(const PlayerContext& context, eAttentionType type)
{
    if (context.Attention != nullptr)
        context.Attention->RaiseAttention(type, true);
}

void SummonItems::RefreshQuest(const PlayerContext& context, eQuestType summonQuest)
{
    if (context.Quest == nullptr)
        return;
    const auto condition = context.Quest->CurrentQuestCondition();
    if (condition && *condition == summonQuest)
        context.Quest->RefreshQuestProgress();
}

void SummonItems::CountDailySummon(SnapshotDataProperty& owner, bool isExpValid, std::int64_t count)
{
    if (isExpValid && count > 0 && owner.HasModules())
        owner.DailyQuest().TriggerQuestProgress(eDailyQuestType::AnySummon, count);
}
