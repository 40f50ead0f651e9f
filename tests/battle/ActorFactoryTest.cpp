/*
 * Checks how spawn requests become live actors, through the manager and its factory. A request
 * returns a handle straight away, while the actor behind it appears once its template has loaded,
 * so the tests await the handle or run frames before they read the instance. The world id is taken
 * at the request. Clean and RegisterActorPool put an object into a pool counted by actor type and
 * template hash, and a later spawn can take it out again under a new id.
 */
#include "BattleWorld.h"
#include "battle/actors/ControllerComponent.h"
#include "battle/actors/SkinComponent.h"
#include "core/AddressablesSystem.h"
#include "data/CharacterTable.h"
#include "data/MonsterTable.h"
#include "data/PartnerTable.h"
#include "data/loader/DataManager.h"
#include "engine/Transform.h"

#include <gtest/gtest.h>

namespace battle_test
{
namespace
{

class ActorFactoryTest : public BattleWorld
{
};

TEST_F(ActorFactoryTest, AnEnemysOffsetIsFromTheHeroAndZeroIsTheWorldOrigin)
{
    Character* hero = SpawnHero(1, {7.0f, 1.0f, 0.0f});
    hero->transform().SetPosition({7.0f, 1.0f, 0.0f});
    hero->Controller().State(eFSMState::Wait); // stands still meanwhile
    Monster* atOrigin = Await(Manager().SpawnMonster<Monster>(1001, {0.0f, 0.0f, 0.0f}));
    ASSERT_NE(atOrigin, nullptr);
    EXPECT_EQ(atOrigin->transform().position().x, 0.0f);
    EXPECT_EQ(atOrigin->transform().position().y, 0.0f);
    const engine::Vector3 heroAt = hero->transform().position();
    // The y offset is 0 here and still counts from the hero, so a single zero component does not
    // select the world origin. With the hero at (7, 1) this enemy lands at (17, 1), while the
    // all-zero offset above gave (0, 0).
    auto right = Manager().SpawnMonster<Monster>(1001, {10.0f, 0.0f, 0.0f});
    ASSERT_TRUE(right->IsValid()); // the template is in memory now
    EXPECT_FLOAT_EQ(right->GetInstance()->transform().position().x, heroAt.x + 10.0f);
    EXPECT_FLOAT_EQ(right->GetInstance()->transform().position().y, heroAt.y);
}

TEST_F(ActorFactoryTest, RequestsTakeTheirIdsAtOnceWhateverOrderTheirLoadsEndIn)
{
    auto slime = Manager().SpawnMonster<Monster>(1001, {});
    auto beetle = Manager().SpawnMonster<Monster>(1002, {});
    auto slime2 = Manager().SpawnMonster<Monster>(1001, {});
    EXPECT_FALSE(slime->IsValid());
    // The counter already stands at 3 while the first handle is still empty: ids follow the order
    // of the requests, not the order in which loads finish.
    EXPECT_EQ(Manager().Factory().CurrentWorldID(), 3u);
    Frames(1);
    ASSERT_TRUE(slime->IsValid() && beetle->IsValid() && slime2->IsValid());
    EXPECT_EQ(slime->GetInstance()->WorldID(), 1u);
    EXPECT_EQ(beetle->GetInstance()->WorldID(), 2u);
    EXPECT_EQ(slime2->GetInstance()->WorldID(), 3u);
    // Two requests for one template that are pending together must not end up sharing an object.
    EXPECT_NE(slime->GetInstance(), slime2->GetInstance());
    EXPECT_EQ(slime->GetInstance()->Index(), 1001);
    EXPECT_EQ(beetle->GetInstance()->SpawnHashCode, DataManager::Get<MonsterTable>().Item(1002)->PathHash);
    EXPECT_EQ(slime->GetInstance()->FSMState(), eFSMState::Move);
}

TEST_F(ActorFactoryTest, AnObjectServesEveryRowOfItsTemplateAndAPartnerTakesItsRowsSkin)
{
    Character* partner = Await(Manager().SpawnPartner<Character>(1, {}));
    ASSERT_NE(partner, nullptr);
    EXPECT_EQ(partner->CharacterType(), eCharacterType::Partner);
    EXPECT_EQ(partner->SkinComponent().Skeleton()->skin(), "Default");
    partner->Clean(0.0f);
    // With a delay of 0 the object is in the pool as soon as Clean returns, with no frame run in
    // between.
    EXPECT_EQ(Manager().Factory().PoolCount(eCharacterType::Partner, partner->SpawnHashCode), 1u);
    auto again = Manager().SpawnPartner<Character>(1, {2.0f, 0.0f, 0.0f});
    // No frames are needed this time, because the pooled object is reused. The old pointer now
    // stands for a new actor with id 2, so code that holds an actor across a Clean has to compare
    // world ids, not pointers.
    ASSERT_TRUE(again->IsValid());
    EXPECT_EQ(again->GetInstance(), partner);
    EXPECT_EQ(partner->WorldID(), 2u);
    EXPECT_FLOAT_EQ(partner->transform().position().x, 2.0f);
}

TEST_F(ActorFactoryTest, ARowThatDoesNotExistIsReportedAndItsHandleNeverBecomesValid)
{
    // The handle itself is not null even for an unknown row; it just stays invalid. The frames
    // give a load time to finish, so that the check does not pass merely because it came too
    // early.
    auto missing = Manager().SpawnMonster<Monster>(999999, {});
    Frames(2);
    EXPECT_FALSE(missing->IsValid());
    ASSERT_FALSE(problems.empty());
    EXPECT_NE(problems[0].find("monster 999999"), std::string::npos) << problems[0];
    // Its id is used up all the same.
    EXPECT_EQ(Manager().Factory().CurrentWorldID(), 1u);
}

TEST_F(ActorFactoryTest, GivingBackAnIdThatIsNotLiveDoesNothing)
{
    Monster* slime = Await(Manager().SpawnMonster<Monster>(1001, {}));
    ASSERT_NE(slime, nullptr);
    const std::uint32_t id = slime->WorldID();
    // The first call returns the slime, the second repeats an id that is no longer live, and the
    // third uses one that was never given out. The count must stay 1: an object pooled twice could
    // be handed to two spawns at once.
    Manager().RegisterActorPool(id);
    Manager().RegisterActorPool(id);
    Manager().RegisterActorPool(12345);
    EXPECT_EQ(Manager().Factory().PoolCount(eCharacterType::Enemy, slime->SpawnHashCode), 1u);
}

TEST_F(ActorFactoryTest, EveryShippedActorTemplateHasItsClassAndEveryAnchor)
{
    struct Case
    {
        eCharacterType type;
        std::int64_t index;
    };
    std::vector<Case> cases;
    for (const auto& [index, row] : DataManager::Get<CharacterTable>().GetDataDic())
        cases.push_back({eCharacterType::Main, index});
    for (const auto& [index, row] : DataManager::Get<PartnerTable>().GetPartnerDic())
        cases.push_back({eCharacterType::Partner, index});
    for (const auto& [index, row] : DataManager::Get<MonsterTable>().GetDataDic())
        cases.push_back({eCharacterType::Enemy, index});
    for (const Case& c : cases)
    {
        // The factory is called directly because the actor type is known only at run time here,
        // whereas the manager's spawn calls used above fix it by their name.
        auto handle = Manager().Factory().SpawnActor<Actor>(c.type, c.index, {});
        Actor* actor = Await(handle);
        ASSERT_NE(actor, nullptr) << c.index;
        // The loop includes DamageTextPivot and stops there, so an anchor added after it in the
        // enum is not covered until this bound moves.
        for (int target = 0; target <= static_cast<int>(eAttachmentTarget::DamageTextPivot); ++target)
            EXPECT_NE(actor->Attachment().GetAttachmentElement(static_cast<eAttachmentTarget>(target)),
                      nullptr)
                << c.index << " anchor " << target;
        EXPECT_NE(actor->GetAnimator(), nullptr) << c.index;
        EXPECT_NE(actor->SkinComponent().MeshRenderer(), nullptr) << c.index;
        EXPECT_EQ(actor->gameObject().layer(), 8) << c.index;
        actor->Clean(0.0f);
    }
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(problems.empty()) << problems.front();
}

} // namespace
} // namespace battle_test
