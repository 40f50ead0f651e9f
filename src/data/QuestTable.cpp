/*
 * Loads the main quest line by order and checks that it can be played from start to end. OnLoad
 * fills two maps under the same orders: the quest itself, and the key of the row it came from,
 * which lets a defect name its row. CheckReferences tests each quest on its own and then calls
 * CheckPlayableInOrder, which walks the line again and carries forward what the earlier quests
 * have ensured. Both walks depend on std::map visiting the orders in ascending sequence.
 */
#include "data/QuestTable.h"

#include "data/DungeonTable.h"
#include "data/GuideTable.h"
#include "data/StageTable.h"
#include "data/StatusTable.h"
#include "data/loader/DataManager.h"
#include "data/loader/ReferenceCheck.h"

#include <algorithm>
#include <fmt/format.h>
#include <string_view>

namespace
{

// What clearing a main quest pays; any other kind advances the line without a reward.
constexpr eAssetType PaidKinds[] = {eAssetType::Gem, eAssetType::BossRushKey, eAssetType::GoldDungeonKey,
                                    eAssetType::SBDKey, eAssetType::TownOffenseKey};

// The menu buttons the quests are played through (paths under the game UI root, as the guides
// name the buttons they keep locked).
constexpr std::string_view kStatusButton = "USafeArea/UMenuButtonUI/Layout/Btn_Status";
constexpr std::string_view kStoreButton = "USafeArea/UMenuButtonUI/Layout/Btn_Store";
constexpr std::string_view kContentsButton = "USafeArea/UMenuButtonUI/Layout/Btn_BattleContents";

// Chapter stages are numbered below the boss and loop stages.
constexpr int64_t kLastChapterStageIndex = 1000;

// Used twice: MenuOf sends these kinds to the contents button, and CheckPlayableInOrder compares
// their amount with the mode's highest dungeon level. A case added here changes both.
std::optional<eContentsType> ContentOf(eQuestType type)
{
    switch (type)
    {
    case eQuestType::BossRush:
        return eContentsType::BossRush;
    case eQuestType::GoldDungeon:
        return eContentsType::GoldDungeon;
    case eQuestType::TownOffense:
        return eContentsType::TownOffense;
    default:
        return std::nullopt;
    }
}

// An empty result means that the quest has no menu button to check, as for the stage quests;
// CheckPlayableInOrder then skips the guides.
std::string_view MenuOf(eQuestType type)
{
    if (QuestTable::StatOf(type))
        return kStatusButton;
    if (ContentOf(type))
        return kContentsButton;
    switch (type)
    {
    case eQuestType::SummonEquip:
    case eQuestType::SummonPartner:
    case eQuestType::SummonSkill:
        return kStoreButton;
    default:
        return {};
    }
}

std::string_view StatName(eStatusType type)
{
    return ReferenceCheck::MemberName(ClientConst::StringToStatusType(), type);
}

// When a guide that keeps a button locked starts, by what the quest line makes sure of: the
// quest order it waits for and the stage it waits to be played; empty when it starts by then.
std::string LaterStart(const Data::GuideData& guide, int64_t order, int64_t stage)
{
    // Types and values are paired by position, and the shorter list ends the loop, so a type
    // without a value is ignored.
    for (std::size_t i = 0; i < guide.GuideConditionType.size() && i < guide.GuideConditionValue.size(); ++i)
    {
        const int64_t value = guide.GuideConditionValue[i];
        // The comparison is strict: a guide waiting for order 12 is late for quest 10 but in time
        // for quest 12. The first condition that is late decides the result, and other condition
        // kinds are passed over.
        if (guide.GuideConditionType[i] == eGuideConditionType::QuestOrder && value > order)
            return fmt::format("quest order {}", value);
        if (guide.GuideConditionType[i] == eGuideConditionType::StageEqual && value > stage)
            return fmt::format("stage {} (the earlier quests take the player to stage {})", value, stage);
    }
    return {};
}

} // namespace

std::optional<eStatusType> QuestTable::StatOf(eQuestType type)
{
    switch (type)
    {
    case eQuestType::AttackDamage:
        return eStatusType::AttackDamage;
    case eQuestType::HP:
        return eStatusType::HP;
    case eQuestType::HPRecovery:
        return eStatusType::HPRecovery;
    case eQuestType::AttackSpeed:
        return eStatusType::AttackSpeed;
    case eQuestType::CriticalProbability:
        return eStatusType::CriticalProbability;
    case eQuestType::CriticalDamage:
        return eStatusType::CriticalDamage;
    case eQuestType::DoubleShotProbability:
        return eStatusType::DoubleShot;
    case eQuestType::TripleshotProbability:
        return eStatusType::TripleShot;
    default:
        return std::nullopt;
    }
}

// A null result is how a caller walking the line by adding 1 learns that it has ended.
const Data::QuestData* QuestTable::Item(int64_t order) const
{
    const auto found = _questDic.find(order);
    return found == _questDic.end() ? nullptr : &found->second;
}

void QuestTable::CheckReferences(std::vector<TableDefect>& defects) const
{
    ReferenceCheck check(*this, defects);
    int64_t expected = 1;
    for (const auto& [order, quest] : _questDic)
    {
        // The order is always found, because OnLoad enters it in _rowByOrder before _questDic.
        const int32_t key = _rowByOrder.at(order);
        if (order != expected)
            check.Fail(key, "QuestOrder",
                       fmt::format("order {} follows order {}; the line ends at the first gap", order,
                                   expected - 1));
        // Continue from the order just seen, so that one gap gives one defect: with orders 1, 2,
        // 5, 6 only 5 is reported, as following 2, and 6 matches again.
        expected = order + 1;
        check.Text(key, "QuestInfoKey", quest.QuestInfoKey);
        check.PaidKind(key, "RewardType", quest.RewardType, PaidKinds, "clearing a main quest");
        if (quest.ConditionAmount < 1)
            check.Fail(key, "Value", fmt::format("the quest asks for {}; at least 1", quest.ConditionAmount));
    }
    CheckPlayableInOrder(check);
}

void QuestTable::CheckPlayableInOrder(ReferenceCheck& check) const
{
    // Each of these may be null when its table is not loaded; only the checks that need that table
    // are then left out.
    const auto* stats = DataManager::Find<StatusTable>();
    const auto* stages = DataManager::Find<StageTable>();
    const auto* dungeons = DataManager::Find<DungeonTable>();
    const auto* guides = DataManager::Find<GuideTable>();
    // What the earlier quests have made sure of when a quest is given: the highest level each asked
    // of a stat, and the furthest stage they take the player to.
    std::map<eStatusType, int64_t> levels;
    // Before any stage quest the player is taken to be at stage 1.
    int64_t stage = 1;
    for (const auto& [order, quest] : _questDic)
    {
        const int32_t key = _rowByOrder.at(order);
        const int64_t amount = quest.ConditionAmount;
        if (const auto stat = StatOf(quest.ConditionType); stat && stats)
        {
            // Asking for exactly the top level is allowed; only a higher one is reported.
            if (const int64_t top = stats->MaxLevel(*stat); amount > top)
                check.Fail(
                    key, "Value",
                    fmt::format("the quest asks for level {} of {}, whose StatusTable bands end at level {}",
                                amount, StatName(*stat), top));
            // A stat that no earlier quest asked for reads as level 0, since operator[] creates it
            // so. If the prerequisite ends at level 100 and the earlier quests ask for 80 at most,
            // this quest is reported.
            if (const auto prerequisite = StatusTable::Prerequisite(*stat))
                if (const int64_t needed = stats->MaxLevel(*prerequisite); levels[*prerequisite] < needed)
                    check.Fail(
                        key, "QuestType",
                        fmt::format("{} stays locked until {} is at its maximum level {}, and no earlier "
                                    "quest asks for that (they ask for level {} at most)",
                                    StatName(*stat), StatName(*prerequisite), needed, levels[*prerequisite]));
            // Keep the highest level asked so far: a quest for level 50 followed by one for level
            // 30 leaves 50.
            levels[*stat] = std::max(levels[*stat], amount);
        }
        if (quest.ConditionType == eQuestType::StageReach || quest.ConditionType == eQuestType::StageClear)
        {
            // Reaching stage n; clearing n stages reaches stage n + 1.
            const int64_t target = quest.ConditionType == eQuestType::StageReach ? amount : amount + 1;
            // The bound comes first because a row numbered 1000 or above may exist without being a
            // chapter stage. A StageClear amount of 999 gives target 1000 and fails, while a
            // StageReach amount of 999 goes on to the look-up.
            if (stages && (target >= kLastChapterStageIndex || !stages->Item(target)))
                check.Fail(key, "Value",
                           fmt::format("the quest needs stage {}, which StageTable does not have", target));
            // The target counts even when it was just reported, so later quests are judged by what
            // this one asks and one bad stage does not cause further defects.
            stage = std::max(stage, target);
        }
        if (const auto content = ContentOf(quest.ConditionType); content && dungeons)
            if (const int64_t top = dungeons->GetContentMaxLevel(*content); amount > top)
                check.Fail(
                    key, "Value",
                    fmt::format("the quest asks for {} cleared levels of a mode whose DungeonTable levels "
                                "end at {}",
                                amount, top));
        const std::string_view menu = MenuOf(quest.ConditionType);
        if (menu.empty() || !guides)
            continue;
        // The guides are all tested, so one quest can be reported once for each guide that locks
        // its button too long.
        for (const auto& [guideKey, guide] : guides->GetGuideData())
        {
            if (std::ranges::find(guide.ActiveButtonPath, menu) == guide.ActiveButtonPath.end())
                continue;
            // Both limits describe the moment this quest is given. At order 8 with stage 20
            // ensured, a guide waiting for stage 25 is reported, and one waiting for stage 20 is
            // not.
            if (const std::string later = LaterStart(guide, order, stage); !later.empty())
                check.Fail(key, "QuestType",
                           fmt::format("the quest is played through {}, which guide {} keeps locked until {}",
                                       menu, guideKey, later));
        }
    }
}

void QuestTable::OnLoad()
{
    LoadData(_tableName);
    if (!RequireColumns({"QuestOrder", "QuestType", "Value", "RewardType", "Reward", "QuestInfoKey"}))
        return;
    ForEachRow(
        [&](const RawRow& row)
        {
            Data::QuestData quest(row);
            // The first row with an order keeps it, in both maps, since emplace does not
            // overwrite.
            if (!_rowByOrder.emplace(quest.Order, row.Key()).second)
                row.Fail("QuestOrder", fmt::format("a second quest with the order {}", quest.Order));
            _questDic.emplace(quest.Order, quest);
        });
}
