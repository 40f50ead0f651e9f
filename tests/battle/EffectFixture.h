/*
 * Gives effect tests a known start: tables loaded once per suite, then preferences and player
 * reset for each test. Error messages from the log are collected in a list, so a test can demand
 * that a spawn reported a problem or that none did.
 */
#pragma once

#include "BattleAssetsFixture.h"
#include "ShippedTables.h"
#include "battle/effects/EffectManager.h"
#include "battle/presentation/SoundManager.h"
#include "core/RuntimePreference.h"
#include "data/loader/TableRegistry.h"
#include "engine/Log.h"
#include "player/Player.h"

#include <memory>
#include <string>
#include <vector>

namespace battle_test
{

// The shipped tables and effect templates, a new player, and the log's errors collected.
class EffectFixture : public BattleAssetsFixture
{
protected:
    static void SetUpTestSuite() { tables = std::make_unique<ShippedTables>(TableRegistry::Game()); }
    static void TearDownTestSuite() { tables.reset(); }

    EffectFixture()
    {
        RuntimePreference::Reset();
        Player::Reset();
        Player::Initialize();
        // The sink captures this fixture, so the destructor must put the previous one back before
        // the error list goes away.
        _previousSink = engine::Log::SetSink(
            [this](engine::Log::Level level, std::string_view message)
            {
                if (level == engine::Log::Level::Error)
                    errors.emplace_back(message);
            });
    }
    ~EffectFixture() override
    {
        engine::Log::SetSink(std::move(_previousSink));
        Player::Reset();
        RuntimePreference::Reset();
    }

    // Seconds, below, rounds to whole frames: 0.6 s becomes 36.
    EffectManager& Effects() { return EffectManager::Instance(); }
    // Frames of 1/60 s until `seconds` of engine time have passed.
    void Seconds(double seconds) { Frames(static_cast<std::int64_t>(seconds * 60.0 + 0.5)); }

    std::vector<std::string> errors;
    static inline std::unique_ptr<ShippedTables> tables;

private:
    engine::Log::Sink _previousSink;
};

} // namespace battle_test
