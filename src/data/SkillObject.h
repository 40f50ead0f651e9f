#pragma once

#include "data/ContentsBasedSkillConfig.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Data
{
class SkillData;
}

// Root of every object that the skill, relic and treasure tables create by class name: one per
// skill row (or per relic and treasure that carries a skill). The battle's skill frame derives
// from it and adds the owner, the state and the timers; the data layer only knows which row and
// which class an object stands for.
class SkillObject
{
public:
    // `data` may be null: the fixed relic and treasure skills have no row of their own.
    SkillObject(int64_t index, const Data::SkillData* data);
    virtual ~SkillObject() = default;
    SkillObject(const SkillObject&) = delete;
    SkillObject& operator=(const SkillObject&) = delete;

    // The name the tables know the class by ("Hail").
    virtual std::string_view ClassName() const = 0;

    int64_t GetIndex() const { return _index; }
    // The index as decimal text: the key of the player's skill levels.
    const std::string& GetIndexKey() const { return _indexkey; }
    const Data::SkillData* GetData() const { return _skillData; }

    // Binds the object to the relic or treasure it casts for; the object keeps the config.
    void ContentsSkillInitialize(std::unique_ptr<ContentsBasedSkillConfig> config)
    {
        _contentsSkillConfig = std::move(config);
    }
    // The relic or treasure config, or null for a slot skill.
    const ContentsBasedSkillConfig* GetContentsSkillConfig() const { return _contentsSkillConfig.get(); }
    bool IsContentsSkill() const { return _contentsSkillConfig != nullptr; }
    // An object of the battle's skill frame (set by its constructor), so the hero's per-frame
    // walk over the skills needs no dynamic_cast.
    bool IsBattleSkill() const { return _battleSkill; }
    eContentsBasedSkillType ContentsBasedSkillType() const
    {
        return _contentsSkillConfig ? _contentsSkillConfig->ContentType() : eContentsBasedSkillType::None;
    }

protected:
    const Data::SkillData* _skillData;
    int64_t _index;
    std::string _indexkey;
    std::unique_ptr<ContentsBasedSkillConfig> _contentsSkillConfig;
    bool _battleSkill = false;
};
