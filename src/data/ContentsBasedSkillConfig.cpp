#include "data/ContentsBasedSkillConfig.h"

const std::string& ContentsBasedSkillConfig::IndexToString() const
{
    static const std::string none;
    return _data ? _data->IndexToString : none;
}

float ContentsBasedSkillConfig::GetCoefficientForCooltime() const
{
    return _data ? _data->GetCoefficient(Level()) : 0.0f;
}

std::int64_t
ContentsBasedSkillConfig::LevelIn(const engine::OrderedMap<std::string, std::int64_t>& levels) const
{
    if (!_data || !_data->isRequiredCoefficient())
        return 1;
    // The skill only runs while its relic or treasure is equipped, so owned; an edited save that
    // equips one it does not own reads level 1 instead of failing.
    const auto found = levels.find(_data->IndexToString);
    return found == levels.end() ? 1 : found->second;
}
