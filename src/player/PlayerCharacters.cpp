/*
 * Feeds mana stones to heroes, turns experience into levels and keeps a running sum of the
 * passives those levels unlock. Levels and experience live in the save, keyed by the hero index as
 * text. The constructor sums the passives of all saved levels once; afterwards SetExp raises
 * OnChangedPassive for each new unlock and the handler adds just that one. Both paths have to
 * agree on which level unlocks which passive, or the sum would change after a reload.
 */
#include "player/PlayerCharacters.h"

#include "core/ClientConst.h"
#include "core/Utility.h"
#include "data/CharacterTable.h"
#include "data/loader/DataManager.h"
#include "engine/Log.h"
#include "player/Player.h"
#include "player/PlayerContext.h"
#include "player/ResultViewLink.h"
#include "player/SnapshotData.h"
#include "player/StatRevision.h"

#include <algorithm>

namespace
{

// Gives a pointer into the saved map, so writing through it changes the save; null means no entry.
// The index is checked first because only some have a text form.
std::int64_t* Find(SnapshotData::LongMap& map, std::int64_t index)
{
    if (!ClientConst::HasLongToString(index))
        return nullptr;
    const auto found = map.find(ClientConst::LongToString(index));
    return found == map.end() ? nullptr : &found->second;
}

} // namespace

PlayerCharacters::PlayerCharacters(SnapshotDataProperty& owner) : PlayerData(owner)
{
    // Built before the handler is attached, so saved passives are counted here and later unlocks
    // only by the handler.
    BuildPassiveCache();
    OnChangedPassive.Add(
        engine::Event<std::int64_t, std::int64_t>::Handler::Bind<&PlayerCharacters::OnChangedPassiveStatus>(
            *this));
}

// ---- level and experience -------------------------------------------------------------------------

bool PlayerCharacters::IsPossibleSetExp(std::int64_t index) const
{
    const std::int64_t* level = Level(index);
    return level != nullptr && *level < MaxLevel && Data().LibraryManaStoneCount() >= 1;
}

bool PlayerCharacters::IsPossibleCharacterLevelup(std::int64_t index) const
{
    const std::int64_t* level = Level(index);
    const std::int64_t* exp = Exp(index);
    // Needs an experience entry as well as a level; a hero without one counts as not ready.
    return level != nullptr && exp != nullptr && *level < MaxLevel && *exp >= RequiredExp(*level);
}

// Example at a bonus factor of 1: a hero at level 1 with 0 experience gets 50 from one stone.
// Level 1 needs 30, so it reaches level 2 with 20 left, and as level 2 needs 34 the loop stops. An
// amount of 0 or less feeds nothing.
void PlayerCharacters::SetExp(std::int64_t index, std::int64_t amount)
{
    SnapshotData& data = Data();
    for (std::int64_t stone = 0; stone < amount; ++stone)
    {
        // Asked again for every stone, so feeding stops at level 100 or with the last stone and
        // the rest of the amount is left unspent.
        if (!IsPossibleSetExp(index))
            return;
        // A hero owned without an experience entry (an edited save) starts from 0.
        if (Exp(index) == nullptr)
            data.CharacterExpDictionary().insert_or_assign(ClientConst::LongToString(index), 0);
        std::int64_t& exp = *Exp(index);
        exp += Utility::RoundToInt(ExpPerManaStone * Player::GetCharacterExp());
        OnChangedExp.Raise(index, exp);
        // One stone can give several levels. At level 100 the loop ends and leftover experience
        // stays in the save.
        while (IsPossibleCharacterLevelup(index))
        {
            std::int64_t& level = *Level(index);
            data.SetMasteryPoint(data.MasteryPoint() + 1);
            // The level being left sets the cost, so it is kept before the increment.
            const std::int64_t left = level;
            level += 1;
            *Exp(index) -= RequiredExp(left);
            const std::int64_t reached = level;
            OnChangedCharacterLevelEvent.Raise(index, reached);
            const auto& unlocks = ClientConst::PassiveActiveLevelArr;
            // An exact match is enough, since levels rise one at a time and no unlock level is
            // jumped over. The position in the array is the passive number.
            if (const auto passive = std::ranges::find(unlocks, reached); passive != unlocks.end())
                OnChangedPassive.Raise(index, passive - unlocks.begin());
        }
        data.SetLibraryManaStoneCount(data.LibraryManaStoneCount() - 1);
    }
}

std::int64_t PlayerCharacters::RequiredExp(std::int64_t level)
{
    // Linear and rounded: level 1 needs 30 and level 99 needs 396.
    return Utility::RoundToInt(static_cast<float>(level) * 3.727f + 26.6f);
}

// ---- heroes ---------------------------------------------------------------------------------------

void PlayerCharacters::AddCharacter(std::int64_t index)
{
    AddAssetReward(eAssetType::Character, {index});
    if (Context().ResultView != nullptr)
        Context().ResultView->ViewCharacterResult(index);
}

// ---- passives -------------------------------------------------------------------------------------

void PlayerCharacters::OnChangedPassiveStatus(std::int64_t index, std::int64_t passiveNumber)
{
    // Adds on every call without checking for repeats, so each unlock may be reported only once.
    const CharacterTable* table = DataManager::Find<CharacterTable>();
    const Data::CharacterData* row = table != nullptr ? table->Item(index) : nullptr;
    const auto k = static_cast<std::size_t>(passiveNumber);
    if (row == nullptr || passiveNumber < 0 || k >= row->StatusTypeArr.size() ||
        k >= row->PassiveValueArr.size())
    {
        engine::Log::Warning("hero {} has no passive {}; nothing unlocked", index, passiveNumber);
        return;
    }
    CharacterPassiveCache[row->StatusTypeArr[k]] += row->PassiveValueArr[k];
    StatRevision::Changed();
    Player::UpdateCombatPower();
}

void PlayerCharacters::BuildPassiveCache()
{
    CharacterPassiveCache.clear();
    // Marked before the table check, because clearing the cache already changes the stats.
    StatRevision::Changed();
    // Without the hero table (tools and tests of the save alone) there are no passives to sum.
    const CharacterTable* table = DataManager::Find<CharacterTable>();
    if (table == nullptr)
        return;
    for (const auto& [key, level] : Data().CharacterLevelDictionary())
    {
        const auto index = ClientConst::TryStringToLong(key);
        const Data::CharacterData* row = index ? table->Item(*index) : nullptr;
        if (row == nullptr)
        {
            engine::Log::Warning(
                "save names hero \"{}\", which the hero table lacks; its passives are left out", key);
            continue;
        }
        // The shorter list sets the limit, so a passive lacking either its stat or its value is
        // skipped.
        const std::size_t passives = std::min(row->StatusTypeArr.size(), row->PassiveValueArr.size());
        for (std::size_t k = 0; k < passives && k < ClientConst::PassiveActiveLevelArr.size(); ++k)
        {
            // Every threshold at or below the level counts, which gives the same sum as the single
            // unlocks raised by SetExp.
            if (level >= ClientConst::PassiveActiveLevelArr[k])
                CharacterPassiveCache[row->StatusTypeArr[k]] += row->PassiveValueArr[k];
        }
    }
}

std::int64_t* PlayerCharacters::Level(std::int64_t index) const
{
    return Find(Data().CharacterLevelDictionary(), index);
}

std::int64_t* PlayerCharacters::Exp(std::int64_t index) const
{
    return Find(Data().CharacterExpDictionary(), index);
}
