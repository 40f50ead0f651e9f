#pragma once

#include "data/SkillObject.h"

#include <string>

// Stands in for a skill class whose battle behaviour is not built in yet, so that every skill row
// still gets its object of the right name. The battle code replaces it in SkillClassRegistry.
class PlaceholderSkill final : public SkillObject
{
public:
    PlaceholderSkill(std::string_view className, int64_t index, const Data::SkillData* data)
        : SkillObject(index, data), _className(className)
    {
    }

    std::string_view ClassName() const override { return _className; }

private:
    std::string _className;
};
