/*
 * Builds one battle skill object for each Mystic skill it can create and passes its own use on to
 * one of them. IsPossibleUse picks the skill and leaves it in _currentSkill; the routine casts it
 * a frame later and clears the pointer. The update ticks the owned skills first and then the
 * relic's own cooldown.
 */
#include "battle/skills/relic/Relic_RandomMystic.h"

#include "battle/actors/Actor.h"
#include "battle/actors/ActorManager.h"
#include "data/loader/DataManager.h"
#include "data/RelicBasedSkillConfig.h"
#include "data/SkillClassRegistry.h"
#include "data/SkillTable.h"
#include "player/Player.h"
#include "player/SnapshotData.h"

#include <string>

Relic_RandomMystic::Relic_RandomMystic(int64_t index, const Data::SkillData* data) : BaseSkill(index, data)
{
    const SkillTable* skills = DataManager::Find<SkillTable>();
    if (skills == nullptr)
        return;
    Actor* hero = ActorManager::PlayerCharacter();
    for (const std::int64_t mystic : skills->Item(eGradeType::Mystic).value_or(std::vector<std::int64_t>{}))
    {
        std::unique_ptr<SkillObject> made = SkillClassRegistry::Game().CreateSkill(
            skills->GetAssemlbyClass(mystic), mystic, skills->GetSkillData(mystic));
        // A null object also fails this cast. What passes is known to be a BaseSkill, which is why
        // the static_casts in the other methods need no check of their own.
        auto* skill = dynamic_cast<BaseSkill*>(made.get());
        if (skill == nullptr)
        {
            engine::Log::Warning("the Mystic relic cannot cast skill {}: its class is no battle skill",
                                 mystic);
            continue;
        }
        // Without a relic row its level is 1, and its cooldown runs at the relic rate.
        skill->ContentsSkillInitialize(std::make_unique<RelicBasedSkillConfig>(ContentBasedSkillParameter()));
        // With no hero on the field yet, the skills get their owner later, through the relic's
        // Reset.
        if (hero)
            skill->Reset(false, *hero);
        // Both lists grow together, so position i names the same skill in each. They keep the
        // table's order, which the map, sorted by index, would lose.
        mysticSkillIndexes.push_back(mystic);
        mysticSkillIndexesToString.push_back(std::to_string(mystic));
        _mysticSkills.emplace(mystic, std::move(made));
    }
}

void Relic_RandomMystic::Reset(bool timeReset, Actor& owner)
{
    _elapsedDurationTime = 0.0f;
    _elapsedCoolTime = timeReset ? CoefficientCooltime() : 0.0f;
    _owner = owner;
    for (auto& [mystic, skill] : _mysticSkills)
        static_cast<BaseSkill&>(*skill).Reset(timeReset, owner);
    _processState = eSkillState::Possible;
}

bool Relic_RandomMystic::IsPossibleUse()
{
    if (_isActive)
        return false;
    const auto& learned = Player::Data().SkillLevelDictionary();
    for (std::size_t i = 0; i < mysticSkillIndexes.size(); ++i)
    {
        BaseSkill* skill = MysticSkill(mysticSkillIndexes[i]);
        // Learned levels are keyed by the index as text, hence the second list. The skill itself
        // is asked only when it is learned.
        if (learned.contains(mysticSkillIndexesToString[i]) && skill->IsPossibleUse())
        {
            _currentSkill = skill;
            return true;
        }
    }
    return false;
}

BaseSkill* Relic_RandomMystic::MysticSkill(std::int64_t skillIndex) const
{
    const auto found = _mysticSkills.find(skillIndex);
    return found == _mysticSkills.end() ? nullptr : static_cast<BaseSkill*>(found->second.get());
}

engine::Routine Relic_RandomMystic::IEUsingSequence()
{
    co_await engine::WaitForNextFrame{};
    if (_currentSkill)
        _currentSkill->Use();
    _currentSkill = nullptr;
}

void Relic_RandomMystic::OnUpdateContentsSkillTimeWithCoefficient(float deltaTime)
{
    // Ticked before the _isActive check, so the Mystic skills keep cooling down while the relic
    // itself is idle.
    for (auto& [mystic, skill] : _mysticSkills)
        static_cast<BaseSkill&>(*skill).Update(deltaTime);
    if (!_isActive)
        return;
    if (_elapsedCoolTime > CoefficientCooltime())
    {
        _isActive = false;
        _processState = eSkillState::Possible;
        return;
    }
    _processState = eSkillState::Cooltime;
    // The player's rate scales the time that passes: at 1.5, two seconds of delta count as three.
    _elapsedCoolTime += Player::GetRelicSkillCooltimeReduction() * deltaTime;
}

float Relic_RandomMystic::CoefficientCooltime() const
{
    const ContentsBasedSkillConfig* config = GetContentsSkillConfig();
    return config ? config->GetCoefficientForCooltime() : 0.0f;
}
