#pragma once

#include "battle/actors/ActorEnums.h"

#include <cstdint>
#include <map>
#include <set>

// Counted flags: each source that switches a flag on takes its own token and later gives back only
// that token, so a skill, a relic, the hero swap and a stun can each hold invincibility or a stun
// without ending anyone else's.
class MultipleBoolChecker
{
public:
    MultipleBoolChecker();

    // Takes the smallest free token of the kind and returns it.
    std::int32_t SetTrueState(eMultipleBoolCheckerType kind);
    // Gives a token back; a token not held is ignored.
    void SetFalseState(eMultipleBoolCheckerType kind, std::int32_t id);
    // On while any token of the kind is held.
    bool GetState(eMultipleBoolCheckerType kind) const;
    // Drops every token.
    void Reset();

private:
    std::map<eMultipleBoolCheckerType, std::set<std::int32_t>> _stateDictionary;
};
