/*
 * Keeps a set of held tokens for each kind of flag, and a flag is on while its set is not empty.
 */
#include "battle/actors/MultipleBoolChecker.h"

MultipleBoolChecker::MultipleBoolChecker()
{
    _stateDictionary[eMultipleBoolCheckerType::Invinicibility];
    _stateDictionary[eMultipleBoolCheckerType::Stun];
}

std::int32_t MultipleBoolChecker::SetTrueState(eMultipleBoolCheckerType kind)
{
    std::set<std::int32_t>& ids = _stateDictionary[kind];
    // With n ids held one of 0..n is free, so the walk always ends.
    std::int32_t id = 0;
    // With 0, 1 and 3 held this stops at 2. Numbers are used again, so a token must be given back
    // once: a second return could end the hold of a source that has since received the same
    // number.
    while (ids.contains(id))
        ++id;
    ids.insert(id);
    return id;
}

void MultipleBoolChecker::SetFalseState(eMultipleBoolCheckerType kind, std::int32_t id)
{
    _stateDictionary[kind].erase(id);
}

bool MultipleBoolChecker::GetState(eMultipleBoolCheckerType kind) const
{
    const auto found = _stateDictionary.find(kind);
    return found != _stateDictionary.end() && !found->second.empty();
}

void MultipleBoolChecker::Reset()
{
    for (auto& [kind, ids] : _stateDictionary)
        ids.clear();
}
