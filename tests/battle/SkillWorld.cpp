/*
 * Sets up controlled skill fights and records their outcome. Hero and Dummy spawn actors and
 * switch off what would make them act by themselves, Cast readies a skill and fires it, and Step
 * advances the battle while comparing each dummy's HP before and after every frame. The losses
 * collect in one log, which HitsOn and HitFrames filter by target. Frames run in any other way
 * than through Step are missing from the log and from its frame count.
 */
#include "SkillWorld.h"

#include "battle/actors/ActorComponentTypes.h"
#include "battle/actors/BattleComponent.h"
#include "battle/actors/ControllerComponent.h"
#include "battle/actors/StatComponent.h"
#include "data/SkillTable.h"
#include "data/loader/DataManager.h"
#include "engine/BoxCollider2D.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "player/Player.h"
#include "player/SnapshotData.h"

#include <gtest/gtest.h>

namespace battle_test
{

SkillWorld::SkillWorld()
{
    // An eighth of a second is exact in binary, so timers adding it up gather no rounding error.
    clock().SetFrameDelta(0.125);
}

BaseSkill& SkillWorld::Skill(std::int64_t index)
{
    auto* skill = dynamic_cast<BaseSkill*>(DataManager::Find<SkillTable>()->Item(index));
    EXPECT_NE(skill, nullptr) << "skill " << index << " is still a placeholder";
    return *skill;
}

void SkillWorld::Cast(BaseSkill& skill, Actor& owner)
{
    skill.Reset(true, owner);
    // Ten updates of 0.1 s give the skill one second to become usable; a longer wait fails the
    // assertion below.
    for (int i = 0; i < 10 && !skill.IsPossibleUse(); ++i)
        skill.Update(0.1f);
    ASSERT_TRUE(skill.IsPossibleUse());
    skill.Use();
}

Character* SkillWorld::Hero()
{
    Character* hero = SpawnHero();
    if (!hero)
        return nullptr;
    // Without its controller the hero does not move or pick targets, and without the battle
    // component it starts no skills, so only the cast under test does damage.
    hero->Controller().Activate(false);
    if (BaseComponent* skills = hero->GetComponent(eComponent::BattleComponent))
        skills->Activate(false);
    return hero;
}

Monster* SkillWorld::Dummy(float x, float y)
{
    StatusScaler scaler = Scaler(1.0e6);
    scaler.AttackDamage = 0.0;
    Monster* enemy = SpawnEnemy(1001, {x, y, 0.0f}, scaler);
    if (!enemy)
        return nullptr;
    enemy->Controller().Activate(false);
    // Set again after the spawn, so that the dummy stands exactly where the test asked.
    enemy->transform().SetPosition({x, y, 0.0f});
    // Step watches only the monsters in this list.
    _dummies.push_back(enemy);
    return enemy;
}

void SkillWorld::Aim(Character& hero, Actor& enemy)
{
    hero.Controller().Target = enemy;
}

void SkillWorld::EquipRelic(std::int64_t index, int kind, std::int64_t level)
{
    Player::Data().RelicLevelDictionary()[std::to_string(index)] = level;
    // Kinds count from 1 and slots from 0: a relic of kind 5 goes into slot 4.
    Player::Data().SelectRelicArray()[static_cast<std::size_t>(kind - 1)] = index;
}

void SkillWorld::EquipTreasure(std::int64_t index, int kind, std::int64_t level)
{
    Player::Data().TreasureLevelDictionary()[std::to_string(index)] = level;
    Player::Data().SelectTreasureArray()[static_cast<std::size_t>(kind - 1)] = index;
}

Monster* SkillWorld::Giant()
{
    Monster* giant = Dummy(7.5f);
    if (!giant)
        return nullptr;
    // A wide collider in place of its own (one collider, one hit): the actor's hit squash would
    // undo a scaled one.
    giant->GetComponentInChildren<engine::BoxCollider2D>()->SetEnabled(false);
    engine::GameObject& area = engine::GameObject::Create("Area", &giant->transform());
    area.SetLayer(ActorLayer);
    area.transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    // Centred on the giant at x 7.5, a width of 19.2 reaches from -2.1 to 17.1.
    area.AddComponent<engine::BoxCollider2D>().SetSize({19.2f, 5.4f});
    return giant;
}

std::size_t SkillWorld::EnemyHitTexts() const
{
    std::size_t count = 0;
    for (const RecordingFieldUI::Text& text : hud.texts)
    {
        if (text.type == eCharacterType::Enemy)
            ++count;
    }
    return count;
}

void SkillWorld::Step(int frames)
{
    for (int i = 0; i < frames; ++i)
    {
        std::vector<double> before;
        for (Monster* dummy : _dummies)
            before.push_back(dummy->CurrentHP());
        Frames(1);
        // Counted before the hits are logged, so the first frame is number 1.
        ++frame;
        for (std::size_t d = 0; d < _dummies.size(); ++d)
        {
            // Two hits in one frame appear as a single loss with their summed damage;
            // EnemyHitTexts tells them apart. A gain in HP is not logged.
            const double lost = before[d] - _dummies[d]->CurrentHP();
            if (lost > 0.0)
                hits.push_back({frame, _dummies[d], lost});
        }
    }
}

void SkillWorld::Kill(Actor& enemy)
{
    // Twice the current HP is queued, with 0 in place of an attacker's id.
    Manager().PushAttackHandler({0, enemy.WorldID(), enemy.CurrentHP() * 2.0, false});
}

std::vector<SkillWorld::Hit> SkillWorld::HitsOn(const Actor& enemy) const
{
    std::vector<Hit> found;
    for (const Hit& hit : hits)
    {
        if (hit.target == &enemy)
            found.push_back(hit);
    }
    return found;
}

std::vector<int> SkillWorld::HitFrames(const Actor& enemy) const
{
    std::vector<int> frames;
    for (const Hit& hit : HitsOn(enemy))
        frames.push_back(hit.frame);
    return frames;
}

} // namespace battle_test
