/*
 * Checks two singleton bases: one that lives as a component on an engine object and one that is a
 * plain object. Small subclasses count how often their initialisation hook runs, which shows that
 * repeated access does not initialise again, while a destroyed or reset instance is replaced and
 * initialised afresh.
 */
#include "core/TSingletonMono.h"

#include "core/TSingleton.h"
#include "engine/GameObject.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace
{

class CountingManager : public TSingletonMono<CountingManager>
{
public:
    // Static, so the count carries on when the component is destroyed and replaced; the fixture
    // sets it back to zero for each test.
    static inline int initializations = 0;

protected:
    void OnInitialize() override
    {
        ++initializations;
        // The nested call comes before IsLoad is set below, so the guard against re-entry cannot
        // wait for that assignment.
        Initialize(); // re-entrant call must do nothing
        IsLoad = true;
    }
};

class PlainCounter : public TSingleton<PlainCounter>
{
public:
    // Belongs to the instance, so a new object starts from zero and a count of 1 after Reset shows
    // a fresh one.
    int initializations = 0;

protected:
    void OnInitialize() override { ++initializations; }
};

class TSingletonMonoTest : public testing_support::EngineFixture
{
protected:
    TSingletonMonoTest() { CountingManager::initializations = 0; }
};

TEST_F(TSingletonMonoTest, OneInstanceInitialisedOnceOnAnObjectNamedAfterTheClass)
{
    CountingManager& a = CountingManager::Instance();
    CountingManager& b = CountingManager::Instance();
    EXPECT_EQ(&a, &b);
    a.Initialize();
    EXPECT_EQ(CountingManager::initializations, 1);
    EXPECT_TRUE(a.IsLoad);
    EXPECT_EQ(a.gameObject().name(), "CountingManager");
    // Objects in this scene are kept when another scene is loaded, so the manager survives scene
    // changes.
    EXPECT_EQ(a.gameObject().scene(), &engine().dontDestroyOnLoadScene());
}

TEST_F(TSingletonMonoTest, ADestroyedInstanceIsReplacedAndInitialisedAgain)
{
    CountingManager& first = CountingManager::Instance();
    engine::GameObject::DestroyImmediate(&first.gameObject());
    CountingManager& second = CountingManager::Instance();
    EXPECT_EQ(CountingManager::initializations, 2);
    EXPECT_TRUE(second.gameObject().activeInHierarchy());
}

TEST(TSingleton, CreatedOnceAndResettable)
{
    // The plain singleton is static state outside the engine fixture, so the test clears it before
    // relying on it.
    PlainCounter::Reset();
    EXPECT_FALSE(PlainCounter::IsLoad);
    PlainCounter::Initialize();
    PlainCounter::Initialize();
    EXPECT_TRUE(PlainCounter::IsLoad);
    EXPECT_EQ(PlainCounter::Instance().initializations, 1);
    PlainCounter::Reset();
    EXPECT_EQ(PlainCounter::Instance().initializations, 1) << "a fresh instance after Reset";
}

} // namespace
