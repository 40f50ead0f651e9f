/*
 * Casts one owned curse skill on the treasure's behalf, under timers of its own. The constructor
 * builds the curse once, and a use waits a frame and passes on to it. The update first runs
 * through the curse's active time, then through the cooldown, and only then frees the treasure.
 * Without a curse the timers still work, but a use casts nothing.
 */
#include "battle/skills/treasure/Treasure_Curse.h"

#include "battle/actors/Actor.h"
#include "battle/actors/ActorManager.h"
#include "data/loader/DataManager.h"
#include "data/SkillClassRegistry.h"
#include "data/SkillData.h"
#include "data/SkillTable.h"
#include "data/TreasureBasedSkillConfig.h"
#include "engine/Log.h"
#include "player/Player.h"
#include "player/PlayerTreasure.h"
#include "player/SnapshotDataProperty.h"

Treasure_Curse::Treasure_Curse(int64_t index, const Data::SkillData* data) : BaseSkill(index, data)
{
    const SkillTable* skills = DataManager::Find<SkillTable>();
    // Leaving here keeps _curseSkill empty; CurseSkill then returns null, and its callers in this
    // class check for that.
    if (skills == nullptr || skills->GetSkillData(WitchCurseSkill_Index) == nullptr)
        return;
    _curseSkill = SkillClassRegistry::Game().CreateSkill(skills->GetAssemlbyClass(WitchCurseSkill_Index),
                                                         WitchCurseSkill_Index,
                                                         skills->GetSkillData(WitchCurseSkill_Index));
    BaseSkill* curse = CurseSkill();
    if (curse == nullptr)
    {
        engine::Log::Warning("the curse treasure cannot cast skill {}: its class is no battle skill",
                             WitchCurseSkill_Index);
        _curseSkill.reset();
        return;
    }
    // Without a treasure row the curse runs at level 1.
    curse->ContentsSkillInitialize(std::make_unique<TreasureBasedSkillConfig>(ContentBasedSkillParameter()));
    if (Actor* hero = ActorManager::PlayerCharacter())
        curse->Reset(false, *hero);
}

void Treasure_Curse::Reset(bool timeReset, Actor& owner)
{
    _elapsedDurationTime = 0.0f;
    _elapsedCoolTime = timeReset ? CoefficientCooltime() : 0.0f;
    _owner = owner;
    if (BaseSkill* curse = CurseSkill())
        curse->Reset(timeReset, owner);
    _processState = eSkillState::Possible;
}

bool Treasure_Curse::IsPossibleUse()
{
    SnapshotDataProperty& owner = Player::SnapshotDataProperty();
    // The order matters: HasModules has to hold before Treasure is reached, and the base check can
    // end the test before either.
    return BaseSkill::IsPossibleUse() && owner.HasModules() &&
           owner.Treasure().IsAvailableCurseSkillByFishCount;
}

BaseSkill* Treasure_Curse::CurseSkill() const
{
    return dynamic_cast<BaseSkill*>(_curseSkill.get());
}

engine::Routine Treasure_Curse::IEUsingSequence()
{
    co_await engine::WaitForNextFrame{};
    // The curse's own IsPossibleUse is not asked, and the update below does not tick the curse:
    // the treasure's timers set the pace.
    if (BaseSkill* curse = CurseSkill())
        curse->Use();
}

void Treasure_Curse::OnUpdateContentsSkillTimeWithCoefficient(float deltaTime)
{
    if (!_isActive)
        return;
    // The early return keeps the cooldown still until the active time is over. With a 5 second
    // curse, a timer at zero and updates of 0.5, the eleventh update brings it to 5.5 and the
    // twelfth is the first to count as cooldown.
    if (_elapsedDurationTime <= CurseDuration())
    {
        _elapsedDurationTime += deltaTime;
        return;
    }
    if (_elapsedCoolTime > CoefficientCooltime())
    {
        _isActive = false;
        _processState = eSkillState::Possible;
        return;
    }
    _processState = eSkillState::Cooltime;
    _elapsedCoolTime += deltaTime;
}

float Treasure_Curse::CurseDuration() const
{
    const BaseSkill* curse = CurseSkill();
    const Data::SkillData* row = curse ? curse->GetData() : nullptr;
    // Without a curse or its row the active time is zero, which still takes one update, because 0
    // <= 0 holds.
    return row ? row->DurationTime : 0.0f;
}

float Treasure_Curse::CoefficientCooltime() const
{
    const ContentsBasedSkillConfig* config = GetContentsSkillConfig();
    return config ? config->GetCoefficientForCooltime() : 0.0f;
}
