/*
 * Fills in the cooldown that hero skills share from the script document.
 */
#include "data/CharacterSkillObject.h"

#include "data/loader/JsonMemberReader.h"

void CharacterSkillObject::ReadBaseMembers(const JsonMemberReader& document)
{
    _coolTime = document.Float("_coolTime");
}
