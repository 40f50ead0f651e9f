#pragma once

#include "app/EngineInputField.h"
#include "app/GameFlow.h"
#include "app/StageLog.h"
#include "battle/actors/PartnerSpawner.h"
#include "battle/actors/PlayerParty.h"
#include "battle/actors/SkillRebinder.h"
#include "engine/Clock.h"
#include "engine/Connection.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class AttentionLink;
class CoinEffectLink;
class PlayerPropertyLink;
struct PlayerContext;

class SnapshotTimeFields;
namespace Data
{
class StageData;
}

namespace app
{

// The battle started straight from a new player's record: what the game runs until the title and
// boot scenes exist. Lives as long as the run; its set-up and tear-down leave the game's statics
// as they found them.
class BattleRun
{
public:
    // With `printProgress`, one line per stage change on standard output.
    explicit BattleRun(bool printProgress);
    ~BattleRun();
    BattleRun(const BattleRun&) = delete;
    BattleRun& operator=(const BattleRun&) = delete;

    // Brings the player in once the tables are loaded, from the context Start prepared (the online
    // session loads the saved player here); without one, a new player.
    using PlayerStart = std::function<bool(PlayerContext& context, std::string& error)>;
    void SetPlayerStart(PlayerStart start) { _playerStart = std::move(start); }

    // Loads the tables, makes a new player on `clock` with every link of the battle and the player
    // model set, and asks for the normal stage at the player's stage. False with a reason when the
    // tables do not load.
    bool Start(const engine::Clock& clock, std::string& error);
    // The flying coins the player model raises, set before Start.
    void SetCoinEffect(CoinEffectLink* link) { _coinEffect = link; }
    // The red dots the player model raises, set before Start.
    void SetAttention(AttentionLink* link) { _attention = link; }
    // The run shows the skill quick slots, whose toggle is the player's auto-skill; without them
    // the slot skills cast by themselves. Set before Start.
    void SetSkillPanel(bool shown) { _skillPanel = shown; }
    // The top bar's redraws the player model asks for, set before Start.
    void SetPlayerProperty(PlayerPropertyLink* link) { _playerProperty = link; }
    // Where the player stands: stage, stage changes so far, gold, and the hits the hero, the
    // partners and the skills landed.
    std::string Summary() const;

private:
    void OnUpdateStage(const Data::StageData& next);

    bool _printProgress;
    PlayerStart _playerStart;
    bool _started = false;
    std::int64_t _moves = 0;
    std::unique_ptr<SnapshotTimeFields> _timeFields;
    CoinEffectLink* _coinEffect = nullptr;
    AttentionLink* _attention = nullptr;
    bool _skillPanel = false;
    PlayerPropertyLink* _playerProperty = nullptr;
    engine::Connection _stageUpdates;
    // The links, as long as the run.
    PartnerSpawner _partnerSpawner;
    SkillRebinder _skillRebinder;
    PlayerParty _party;
    StageLog _stageLog;
    EngineInputField _inputField;
    GameFlow _flow;
};

} // namespace app
