#pragma once

#include "engine/Random.h"

class SnapshotData;
class SnapshotDataProperty;
struct PlayerContext;

// Base of the player modules. Each module owns the rules of one game area on top of the live save
// record and is built once by the save owner, which it keeps.
class PlayerData
{
public:
    explicit PlayerData(SnapshotDataProperty& owner);
    virtual ~PlayerData() = default;
    PlayerData(const PlayerData&) = delete;
    PlayerData& operator=(const PlayerData&) = delete;

protected:
    SnapshotDataProperty& Owner() const { return owner_; }
    // The live record of the owner.
    SnapshotData& Data() const;
    // The links to the screens and services.
    const PlayerContext& Context() const;

    // The module's own draws; seeded from the shared source, so a run's seed repeats them.
    engine::Random _random;

private:
    SnapshotDataProperty& owner_;
};
