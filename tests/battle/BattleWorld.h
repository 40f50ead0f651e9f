#pragma once

#include "BattleFakes.h"
#include "battle/actors/Actor.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/Character.h"
#include "battle/actors/Monster.h"
#include "battle/actors/PartnerSpawner.h"
#include "battle/actors/StatComponent.h"
#include "core/StreamingLoadConstructure.h"
#include "player/SnapshotTimeFields.h"
#include "support/EngineFixture.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace battle_test
{

// A battle on the shipped data: the tables load once per suite; each test gets a fresh engine on
// a manual clock (1/60 s frames, fixed steps of 0.02 s), a new player, the game clock, the actor
// manager with recording links, and the log's warnings and errors collected.
class BattleWorld : public testing_support::EngineFixture
{
public:
    static void SetUpTestSuite();
    static void TearDownTestSuite();

protected:
    BattleWorld();
    ~BattleWorld() override;

    // Runs frames until the handle is valid (at most `limit`); the actor, or null.
    template <typename T>
    T* Await(const std::shared_ptr<StreamingLoadConstructure<T>>& handle, int limit = 5)
    {
        for (int i = 0; i < limit && !handle->IsValid(); ++i)
            Frames(1);
        return handle->GetInstance();
    }
    // The hero of `index` at a position, spawned, restarted and set as the player's character.
    Character* SpawnHero(std::int64_t index = 1, engine::Vector3 position = {});
    // An enemy of `index` at an offset from the hero, with stage multipliers, restarted.
    Monster* SpawnEnemy(std::int64_t index, engine::Vector3 offset, StatusScaler scaler = Scaler(1.0));
    static StatusScaler Scaler(double all);
    ActorManager& Manager() { return ActorManager::Instance(); }
    // Game time stops and flows.
    void SetTimeFlow(bool flows);

    RecordingFieldUI hud;
    FakeChargeInput input;
    FakeStage stage;
    FakeQuest quest;
    RecordingOfferPopup offers;
    RecordingCoinEffect coins;
    // The battle's own partner spawner answers the partner slots.
    PartnerSpawner partners;
    std::vector<std::string> problems;

private:
    std::unique_ptr<SnapshotTimeFields> _timeFields;
};

} // namespace battle_test
