#pragma once

#include "data/CharacterSkillObject.h"
#include "data/loader/JsonMemberReader.h"

// Stands in for a hero skill class until the battle code registers the real one: it reads and
// keeps the class's script members (TParameter) so that the scripts are checked from day one.
template <typename TParameter>
class PlaceholderCharacterSkill final : public CharacterSkillObject
{
public:
    explicit PlaceholderCharacterSkill(const JsonMemberReader& document)
    {
        ReadBaseMembers(document);
        Parameter.Read(document);
    }

    std::string_view ClassName() const override { return TParameter::ClassName; }
    std::vector<int32_t> EffectKeys() const override { return Parameter.EffectKeys(); }

    TParameter Parameter;
};
