#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

class JsonMemberReader;

// Root of the heroes' unique skills, each read from its script document by the class that the
// character-skill row names. Every document carries the cooldown; the classes add their own
// members. The battle's hero skills derive from it and add the caster, the state and the sequence.
class CharacterSkillObject
{
public:
    virtual ~CharacterSkillObject() = default;

    // The name the table knows the class by ("DellaSkill").
    virtual std::string_view ClassName() const = 0;
    // Every effect-table index the document names (the data check looks each one up).
    virtual std::vector<int32_t> EffectKeys() const = 0;

    float GetCoolTime() const { return _coolTime; }
    // An object of the battle's hero-skill frame (set by its constructor), read each frame
    // without a dynamic_cast.
    bool IsBattleSkill() const { return _battleSkill; }

protected:
    CharacterSkillObject() = default;
    CharacterSkillObject(const CharacterSkillObject&) = default;
    CharacterSkillObject& operator=(const CharacterSkillObject&) = default;

    // Reads the members of every hero skill document.
    void ReadBaseMembers(const JsonMemberReader& document);

    float _coolTime = 0.0f;
    bool _battleSkill = false;
};
