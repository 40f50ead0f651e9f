#pragma once

#include "core/Enums.h"
#include "player/AnalyticsEnums.h"
#include "player/PlayerData.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What the player did since the last report, as flags (0, or 1 once it happened). The flags travel
// in the next items or intents event and are cleared after it; they live in memory only.
class PlayerAnalytics : public PlayerData
{
public:
    explicit PlayerAnalytics(SnapshotDataProperty& owner);

    // (parameter name, flag) in the order the event sends them.
    // Named by fixed keys.
    using Flags = std::vector<std::pair<std::string_view, std::int64_t>>;

    void Enhanced(eStatusType statusType);
    void Summoned(eSummonType summonType);
    void Reinforced(eReinforceType reinforceType);
    void EnteredCastle(eCastleContentsType contentsType);
    // Only the four dungeon kinds are tracked.
    void EnteredDungeon(eContentsType contentsType);

    // The flags of the items or intents event; empty for the other kinds.
    Flags GetCustomData(eAnalyticsEventType type) const;
    // The same written into `flags`, whose storage is kept.
    void GetCustomData(eAnalyticsEventType type, Flags& flags) const;
    void ResetEventParameters(eAnalyticsEventType type);

private:
    std::array<std::int64_t, 3> _summoned{};   // by eSummonType
    std::array<std::int64_t, 5> _reinforced{}; // by eReinforceType
    std::array<std::int64_t, 8> _enhanced{};   // AttackDamage to TripleShot
    std::array<std::int64_t, 4> _castleEntered{};
    std::map<eContentsType, std::int64_t> _playedContents{{eContentsType::BossRush, 0},
                                                          {eContentsType::GoldDungeon, 0},
                                                          {eContentsType::TownOffense, 0},
                                                          {eContentsType::SBD, 0}};
};
