/*
 * Files the dungeon levels by mode, then by level, and looks them up there. The constructor
 * creates an empty entry for each supported mode before loading, which lets OnLoad recognise a row
 * of an unsupported mode and lets CheckReferences notice a mode that received no rows. Item
 * answers null for an absent level, whereas the background and name getters go through FirstLevel,
 * which throws instead.
 */
#include "data/DungeonTable.h"

#include "data/MonsterTable.h"
#include "data/loader/DataManager.h"
#include "data/loader/ReferenceCheck.h"

#include <fmt/format.h>
#include <stdexcept>

namespace
{

// A mode has to be listed here to take rows; OnLoad rejects rows of the rest.
constexpr eContentsType DungeonModes[] = {eContentsType::BossRush, eContentsType::GoldDungeon,
                                          eContentsType::TownOffense, eContentsType::SBD,
                                          eContentsType::AbsoluteRing};

} // namespace

DungeonTable::DungeonTable()
{
    for (const eContentsType type : DungeonModes)
        _dungeonDataDic.emplace(type);
}

const Data::DungeonData* DungeonTable::Item(eContentsType type, int64_t index) const
{
    const auto mode = _dungeonDataDic.find(type);
    if (mode == _dungeonDataDic.end())
        return nullptr;
    const auto found = mode->second.find(index);
    return found == mode->second.end() ? nullptr : &found->second;
}

eBackground DungeonTable::GetDungeonBackGroundKey(eContentsType type) const
{
    return FirstLevel(type).BackgroundKey;
}

int32_t DungeonTable::GetDungeonNameKey(eContentsType type) const
{
    return FirstLevel(type).NameKey;
}

int64_t DungeonTable::GetContentMaxLevel(eContentsType type) const
{
    const auto mode = _dungeonDataDic.find(type);
    // A known mode can still be empty, and std::prev on the end of an empty map would be
    // undefined.
    if (mode == _dungeonDataDic.end() || mode->second.empty())
        return 0;
    return std::prev(mode->second.end())->second.Level;
}

const Data::DungeonData& DungeonTable::FirstLevel(eContentsType type) const
{
    if (const Data::DungeonData* first = Item(type, 1))
        return *first;
    throw std::out_of_range(fmt::format("dungeon mode {} has no level 1", static_cast<int32_t>(type)));
}

void DungeonTable::OnLoad()
{
    LoadData(_tableName);
    ForEachRow(
        [this](const RawRow& row)
        {
            // The row is parsed before its mode is looked up, because the mode comes out of the
            // parsed ContentsType and not out of the row key. CheckReferences later compares the
            // two.
            Data::DungeonData level(row);
            const auto mode = _dungeonDataDic.find(level.ContentsType);
            if (mode == _dungeonDataDic.end())
                row.Fail("ContentsType", fmt::format("mode {} has no dungeon levels (3 to 7 only)",
                                                     static_cast<int32_t>(level.ContentsType)));
            // Taken out before level is moved from, since the message below needs it too.
            const int64_t index = level.Index;
            // Different row keys can meet here: 3001 and 4001 both reduce to level 1, so they
            // collide when their ContentsType cells name the same mode.
            if (!mode->second.emplace(index, std::move(level)).second)
                row.Fail("Index", fmt::format("a second level {} of mode {}", index,
                                              static_cast<int32_t>(mode->first)));
        });
}

void DungeonTable::CheckReferences(std::vector<TableDefect>& defects) const
{
    ReferenceCheck check(*this, defects, ReferenceCheck::eWording::KeyOnly);
    // May be null, in which case the follower test further down is skipped.
    const MonsterTable* monsters = DataManager::Find<MonsterTable>();
    for (const auto& [type, levels] : _dungeonDataDic)
    {
        if (!Item(type, 1))
            check.FailTable("Level", fmt::format("mode {} has no level 1", static_cast<int32_t>(type)));
        int64_t expected = 1;
        for (const auto& [index, level] : levels)
        {
            const int64_t row = level.RowKey;
            // The integer division recovers the part of the key that Index dropped: 3012 / 1000 is
            // 3, which has to be the number of the mode the row was filed under.
            if (row / Data::DungeonData::ModeStride != static_cast<int64_t>(type))
                check.Fail(
                    row, "ContentsType",
                    fmt::format("the row key is not mode {} x 1000 + level", static_cast<int32_t>(type)));
            // The Level cell, the level in the key and the running count must all agree.
            // GetContentMaxLevel relies on this: it takes the Level of the last row as the
            // highest.
            if (level.Level != index || index != expected)
                check.Fail(row, "Level",
                           fmt::format("level {} (key level {}) where level {} comes next", level.Level,
                                       index, expected));
            // Continues from the level found, so a single gap does not make each later row fail as
            // well.
            expected = index + 1;
            for (const int32_t monster : level.MonsterIndexArr)
                check.Row(row, "MonsterIndex", eTableName::MonsterTable, monster, "monster");
            check.Text(row, "NameKey", level.NameKey);
            // Town offense needs one leading monster per wave, so a row with four monsters fails
            // against five. The ring needs none, and the remaining modes need at least one.
            const size_t needed = type == eContentsType::TownOffense    ? TownOffenseWaves
                                  : type == eContentsType::AbsoluteRing ? 0
                                                                        : 1;
            if (level.MonsterIndexArr.size() < needed)
                check.Fail(row, "MonsterIndex",
                           fmt::format("{} monsters; this mode needs at least {}",
                                       level.MonsterIndexArr.size(), needed));
            if (type != eContentsType::AbsoluteRing && level.TimeLimit <= 0.0f)
                check.Fail(row, "TimeLimit", "a run needs a time limit above 0 s");
            if (type == eContentsType::SBD)
            {
                // Reward is evaluated one level further than the scales because GetReward at level
                // 200 also asks for level 201. The next-reward formula has the same text, so
                // checking one covers both.
                check.Formula(row, "Reward", 1, CheckedDummyLevels + 1, level._rewardFormula);
                check.Formula(row, "HPScale", 1, CheckedDummyLevels, level._hpScaleFormula);
                check.Formula(row, "AttackDamageScale", 1, CheckedDummyLevels,
                              level._attackDamageScaleFormula);
            }
            // The followers are constants and not part of MonsterIndexArr, so the loop over the
            // row's monsters does not cover them. A missing follower is reported on each town
            // offense row.
            if (type == eContentsType::TownOffense && monsters)
            {
                for (const int64_t follower : TownOffenseFollowers)
                {
                    if (!monsters->Item(follower))
                        check.Fail(row, "MonsterIndex",
                                   fmt::format("follower monster {} does not exist", follower));
                }
            }
        }
    }
}
