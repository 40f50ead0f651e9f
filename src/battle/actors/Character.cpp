/*
 * Runs the per-frame life of heroes and partners and swaps one hero for another. Tick drives the
 * skill, the components, the attack timer and the HP regeneration until the state is Death. Death
 * and TagCharacter start routines that move the actor over several frames on the game delta, so
 * the movement stands still while that delta is 0. A swap is hosted by the leaving hero: it spawns
 * the arriving one, walks it in, hands over the player role, HP and camera, then walks off and
 * cleans itself.
 */
#include "battle/actors/Character.h"

#include "battle/actors/ActorManager.h"
#include "battle/actors/Attachment.h"
#include "battle/actors/BattleComponent.h"
#include "battle/actors/BattleSaveView.h"
#include "battle/actors/ChargeComponent.h"
#include "battle/actors/ControllerComponent.h"
#include "battle/actors/FieldUILink.h"
#include "battle/actors/StatComponent.h"
#include "battle/presentation/CameraManager.h"
#include "battle/presentation/MainCamera.h"
#include "battle/skills/character/BaseCharacterSkill.h"
#include "battle/stages/StageManager.h"
#include "battle/stages/StageScreenLink.h"
#include "core/ClientConst.h"
#include "core/TimeManager.h"
#include "data/CharacterData.h"
#include "data/CharacterSkillData.h"
#include "data/CharacterTable.h"
#include "data/loader/DataManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "player/Player.h"
#include "player/SnapshotData.h"

#include <algorithm>

void Character::Initialize()
{
    Actor::Initialize();
    // Fetched directly instead of through Charge(), so the reset runs for every kind of actor that
    // has the component.
    if (ChargeComponent* charge = GetComponent<ChargeComponent>(eComponent::ChargeComponent))
        charge->OnReset();
    if (chargingUI)
        if (FieldUILink* hud = ActorManager::Links().FieldUI)
            hud->InitChargingGauge(*this);
}

void Character::Restart()
{
    Actor::Restart();
    if (ChargeComponent* charge = Charge(); charge && charge->ChargeResult.Count() > 0)
        charge->ChargeResult.Raise(charge->ChargeGage());
    // A hero swapped out earlier left facing the other way.
    transform().SetLocalScale(engine::Vector3::one());
    // The skill object is shared with the table, so what an earlier use left in it could carry
    // over to this start.
    if (BaseCharacterSkill* skill = CharacterSkill())
        skill->Reset(true, *this);
}

void Character::Hit(const AttackHandler& handler)
{
    // The roll is out of 100: with a dodge of 30, a roll of 29 drops the hit and 30 lets it
    // through.
    if (_random.Range(0.0f, 100.0f) >= Player::GetDodge())
        Actor::Hit(handler);
}

void Character::Death()
{
    // A second call would start another knock-back on top of the first.
    if (FSMState() == eFSMState::Death)
        return;
    Controller().State(eFSMState::Death);
    StartCoroutine(IEKnockBack(), "Character::IEKnockBack");
    if (engine::Animator* animator = GetAnimator())
        animator->SetTrigger("Die");
    Clean(2.5f);
}

void Character::Tick()
{
    engine::Animator* animator = GetAnimator();
    if (animator && FSMState() == eFSMState::Move)
        animator->speed = 1.0f;
    if (FSMState() == eFSMState::Death)
        return;
    const float delta = TimeManager::DeltaTime();
    if (BaseCharacterSkill* skill = CharacterSkill())
        skill->Update(delta);
    const bool accelMode = BattleSaveView::AccelMode();
    WriteStateParameters(TimeManager::Instance().ElastedTimeScale() * (accelMode ? 2.0f : 1.0f));
    OnUpdateComponent(delta);
    // Counts attack time scaled by speed: a delta of 0.02 at attack speed 1.5 adds 0.03.
    DefaultAttackElapsedTime += delta * StatComponent().AttackSpeedInMode(accelMode);
    RegenerateHP(delta);
}

void Character::TagCharacter(std::int64_t index)
{
    auto* hero = dynamic_cast<Character*>(ActorManager::PlayerCharacter());
    if (!hero)
    {
        engine::Log::Warning("no hero on the field to swap for hero {}", index);
        return;
    }
    // The routine belongs to the leaving hero, whose position and move speed it uses throughout.
    hero->StartCoroutine(hero->IETagCharacter(index), "Character::IETagCharacter");
}

void Character::FillUpAllHP()
{
    _currentHP = StatComponent().HP();
}

BaseCharacterSkill* Character::CharacterSkill() const
{
    if (_characterType != eCharacterType::Main)
        return nullptr;
    // The cached pointer holds only for one table revision and one hero index; a change of either
    // looks the skill up again. A null result is cached too, so a hero without a skill costs no
    // search per frame.
    const SkillKey key{DataManager::Revision(), _index};
    if (_skillBound && key == _skillKey)
        return _skill;
    const CharacterTable* heroes = DataManager::Find<CharacterTable>();
    const Data::CharacterData* row = heroes ? heroes->Item(_index) : nullptr;
    const Data::CharacterSkillData* skill = row ? row->CharacterSkill() : nullptr;
    _skill = skill ? BaseCharacterSkill::Of(skill->Skill.get()) : nullptr;
    _skillKey = key;
    _skillBound = true;
    return _skill;
}

void Character::UseCharacterSkill()
{
    BaseCharacterSkill* skill = CharacterSkill();
    const SnapshotData* data = BattleSaveView::Data();
    // A skill still running is the common case: it is asked before the level is looked up by name.
    if (!skill || !data || !skill->IsPossibleUse())
        return;
    const auto level = data->CharacterLevelDictionary().find(ClientConst::LongToString(_index));
    if (level == data->CharacterLevelDictionary().end() ||
        level->second < ClientConst::UniqueSkillActiveLevel)
        return;
    skill->Use();
}

ChargeComponent* Character::Charge() const
{
    return _characterType == eCharacterType::Main ? GetComponent<ChargeComponent>(eComponent::ChargeComponent)
                                                  : nullptr;
}

engine::Routine Character::IEKnockBack()
{
    // Speed falls from 5 to 0 in about one second of game time, which throws the actor close to 10
    // units to the left.
    float v = 5.0f;
    while (v > 0.0f)
    {
        const float delta = TimeManager::DeltaTime();
        v -= 5.0f * delta;
        engine::Vector3 position = transform().position();
        position.x -= 4.0f * v * delta;
        transform().SetPosition(position);
        co_await engine::WaitForNextFrame{};
    }
}

engine::Routine Character::IETagCharacter(std::int64_t index)
{
    // Every way out below clears this flag again; an exit that left it set would keep the swap
    // marked as running.
    BattleComponent::IsBeingTagged = true;
    const auto handle = ActorManager::Instance().SpawnCharacter<Character>(index, {});
    while (!handle->IsValid())
    {
        // A hero that cannot be made ends the swap instead of holding it open for ever.
        if (!handle->AsyncOperation || handle->AsyncOperation->isDone())
        {
            engine::Log::Error("the swap for hero {} ends: the hero could not be made", index);
            BattleComponent::IsBeingTagged = false;
            co_return;
        }
        co_await engine::WaitForNextFrame{};
    }
    const engine::Ref<Character> arriving = handle->GetInstance();

    // The arriving hero is held invincible while it walks in; the token lets the handover take
    // back just this request.
    std::int32_t arrivingToken =
        arriving.Get()->MultipleBoolChecker().SetTrueState(eMultipleBoolCheckerType::Invinicibility);
    arriving.Get()->Controller().State(eFSMState::Tag);
    arriving.Get()->transform().SetLocalScale(engine::Vector3::one());
    arriving.Get()->Teleport(transform().position().x - TagStartDistance, transform().position().y);

    // The reference is asked again each frame, because the arriving hero may be gone after a wait.
    // With a move speed of 2 it walks 5 units a second and closes the 2.5 units in half a second
    // if the leaving hero stands still.
    while (arriving.Get() && arriving.Get()->transform().position().x < transform().position().x)
    {
        // The leaving hero died first: the swap is called off and the newcomer removed, so the
        // death stands.
        if (FSMState() == eFSMState::Death)
        {
            BattleComponent::IsBeingTagged = false;
            arriving.Get()->Clean(0.0f);
            co_return;
        }
        engine::Vector3 position = arriving.Get()->transform().position();
        position.x += TimeManager::DeltaTime() * StatComponent().MoveSpeed() * TagWalkFactor;
        arriving.Get()->transform().SetPosition(position);
        co_await engine::WaitForNextFrame{};
    }
    Character* hero = arriving.Get();
    if (!hero)
    {
        BattleComponent::IsBeingTagged = false;
        co_return;
    }

    hero->MultipleBoolChecker().SetFalseState(eMultipleBoolCheckerType::Invinicibility, arrivingToken);
    _multipleBoolChecker.SetTrueState(eMultipleBoolCheckerType::Invinicibility);
    Controller().State(eFSMState::Tag);

    if (SnapshotData* data = BattleSaveView::Data())
        data->SetMainCharacter(index);
    Player::SetPlayerCharacter(hero);
    hero->Restart();
    BattleComponent::IsBeingTagged = false;

    // HP and position are set after Restart, so the values of the leaving hero replace whatever
    // the restart put there.
    hero->SetHP(_currentHP);
    hero->Teleport(transform().position().x, transform().position().y);
    if (CameraManager::HasInstance())
        if (auto* camera = CameraManager::Instance().GetCamera<MainCamera>(eCameraType::MainCamera))
            camera->SetTagActor(hero);

    transform().SetLocalScale({-1.0f, 1.0f, 1.0f});
    if (StageScreenLink* screen = StageManager::Links().Screen)
        screen->SetTagPanelActive(true);

    float elapsed = 0.0f;
    while (elapsed < TagLeaveTime)
    {
        const float delta = TimeManager::DeltaTime();
        elapsed += delta;
        engine::Vector3 position = transform().position();
        position.x -= delta * StatComponent().MoveSpeed() * TagWalkFactor;
        transform().SetPosition(position);
        co_await engine::WaitForNextFrame{};
    }
    Clean(0.0f);
}

void Character::RegenerateHP(float delta)
{
    if (_currentHP <= 0.0)
        return;
    const double maximum = StatComponent().HP();
    // The regeneration step below assigns the maximum itself, so this exact comparison holds once
    // HP is full.
    if (_currentHP == maximum)
        return;
    if (_currentHP < maximum)
    {
        // The stage shield's visual sits first under the hero's body; it goes once the shield is
        // worn below this actor's HP.
        const Actor* hero = ActorManager::PlayerCharacter();
        const AttachmentElement* body =
            hero ? hero->Attachment().GetAttachmentElement(eAttachmentTarget::Body) : nullptr;
        if (body && hero->StatComponent().Shield() < _currentHP && body->transform().childCount() > 0)
            body->transform().GetChild(0).gameObject().SetActive(false);
    }
    _hpRecoveryTime += delta;
    // Heals once per gathered second, not per frame: 95 of 100 HP with a recovery of 10 becomes
    // 100. HP above the maximum is brought down to it by the same step.
    if (_hpRecoveryTime >= 1.0f)
    {
        _currentHP = std::min(_currentHP + StatComponent().HPRecovery(), maximum);
        _hpRecoveryTime = 0.0f;
    }
}
