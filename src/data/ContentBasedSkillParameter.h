#pragma once

// The cooldown rule of a relic or treasure skill: the skill row's own cooldown (neither flag), the
// connected row's coefficient in seconds, or a fixed custom cooldown. Custom wins when both are set.
class ContentBasedSkillParameter
{
public:
    // The skill row's own cooldown.
    ContentBasedSkillParameter() = default;
    // The connected row's coefficient at the config's level, in seconds.
    explicit ContentBasedSkillParameter(bool requiredCoefficientCooltime)
        : RequiredCoefficientCooltime(requiredCoefficientCooltime)
    {
    }
    // A fixed cooldown in seconds.
    ContentBasedSkillParameter(bool requiredCustomCooltime, float cooltime)
        : RequiredCustomCooltime(requiredCustomCooltime), Cooltime(cooltime)
    {
    }

    bool RequiredCoefficientCooltime = false;
    bool RequiredCustomCooltime = false;
    float Cooltime = 0.0f;
};
