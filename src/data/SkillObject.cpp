/*
 * Stores the row pointer without owning it, and the index also as text.
 */
#include "data/SkillObject.h"

SkillObject::SkillObject(int64_t index, const Data::SkillData* data)
    : _skillData(data), _index(index), _indexkey(std::to_string(index))
{
}
