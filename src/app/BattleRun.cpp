#include "app/BattleRun.h"

#include "battle/BattleComponents.h"
#include "battle/actors/ActorManager.h"
#include "battle/stages/NormalStageFramework.h"
#include "core/TimeManager.h"
#include "data/StageData.h"
#include "data/loader/DataManager.h"
#include "engine/ComponentRegistry.h"
#include "flow/ConnectionRecord.h"
#include "player/Player.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"

#include <cstdio>
#include <fmt/format.h>

namespace app
{

BattleRun::BattleRun(bool printProgress) : _printProgress(printProgress) {}

BattleRun::~BattleRun()
{
    _stageUpdates.Disconnect();
    _setup.Teardown();
    if (!_started)
        return;
    Player::SetPlayerCharacter(nullptr);
    Player::Reset();
    DataManager::Addressables().Clear();
    DataManager::UnloadTables();
}

void BattleRun::FillContext(PlayerContext& context, const engine::Clock& clock)
{
    context.Clock = &clock;
    context.ClientVersion = IDLERPG_VERSION;
    context.PartnerSpawn = &_partnerSpawner;
    context.SkillReset = &_skillRebinder;
    context.CoinEffect = _coinEffect;
    context.Tooltip = _tooltip;
    context.Attention = _attention;
    context.PlayerProperty = _playerProperty;
    context.Quest = &GameFlow::QuestLine();
    context.ResultView = &_results;
}

void BattleRun::Links(SceneUiLink* ui)
{
    GameSceneLinks& links = _setup.Links();
    links.Stage = {_stageScreen ? _stageScreen : &_stageLog, &_results, &_stageLog, &_party};
    links.InputField = &_inputField;
    links.QuestView = &_flow;
    links.Ui = ui;
    links.AutoSkill = !_skillPanel;
    links.AfterSetup = [this]
    {
        _stageUpdates = NormalStageFramework::OnUpdateStage().Connect(
            engine::Delegate<void(const Data::StageData&)>::Bind<&BattleRun::OnUpdateStage>(*this));
        _flow.Start();
    };
}

void BattleRun::AttachToChain(SceneUiLink* ui)
{
    _started = true;
    Links(ui);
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
    _started = true;

    PlayerContext context;
    FillContext(context, clock);
    Player::Reset(std::move(context));
    Player::Initialize();
    // Every start counts as a connection, as the title's start-up does.
    ConnectionRecord::Record(Player::Data(), TimeManager::UtcNow());
    Links(nullptr);
    _setup.Setup();
    return true;
}

std::string BattleRun::Summary() const
{
    if (!_started || !Player::SnapshotDataProperty().HasData())
        return "no battle";
    const SnapshotData& data = Player::Data();
    const HitCounts hits = ActorManager::HasInstance() ? ActorManager::Instance().LandedHits() : HitCounts{};
    return fmt::format(
        "stage {} after {} stage changes, {:.0f} gold; hits by the hero {}, partners {}, skills {}; {}",
        data.CurrentStageIndex(), _moves, data.Gold(), hits.Hero, hits.Partner, hits.Skill, _flow.Summary());
}

void BattleRun::OnUpdateStage(const Data::StageData&)
{
    // Raised on every move, won or lost, once the save holds the next stage.
    ++_moves;
    if (!_printProgress)
        return;
    fmt::print("on to stage {}\n", Player::Data().CurrentStageIndex());
    std::fflush(stdout);
}

} // namespace app
