/*
 * Spawns a weapon effect over the hero's head and sends it at the hero's target with a hit worked
 * out in advance. IEUsingSequence looks up the equipped weapon and leaves it in weaponData; Throw,
 * a routine of its own, takes it a frame later and empties the field. The weapon supplies just the
 * picture, while the damage comes from the treasure row and the hero's attack.
 */
#include "battle/skills/treasure/Treasure_ThrowWeapon.h"

#include "battle/actors/Actor.h"
#include "battle/effects/BaseEffect.h"
#include "battle/effects/EffectManager.h"
#include "core/AddressablesSystem.h"
#include "data/EquipmentData.h"
#include "data/EquipmentTable.h"
#include "data/TreasureData.h"
#include "data/TreasureIndexesContainer.h"
#include "data/TreasureTable.h"
#include "data/loader/DataManager.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "player/Player.h"
#include "player/SnapshotData.h"

namespace
{

// Seconds of the active phase before the cooldown.
constexpr float kActiveTime = 1.0f;

} // namespace

void Treasure_ThrowWeapon::Reset(bool timeReset, Actor& owner)
{
    const ContentsBasedSkillConfig* config = GetContentsSkillConfig();
    _elapsedDurationTime = 0.0f;
    _elapsedCoolTime = timeReset && config ? config->CoolTime() : 0.0f;
    _owner = owner;
    _processState = eSkillState::Possible;
}

bool Treasure_ThrowWeapon::IsPossibleUse()
{
    // An equipped index of 0 stands for no weapon.
    return BaseSkill::IsPossibleUse() && Player::Data().EquipWeapon() != 0;
}

engine::Routine Treasure_ThrowWeapon::IEUsingSequence()
{
    co_await engine::WaitForNextFrame{};
    const EquipmentTable* equipment = DataManager::Find<EquipmentTable>();
    weaponData = equipment ? equipment->Item(Player::Data().EquipWeapon()) : nullptr;
    StartRoutine(Throw());
}

void Treasure_ThrowWeapon::OnUpdateWithCustomCooltime(float deltaTime, float coolTime)
{
    // A fixed second of activity, and the cooldown at its own pace.
    StepTimers(deltaTime, kActiveTime, coolTime, &NormalPace);
}

engine::Routine Treasure_ThrowWeapon::Throw()
{
    co_await engine::WaitForNextFrame{};
    // The weapon of this throw, kept before anything else can prepare the next.
    const Data::EquipmentData* weapon = weaponData;
    weaponData = nullptr;
    Actor* owner = Owner();
    Actor* target = OwnerTarget();
    // The weapon has already been taken from the field here, so a throw that finds no target is
    // spent and not kept for later.
    if (owner == nullptr || target == nullptr)
        co_return;
    bool isCritical = false;
    const double factor = RollCritical(isCritical);
    const TreasureTable* treasures = DataManager::Find<TreasureTable>();
    const Data::TreasureData* row =
        treasures ? treasures->Item(TreasureIndexesContainer::ThrowWeaponTreasure) : nullptr;
    // A percentage turned into a factor: 150 gives 1.5. Without a row it is zero, and the weapon
    // flies but carries no damage.
    const double coefficient = row ? row->GetCoefficient(Level()) * 0.01 : 0.0;
    const double damage = factor * OwnerAttackDamage() * coefficient;
    BaseEffect* thrown =
        EffectManager::Instance().SpawnEffect(effectkey, AnchorPosition(*owner, eAttachmentTarget::OverHead));
    if (thrown == nullptr)
        co_return;
    // Damage and critical are fixed at launch, so a change in the hero's attack during the flight
    // does not alter this hit.
    thrown->SetVelocity(*target)
        .SetOverlapEvent(owner->WorldID(), damage, isCritical, eCharacterType::Enemy)
        .SetSkillHit();
    // The picture sits on the effect's first child, so the count is checked before GetChild(0).
    // Without weapon data the effect keeps the picture it has.
    if (weapon != nullptr && thrown->transform().childCount() > 0)
    {
        if (auto* picture =
                thrown->transform().GetChild(0).gameObject().GetComponent<engine::SpriteRenderer>())
        {
            const std::string* icon = AddressablesSystem::GetIcon(weapon->IconPath);
            // Without an icon the sprite name is emptied, so that no earlier picture stays on the
            // effect.
            picture->sprite = icon ? *icon : std::string();
        }
    }
}
