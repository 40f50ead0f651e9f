#include "data/CharacterSkillObject.h"

#include "data/JsonMemberReader.h"

void CharacterSkillObject::ReadBaseMembers(const JsonMemberReader& document)
{
    _coolTime = document.Float("_coolTime");
}
