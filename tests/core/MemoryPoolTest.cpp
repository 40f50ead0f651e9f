/*
 * Checks a first-in, first-out pool of engine components and a load handle, both of which hold
 * references to objects that may be destroyed elsewhere. The tests destroy objects behind the back
 * of the pool and the handle, then check that dead references are noticed.
 */
#include "core/MemoryPool.h"

#include "core/StreamingLoadConstructure.h"
#include "engine/Behaviour.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace
{

struct Pooled : engine::Behaviour
{
};

using MemoryPoolTest = testing_support::EngineFixture;

TEST_F(MemoryPoolTest, HandsItemsBackFirstInFirstOut)
{
    MemoryPool<engine::Ref<Pooled>> pool(20);
    EXPECT_FALSE(pool.GetItem()) << "an empty pool gives the empty value";
    auto& a = engine::GameObject::Create("a").AddComponent<Pooled>();
    auto& b = engine::GameObject::Create("b").AddComponent<Pooled>();
    pool.Register(&a);
    pool.Register(&b);
    EXPECT_EQ(pool.GetItem().Get(), &a);
    EXPECT_EQ(pool.GetItem().Get(), &b);
    EXPECT_FALSE(pool.GetItem());
}

TEST_F(MemoryPoolTest, ClearDestroysOnlyLiveItems)
{
    MemoryPool<engine::Ref<Pooled>> pool(2);
    auto& dead = engine::GameObject::Create("dead").AddComponent<Pooled>();
    auto& live = engine::GameObject::Create("live").AddComponent<Pooled>();
    // This reference is taken before Clear and turns false once the object is destroyed, so it can
    // be tested afterwards without touching the dead component.
    engine::Ref<engine::GameObject> liveObject = &live.gameObject();
    pool.Register(&dead);
    pool.Register(&live);
    // The pool still holds an entry for this component, so Clear meets a dead reference first and
    // must pass over it and go on to the live one.
    engine::GameObject::DestroyImmediate(&dead.gameObject());
    pool.Clear();
    EXPECT_FALSE(liveObject);
    EXPECT_EQ(pool.Count(), 0u);
}

TEST_F(MemoryPoolTest, LoadHandleIsInvalidOnceItsObjectIsDestroyed)
{
    StreamingLoadConstructure<Pooled> handle;
    EXPECT_FALSE(handle.IsValid());
    auto& loaded = engine::GameObject::Create("loaded").AddComponent<Pooled>();
    handle.LoadActor = &loaded;
    EXPECT_TRUE(handle.IsValid());
    EXPECT_EQ(handle.GetInstance(), &loaded);
    engine::GameObject::DestroyImmediate(&loaded.gameObject());
    EXPECT_FALSE(handle.IsValid());
}

} // namespace
