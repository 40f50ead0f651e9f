#pragma once

#include "core/Enums.h"
#include "data/ContentBasedSkillParameter.h"
#include "data/SkillConnectedData.h"
#include "engine/OrderedMap.h"

#include <cstdint>
#include <string>

// Ties a skill object to the relic or treasure row it casts for: the row (none for the skills that
// a relic or treasure skill casts in turn), the cooldown rule, and the level the skill runs at.
class ContentsBasedSkillConfig
{
public:
    virtual ~ContentsBasedSkillConfig() = default;

    // The level the skill's coefficients are read at.
    virtual std::int64_t Level() const = 0;

    eContentsBasedSkillType ContentType() const { return _contentType; }
    const Data::SkillConnectedData* GetData() const { return _data; }
    // The row's index and its text; 0 and empty without a row.
    std::int64_t Index() const { return _data ? _data->Index : 0; }
    const std::string& IndexToString() const;
    bool RequiredCoefficientForCooltime() const { return _configParameters.RequiredCoefficientCooltime; }
    bool RequiredCustomCooltime() const { return _configParameters.RequiredCustomCooltime; }
    float CoolTime() const { return _configParameters.Cooltime; }
    // The row's coefficient at Level, as a cooldown in seconds (not scaled by 0.01); 0 without a row.
    float GetCoefficientForCooltime() const;

protected:
    ContentsBasedSkillConfig(eContentsBasedSkillType type, const Data::SkillConnectedData* data,
                             ContentBasedSkillParameter parameter)
        : _contentType(type), _configParameters(parameter), _data(data)
    {
    }
    // The level of the row in a save level map: the saved level when the row's coefficient depends
    // on it and the row is owned, else 1.
    std::int64_t LevelIn(const engine::OrderedMap<std::string, std::int64_t>& levels) const;

private:
    eContentsBasedSkillType _contentType;
    ContentBasedSkillParameter _configParameters;
    const Data::SkillConnectedData* _data;
};
