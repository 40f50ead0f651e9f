#pragma once

#include "app/EngineInputField.h"
#include "app/GameFlow.h"
#include "app/StageLog.h"
#include "battle/actors/PartnerSpawner.h"
#include "battle/actors/PlayerParty.h"
#include "battle/actors/SkillRebinder.h"
#include "engine/Clock.h"
#include "engine/Connection.h"
#include "flow/GameSceneSetup.h"
#include "ui/results/ResultOverlayLink.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class AttentionLink;
class CoinEffectLink;
class TooltipLink;
class PlayerPropertyLink;
struct PlayerContext;

class SceneUiLink;
namespace Data
{
class StageData;
}

namespace app
{

// The battle of a run and every link it needs: the boot chain's game scene set-up registers them
// (Links is the one place they are filled), or Start runs the battle straight from a new record
// (tests and benchmarks). Lives as long as the run; its set-up and tear-down leave the game's
// statics as they found them.
class BattleRun
{
public:
    // With `printProgress`, one line per stage change on standard output.
    explicit BattleRun(bool printProgress);
    ~BattleRun();
    BattleRun(const BattleRun&) = delete;
    BattleRun& operator=(const BattleRun&) = delete;

    // Loads the tables, makes a new player on `clock` with every link of the battle and the player
    // model set, and asks for the normal stage at the player's stage. False with a reason when the
    // tables do not load.
    bool Start(const engine::Clock& clock, std::string& error);
    // For the boot chain: the links the player model needs, on `clock` (the title makes the player).
    void FillContext(PlayerContext& context, const engine::Clock& clock);
    // For the boot chain: the game scene's set-up gets the links; the title loads the tables.
    void AttachToChain(SceneUiLink* ui);
    // The game scene has been set up: the battle runs.
    bool InBattle() const { return _setup.IsSetUp(); }
    // The flying coins the player model raises, set before Start.
    void SetCoinEffect(CoinEffectLink* link) { _coinEffect = link; }
    // The red dots the player model raises, set before Start.
    void SetAttention(AttentionLink* link) { _attention = link; }
    // The screens the stages drive, set before Start; without them the stages are logged.
    void SetStageScreen(StageScreenLink* link) { _stageScreen = link; }
    // The tooltips the player model opens, set before Start.
    void SetTooltip(TooltipLink* link) { _tooltip = link; }
    // The run shows the skill quick slots, whose toggle is the player's auto-skill; without them
    // the slot skills cast by themselves. Set before Start.
    void SetSkillPanel(bool shown) { _skillPanel = shown; }
    // The top bar's redraws the player model asks for, set before Start.
    void SetPlayerProperty(PlayerPropertyLink* link) { _playerProperty = link; }
    // Where the player stands: stage, stage changes so far, gold, and the hits the hero, the
    // partners and the skills landed.
    std::string Summary() const;
    // Stage changes so far, won or lost.
    std::int64_t StageChanges() const { return _moves; }

private:
    void OnUpdateStage(const Data::StageData& next);
    // Every link of the game scene, in one place.
    void Links(SceneUiLink* ui);

    bool _printProgress;
    bool _started = false;
    std::int64_t _moves = 0;
    CoinEffectLink* _coinEffect = nullptr;
    AttentionLink* _attention = nullptr;
    StageScreenLink* _stageScreen = nullptr;
    TooltipLink* _tooltip = nullptr;
    bool _skillPanel = false;
    PlayerPropertyLink* _playerProperty = nullptr;
    engine::Connection _stageUpdates;
    // The links, as long as the run.
    PartnerSpawner _partnerSpawner;
    SkillRebinder _skillRebinder;
    PlayerParty _party;
    StageLog _stageLog;
    ResultOverlayLink _results;
    EngineInputField _inputField;
    GameFlow _flow;
    GameSceneSetup _setup;
};

} // namespace app
