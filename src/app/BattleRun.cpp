/*
 * Builds a playable battle out of process-wide singletons and takes it down again. Start loads the
 * tables, creates the player, connects the battle's links to members of this object, and then asks
 * for the first stage; from there each stage update comes back through OnUpdateStage, which feeds
 * Summary. Since the singletons keep pointers to those members, the destructor clears the links
 * before the members go.
 */
#include "app/BattleRun.h"

#include "battle/BattleComponents.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/PartnerConditionCacher.h"
#include "battle/presentation/BackgroundManager.h"
#include "battle/presentation/InputManager.h"
#include "battle/stages/NormalStageFramework.h"
#include "battle/stages/StageManager.h"
#include "core/TimeManager.h"
#include "data/StageData.h"
#include "data/loader/DataManager.h"
#include "engine/ComponentRegistry.h"
#include "player/Player.h"
#include "player/PlayerDailyQuest.h"
#include "player/PlayerEncyclopedia.h"
#include "player/PlayerTreasure.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"
#include "player/SnapshotTimeFields.h"

#include <cstdio>
#include <fmt/format.h>

namespace app
{

BattleRun::BattleRun(bool printProgress) : _printProgress(printProgress) {}

BattleRun::~BattleRun()
{
    // Start sets the flag once the tables are loaded, and unloads them itself when loading fails,
    // so without the flag it has left nothing to undo here.
    if (!_started)
        return;
    _stageUpdates.Disconnect();
    if (StageManager::HasInstance())
        StageManager::SetLinks({});
    if (InputManager::HasInstance())
        InputManager::Instance().SetFieldLink(nullptr);
    PartnerConditionCacher::Reset();
    // Drops the callback that holds a raw pointer to _timeFields, which is destroyed right after
    // this body.
    TimeManager::Instance().SetSaveFields({});
    Player::SetPlayerCharacter(nullptr);
    Player::Reset();
    DataManager::Addressables().Clear();
    DataManager::UnloadTables();
}

bool BattleRun::Start(const engine::Clock& clock, std::string& error)
{
    engine::ComponentRegistry::RegisterEngineComponents();
    RegisterBattleComponents();
    const DataLoadReport report = DataManager::LoadTables();
    if (!report.Ok())
    {
        error = fmt::format("the data tables do not load: {}", report.DefectText());
        DataManager::UnloadTables();
        return false;
    }
    // Set before the player is made: if the player start below fails, the destructor still resets
    // the player and unloads the tables.
    _started = true;

    PlayerContext context;
    context.Clock = &clock;
    context.ClientVersion = IDLERPG_VERSION;
    context.PartnerSpawn = &_partnerSpawner;
    context.SkillReset = &_skillRebinder;
    context.CoinEffect = _coinEffect;
    context.Attention = _attention;
    context.PlayerProperty = _playerProperty;
    context.Quest = &GameFlow::QuestLine();
    // A custom start receives the filled context and replaces both Reset and Initialize. The steps
    // below read the player's data straight away, so it must leave a loaded player behind when it
    // returns true.
    if (_playerStart)
    {
        if (!_playerStart(context, error))
            return false;
    }
    else
    {
        Player::Reset(std::move(context));
        Player::Initialize();
    }
    // What the treasure, collection and daily-quest screens would start when they are set up: the
    // bonuses count and the quests draw from the first frame.
    SnapshotDataProperty& owner = Player::SnapshotDataProperty();
    owner.Treasure().Initialize();
    owner.Encyclopedia().Initialize();
    owner.DailyQuest().Initialize();
    // Without the quick slots there is nothing to tap: the slot skills fire by themselves.
    if (!_skillPanel)
        Player::Data().SetAutoSkill(true);
    _timeFields = std::make_unique<SnapshotTimeFields>(Player::SnapshotDataProperty());
    TimeManager::Instance().SetSaveFields([fields = _timeFields.get()] { return fields->WhileLoaded(); });

    // The scenery starts loading first, so the first stage finds it (the change waits for it).
    BackgroundManager::Instance();
    PartnerConditionCacher::FillAll();
    InputManager::Instance().SetFieldLink(&_inputField);
    StageManager::SetLinks({&_stageLog, &_stageLog, &_stageLog, &_party});
    _stageUpdates = NormalStageFramework::OnUpdateStage().Connect(
        engine::Delegate<void(const Data::StageData&)>::Bind<&BattleRun::OnUpdateStage>(*this));
    _flow.Start();
    // Comes last because the stage may use the links, the field input and the stage subscription
    // set above.
    StageManager::Instance().SetupStage(eContentsType::Normal, Player::Data().CurrentStageIndex());
    return true;
}

std::string BattleRun::Summary() const
{
    if (!_started)
        return "no battle";
    const SnapshotData& data = Player::Data();
    // Without an ActorManager the hit counts read as zero, so a summary can be asked for before
    // actors exist.
    const HitCounts hits = ActorManager::HasInstance() ? ActorManager::Instance().LandedHits() : HitCounts{};
    return fmt::format(
        "stage {} after {} stage changes, {:.0f} gold; hits by the hero {}, partners {}, skills {}; {}",
        data.CurrentStageIndex(), _moves, data.Gold(), hits.Hero, hits.Partner, hits.Skill, _flow.Summary());
}

void BattleRun::OnUpdateStage(const Data::StageData&)
{
    // Raised on every move, won or lost, once the save holds the next stage.
    ++_moves;
    // The move is counted before this test, so StageChanges is right for silent runs too.
    if (!_printProgress)
        return;
    fmt::print("on to stage {}\n", Player::Data().CurrentStageIndex());
    // Standard output is block-buffered when piped; flushing shows each line as it happens.
    std::fflush(stdout);
}

} // namespace app
