#pragma once

#include "core/Enums.h"
#include "engine/Event.h"
#include "player/PlayerData.h"

#include <cstdint>
#include <functional>
#include <map>

// The heroes' own progression: each owned hero has a level (1 to 100) and experience, fed one
// library mana stone at a time. Every level gained gives a mastery point, and five fixed levels
// unlock the hero's passives, whose sum over all owned heroes feeds every stat.
class PlayerCharacters : public PlayerData
{
public:
    static constexpr std::int64_t MaxLevel = 100;
    // Experience one stone gives without bonuses.
    static constexpr float ExpPerManaStone = 50.0f;

    explicit PlayerCharacters(SnapshotDataProperty& owner);

    // ---- level and experience ----
    // The hero is owned, below the top level, and a stone is at hand.
    bool IsPossibleSetExp(std::int64_t index) const;
    // The hero is owned, below the top level, and has the experience its level needs.
    bool IsPossibleCharacterLevelup(std::int64_t index) const;
    // Feeds up to `amount` stones, one at a time, stopping when no more can be fed.
    void SetExp(std::int64_t index, std::int64_t amount);
    // The experience that raises a hero from `level`.
    static std::int64_t RequiredExp(std::int64_t level);

    // ---- heroes ----
    // Grants the hero and shows the hero's panel.
    void AddCharacter(std::int64_t index);

    // ---- passives ----
    // Adds one unlocked passive to the cache and recomputes the combat power.
    void OnChangedPassiveStatus(std::int64_t index, std::int64_t passiveNumber);

    // (hero, new level), once per level gained.
    engine::Event<std::int64_t, std::int64_t> OnChangedCharacterLevelEvent;
    // (hero, passive 0..4) when a passive unlocks.
    engine::Event<std::int64_t, std::int64_t> OnChangedPassive;
    // (hero, new experience) after each stone.
    engine::Event<std::int64_t, std::int64_t> OnChangedExp;
    // A single handler slot: the brief-info panel sets it, the character change screen calls it.
    std::function<void()> OnChangedCharacterIndex_UIEvent;
    // Summed passive percent of every stat over the owned heroes.
    std::map<eStatusType, float> CharacterPassiveCache;

private:
    void BuildPassiveCache();
    std::int64_t* Level(std::int64_t index) const;
    std::int64_t* Exp(std::int64_t index) const;
};
