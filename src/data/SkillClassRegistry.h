#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

class CharacterSkillObject;
class JsonMemberReader;
class SkillObject;
namespace Data
{
class SkillData;
}

// The closed set of skill classes that table rows may name, each with the constructor that makes
// its objects. Nothing is looked up by reflection: a name outside the lists below is a load error
// of the row that names it. Until the battle code registers the real classes (before the tables
// load), every name makes a placeholder of that name, so the tables load and are checked.
class SkillClassRegistry
{
public:
    using SkillConstructor =
        std::function<std::unique_ptr<SkillObject>(int64_t index, const Data::SkillData* data)>;
    // Builds a hero skill from its script; throws JsonMemberError for a bad document.
    using CharacterSkillConstructor =
        std::function<std::unique_ptr<CharacterSkillObject>(const JsonMemberReader&)>;

    // The common skills, then the fixed relic and treasure skills.
    static constexpr std::array<std::string_view, 31> SkillClassNames = {"Hail",
                                                                         "Aurora",
                                                                         "DoomsDay",
                                                                         "WeatherChange",
                                                                         "BillionVolts",
                                                                         "GroundHeat",
                                                                         "Ignite",
                                                                         "HeavensRage",
                                                                         "SummonGhost",
                                                                         "SkulBomb",
                                                                         "SkulPress",
                                                                         "WitchCurse",
                                                                         "WitchsToken",
                                                                         "Meteor",
                                                                         "StarFall",
                                                                         "GhostBomb",
                                                                         "PoisonCloud",
                                                                         "SkeletonMissile",
                                                                         "ThrowSkul",
                                                                         "MagicSphere",
                                                                         "SkeletonRush",
                                                                         "TestSkill4",
                                                                         "TestSkill19",
                                                                         "TestSkill20",
                                                                         "TestSkill21",
                                                                         "WindStorm",
                                                                         "Relic_Invincible",
                                                                         "Relic_RandomMystic",
                                                                         "Treasure_Curse",
                                                                         "Treasure_SuicideBomber",
                                                                         "Treasure_ThrowWeapon"};
    // The heroes' unique skills.
    static constexpr std::array<std::string_view, 8> CharacterSkillClassNames = {
        "DellaSkill", "LuluSkill", "MerrySkill", "MillaSkill",
        "NillaSkill", "RaySkill",  "RoseSkill",  "SonyaSkill"};

    // Every class with its placeholder.
    SkillClassRegistry();

    // The registry the tables build their skills with.
    static SkillClassRegistry& Game();

    // Puts the real constructor of a class in place of its placeholder. False (nothing changes) for
    // a name that is not one of the game's skill classes.
    bool ReplaceSkill(std::string_view className, SkillConstructor constructor);
    bool ReplaceCharacterSkill(std::string_view className, CharacterSkillConstructor constructor);
    // Back to the placeholders (tests).
    void Reset();

    // The battle put its real class in place of the placeholder.
    bool IsRealSkill(std::string_view className) const { return _realSkills.contains(className); }
    bool IsRealCharacterSkill(std::string_view className) const
    {
        return _realCharacterSkills.contains(className);
    }

    bool HasSkill(std::string_view className) const { return _skills.contains(className); }
    bool HasCharacterSkill(std::string_view className) const { return _characterSkills.contains(className); }
    // A new object of the named class; null when the name is not a skill class of the game.
    std::unique_ptr<SkillObject> CreateSkill(std::string_view className, int64_t index,
                                             const Data::SkillData* data) const;
    // A new hero skill of the named class read from `document`; null when the name is not a hero
    // skill class. A bad document throws JsonMemberError.
    std::unique_ptr<CharacterSkillObject> CreateCharacterSkill(std::string_view className,
                                                               const JsonMemberReader& document) const;

private:
    std::unordered_map<std::string_view, SkillConstructor> _skills;
    std::unordered_map<std::string_view, CharacterSkillConstructor> _characterSkills;
    std::unordered_set<std::string_view> _realSkills;
    std::unordered_set<std::string_view> _realCharacterSkills;
};
