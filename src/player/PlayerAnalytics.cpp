/*
 * Records which actions happened as 0 or 1 flags and hands them out as named parameters for two
 * kinds of event. The recording methods set a flag by enum value, and repeats change nothing.
 * GetCustomData reads one group and ResetEventParameters zeroes the same group. Reading clears
 * nothing, so the reset has to follow the read, or old actions turn up again in the next event.
 */
#include "player/PlayerAnalytics.h"

namespace
{
template <typename Array, typename Enum>
void Mark(Array& flags, Enum value)
{
    const auto index = static_cast<std::size_t>(value);
    // A value beyond the array is dropped silently; a negative one becomes a huge index in the
    // cast and is dropped too.
    if (index < flags.size())
        flags[index] = 1;
}
} // namespace

PlayerAnalytics::PlayerAnalytics(SnapshotDataProperty& owner) : PlayerData(owner) {}

void PlayerAnalytics::Enhanced(eStatusType statusType)
{
    Mark(_enhanced, statusType);
}

void PlayerAnalytics::Summoned(eSummonType summonType)
{
    Mark(_summoned, summonType);
}

void PlayerAnalytics::Reinforced(eReinforceType reinforceType)
{
    Mark(_reinforced, reinforceType);
}

void PlayerAnalytics::EnteredCastle(eCastleContentsType contentsType)
{
    Mark(_castleEntered, contentsType);
}

void PlayerAnalytics::EnteredDungeon(eContentsType contentsType)
{
    // Looked up with find, because operator[] would add an untracked kind to the map.
    if (const auto found = _playedContents.find(contentsType); found != _playedContents.end())
        found->second = 1;
}

PlayerAnalytics::Flags PlayerAnalytics::GetCustomData(eAnalyticsEventType type) const
{
    Flags flags;
    GetCustomData(type, flags);
    return flags;
}

void PlayerAnalytics::GetCustomData(eAnalyticsEventType type, Flags& flags) const
{
    // at() throws on a missing key, but the four kinds asked for below are seeded in the header
    // and none is ever erased.
    auto played = [this](eContentsType kind) { return _playedContents.at(kind); };
    switch (type)
    {
    case eAnalyticsEventType::Items:
        flags.assign({{"SummonedEquip", _summoned[2]},     {"SummonedPartner", _summoned[1]},
                {"SummonedSkill", _summoned[0]},     {"ReinforcedEquip", _reinforced[0]},
                {"ReinforcedSkill", _reinforced[1]}, {"ReinforcedPartner", _reinforced[2]},
                {"ReinforcedRelic", _reinforced[3]}, {"ReinforcedCharacter", _reinforced[4]}});
        return;
    case eAnalyticsEventType::Intents:
        flags.assign({{"EnhancedAttackDamage", _enhanced[0]},
                {"EnhancedAttackSpeed", _enhanced[1]},
                {"EnhancedHP", _enhanced[2]},
                {"EnhancedHPRecovery", _enhanced[3]},
                {"EnhancedCriticalProbability", _enhanced[4]},
                {"EnhancedCriticalDamage", _enhanced[5]},
                {"EnhancedDoubleShot", _enhanced[6]},
                {"EnhancedTripleShot", _enhanced[7]},
                {"EnteredLibrary", _castleEntered[0]},
                {"EnteredTreasure", _castleEntered[1]},
                {"EnteredResearch", _castleEntered[2]},
                {"EnteredPlunder", _castleEntered[3]},
                {"PlayedBossRush", played(eContentsType::BossRush)},
                {"PlayedSBD", played(eContentsType::SBD)},
                {"PlayedGoldDungeon", played(eContentsType::GoldDungeon)},
                {"PlayedTownOffense", played(eContentsType::TownOffense)}});
        return;
    default:
        flags.clear();
        return;
    }
}

void PlayerAnalytics::ResetEventParameters(eAnalyticsEventType type)
{
    // The groups here have to match those of GetCustomData, or a flag would be cleared unsent or
    // sent twice.
    if (type == eAnalyticsEventType::Items)
    {
        _summoned.fill(0);
        _reinforced.fill(0);
    }
    else if (type == eAnalyticsEventType::Intents)
    {
        _enhanced.fill(0);
        _castleEntered.fill(0);
        // Zeroed in place: EnteredDungeon and at() both rely on the keys staying.
        for (auto& [kind, flag] : _playedContents)
            flag = 0;
    }
}
