/*
 * Builds and takes down the world the battle tests run in. The tables and the asset root are set
 * once per suite, while the player, the random seed, the log sink and the links to the fakes are
 * set anew for each test. The spawn helpers wait for the asynchronous spawn, then restart the
 * actor so that it is ready to fight.
 */
#include "BattleWorld.h"

#include "battle/BattleComponents.h"
#include "core/RuntimePreference.h"
#include "core/TimeManager.h"
#include "data/loader/DataManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/MainThreadDispatcher.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/TemplateLibrary.h"
#include "player/Player.h"
#include "player/SnapshotDataProperty.h"

#include <filesystem>

namespace battle_test
{

namespace
{
// Holds the asset root from suite setup to suite teardown, which are static and have no fixture
// object to keep it in.
std::filesystem::path& PreviousRoot()
{
    static std::filesystem::path root;
    return root;
}
} // namespace

void BattleWorld::SetUpTestSuite()
{
    engine::ComponentRegistry::RegisterEngineComponents();
    RegisterBattleComponents();
    // The old root must be read before SetRoot replaces it, or teardown would restore the test's
    // own root.
    PreviousRoot() = engine::Resources::Root();
    engine::Resources::SetRoot(IDLERPG_SOURCE_ASSETS);
    engine::TemplateLibrary::Clear();
    const DataLoadReport report = DataManager::LoadTables();
    ASSERT_TRUE(report.Ok()) << report.DefectText();
}

void BattleWorld::TearDownTestSuite()
{
    DataManager::UnloadTables();
    engine::TemplateLibrary::Clear();
    engine::Resources::SetRoot(PreviousRoot());
}

BattleWorld::BattleWorld()
{
    // Info messages are dropped, so a test can demand that `problems` is empty.
    engine::Log::SetSink(
        [this](engine::Log::Level level, std::string_view message)
        {
            if (level != engine::Log::Level::Info)
                problems.emplace_back(message);
        });
    // A fixed seed makes chance-based results, such as double shots, repeat from run to run.
    engine::Random::Shared().Seed(11);
    engine::MainThreadDispatcher::Shared().Clear();
    DataManager::Addressables().Clear();
    RuntimePreference::Reset();
    // The context takes addresses of fixture members, so the player must be reset before those
    // members go; the destructor does this.
    PlayerContext context;
    context.Clock = &clock();
    context.Quest = &quest;
    context.CoinEffect = &coins;
    context.PartnerSpawn = &partners;
    context.ClientVersion = "1.0.0";
    Player::Reset(std::move(context));
    Player::Initialize();
    // The time fields are built on the player's snapshot property, so they come after the player
    // is initialized.
    _timeFields = std::make_unique<SnapshotTimeFields>(Player::SnapshotDataProperty());
    TimeManager::Instance().SetSaveFields([fields = _timeFields.get()] { return fields->WhileLoaded(); });
    BattleLinks links;
    links.FieldUI = &hud;
    links.ChargeInput = &input;
    links.Stage = &stage;
    links.OfferPopup = &offers;
    ActorManager::SetLinks(links);
}

BattleWorld::~BattleWorld()
{
    DataManager::Addressables().Clear();
    Player::SetPlayerCharacter(nullptr);
    Player::Reset();
    RuntimePreference::Reset();
    engine::MainThreadDispatcher::Shared().Clear();
    // The sink captures `this` and must not outlive the fixture. Removing it last still collects
    // messages logged during the steps above.
    engine::Log::SetSink({});
}

Character* BattleWorld::SpawnHero(std::int64_t index, engine::Vector3 position)
{
    Character* hero = Await(Manager().SpawnCharacter<Character>(index, position));
    if (!hero)
        return nullptr;
    Player::SetPlayerCharacter(hero);
    hero->Restart();
    return hero;
}

Monster* BattleWorld::SpawnEnemy(std::int64_t index, engine::Vector3 offset, StatusScaler scaler)
{
    Monster* enemy = Await(Manager().SpawnMonster<Monster>(index, offset));
    if (!enemy)
        return nullptr;
    // The scaler goes in before the restart, so that the actor starts with scaled HP: a row HP of
    // 40 with a scaler of 10 gives 400.
    enemy->StatComponent().MonsterStatusScaler = scaler;
    enemy->Restart();
    return enemy;
}

StatusScaler BattleWorld::Scaler(double all)
{
    // The values are matched by position, and the second and fourth fields are floats, hence the
    // casts.
    return {all, static_cast<float>(all), all, static_cast<float>(all), all};
}

void BattleWorld::SetTimeFlow(bool flows)
{
    TimeManager::Instance().IsActiveTimeFlow = flows;
}

} // namespace battle_test
