#pragma once

#include "battle/actors/Monster.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Vector3.h"

#include <cstdint>

// The gold dungeon's treasure chest: a monster that looks more battered as it loses HP and
// spills coins when hit. The coins are only a show; the dungeon pays by its own rules.
class Mimic : public Monster
{
public:
    // Coins in flight back to 0, the HP reference taken, the undamaged skin.
    void Restart() override;
    // Then the skin of its damage, and one more coin while fewer than the most are in flight.
    void Hit(const AttackHandler& handler) override;

    std::int32_t GoldFallCount() const { return _goldFallCount; }
    double ReferenceHP() const { return _curHP; }

    static constexpr std::int32_t MaxGoldFall = 100;
    static constexpr int GoldCoinEffect = 136;
    static constexpr const char* IntactSkin = "Car0";
    static constexpr const char* DamagedSkin = "Car1";
    static constexpr const char* BrokenSkin = "Car2";

private:
    // One coin: it rises along an arc from the head, then falls; in game time. It runs on the
    // effect manager so that it lands even when the chest is already gone.
    static engine::Routine IEGoldFall(engine::Ref<Mimic> mimic, std::uint32_t life, engine::Vector3 start,
                                      engine::Vector3 force, float time);
    // Takes back one coin of this life; a coin of an earlier life does not count against this one.
    void OnGoldFallen(std::uint32_t life);

    std::int32_t _goldFallCount = 0;
    double _curHP = 0.0;
};
