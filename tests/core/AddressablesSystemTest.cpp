/*
 * Loads templates, icons and sprites from a fixture folder through AddressablesSystem and checks
 * when a result becomes available and what a failed request leaves behind. A first request returns
 * a handle with a pending operation; a later frame puts the template in the cache, from which
 * further requests and InstantiateAsset are served at once. The fixture redirects the resource
 * root and the log sink, which outlive a test, and puts both back when the test ends.
 */
#include "core/AddressablesSystem.h"

#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/MainThreadDispatcher.h"
#include "engine/Resources.h"
#include "engine/SpriteRenderer.h"
#include "engine/TemplateLibrary.h"
#include "support/EngineFixture.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

class AddressablesSystemTest : public testing_support::EngineFixture
{
protected:
    // The old root must be read here, before the body replaces it, or the destructor would have
    // nothing to restore.
    AddressablesSystemTest() : previousRoot_(engine::Resources::Root())
    {
        engine::ComponentRegistry::RegisterEngineComponents();
        engine::Resources::SetRoot(std::filesystem::path(IDLERPG_TEST_FIXTURES) / "core" / "Addressables");
        engine::TemplateLibrary::Clear();
        engine::MainThreadDispatcher::Shared().Clear();
        // The sink writes into this fixture's `errors`, so it must not stay installed once the
        // fixture is gone. It keeps errors only; other levels are dropped.
        previousSink_ = engine::Log::SetSink(
            [this](engine::Log::Level level, std::string_view message)
            {
                if (level == engine::Log::Level::Error)
                    errors.emplace_back(message);
            });
    }
    ~AddressablesSystemTest() override
    {
        loader.Clear();
        engine::TemplateLibrary::Clear();
        engine::Resources::SetRoot(previousRoot_);
        engine::Log::SetSink(std::move(previousSink_));
    }

    AddressablesSystem loader;
    std::vector<std::string> errors;

private:
    std::filesystem::path previousRoot_;
    engine::Log::Sink previousSink_;
};

TEST_F(AddressablesSystemTest, AFirstRequestLoadsOnALaterFrameAndLaterRequestsCompleteAtOnce)
{
    auto first = loader.LoadStreamingAsset<engine::SpriteRenderer>("Props/Crate");
    ASSERT_TRUE(first->AsyncOperation);
    // A pending handle holds no object yet. The caller has to wait for the operation and then look
    // in the cache.
    EXPECT_FALSE(first->IsValid());
    bool completed = false;
    first->AsyncOperation->OnCompleted([&](engine::AsyncOperation&) { completed = true; });
    EXPECT_FALSE(completed); // never inside the request
    Frames(1);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(first->IsValid()); // the requester fills a pending handle
    EXPECT_TRUE(loader.IsCached("Props/Crate"));

    auto second = loader.LoadStreamingAsset<engine::SpriteRenderer>("Props/Crate");
    // A cached template comes back with no operation at all, so a caller must test AsyncOperation
    // before it subscribes to it.
    EXPECT_FALSE(second->AsyncOperation);
    ASSERT_TRUE(second->IsValid());
    // The kept template is hidden; instances are made from it.
    EXPECT_FALSE(second->GetInstance()->gameObject().activeInHierarchy());
    engine::GameObject* made = loader.InstantiateAsset("Props/Crate", nullptr);
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->activeInHierarchy());
    // The instance is named after the last part of the address, without the folder.
    EXPECT_EQ(made->name(), "Crate");
    // The instance has its own component, so changing it leaves the template alone.
    EXPECT_NE(made->GetComponent<engine::SpriteRenderer>(), second->GetInstance());
}

TEST_F(AddressablesSystemTest, ABrokenOrMissingTemplateCompletesWithNothingCachedAndSaysWhy)
{
    for (const std::string address : {"Broken", "Props/Nothing"})
    {
        auto handle = loader.LoadStreamingAsset<engine::GameObject>(address);
        Frames(1);
        // A failed load still completes, so code that waits for it goes on. Failure shows only in
        // the cache, which is why the address is checked there.
        EXPECT_TRUE(handle->AsyncOperation->isDone()) << address;
        EXPECT_FALSE(loader.IsCached(address)) << address;
        EXPECT_EQ(loader.InstantiateAsset(address, nullptr), nullptr) << address;
    }
    // Guards back(), which is undefined on an empty vector. The last message belongs to the last
    // address of the loop.
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.back().find("Props/Nothing"), std::string::npos);
}

// Unlike the handle of a single template, the list handle is filled by the load itself: empty at
// the request, complete one frame later.
TEST_F(AddressablesSystemTest, ALabelLoadsEveryTemplateOfItsFolderOnce)
{
    auto props = loader.LoadStreamingAseetList<engine::GameObject>("Props");
    ASSERT_NE(props, nullptr);
    EXPECT_TRUE(props->LoadActor.empty());
    Frames(1);
    ASSERT_EQ(props->LoadActor.size(), 2u);
    EXPECT_EQ(props->LoadActor[0]->name(), "Barrel");
    EXPECT_EQ(props->LoadActor[1]->name(), "Crate");
    EXPECT_TRUE(loader.IsCached("Props/Barrel"));
    // A label that was already loaded gives null rather than a second list, so callers must allow
    // for null here.
    EXPECT_EQ(loader.LoadStreamingAseetList<engine::GameObject>("Props"), nullptr);
}

TEST_F(AddressablesSystemTest, IconsAndSpritesComeOnlyFromTheirCaches)
{
    EXPECT_EQ(AddressablesSystem::GetIcon("Icons/Gold.png"), nullptr);
    loader.AddIcon("Icons/Gold.png");
    loader.AddSprite("Sprite/Portrait/Kestra.png");
    // Stops the test before the next check dereferences the pointer. The key keeps its extension,
    // while the stored text loses it: \"Icons/Gold.png\" leads to \"Icons/Gold\".
    ASSERT_NE(AddressablesSystem::GetIcon("Icons/Gold.png"), nullptr);
    EXPECT_EQ(*AddressablesSystem::GetIcon("Icons/Gold.png"), "Icons/Gold")
        << "the picture the sprite loader reads";
    // Icons and sprites are separate caches: a key added to one is not found in the other.
    EXPECT_EQ(AddressablesSystem::GetSprite("Icons/Gold.png"), nullptr);
    EXPECT_NE(AddressablesSystem::GetSprite("Sprite/Portrait/Kestra.png"), nullptr);
}

TEST_F(AddressablesSystemTest, TheLoadingStepIsKeptAndAnnounced)
{
    std::vector<AddressablesSystem::eState> seen;
    loader.OnStateChange += [&](AddressablesSystem::eState state) { seen.push_back(state); };
    loader.State(AddressablesSystem::eState::Effect);
    loader.State(AddressablesSystem::eState::Background);
    EXPECT_EQ(loader.State(), AddressablesSystem::eState::Background);
    // Both settings were announced, in order, and subscribing alone announced nothing.
    EXPECT_EQ(seen,
              (std::vector{AddressablesSystem::eState::Effect, AddressablesSystem::eState::Background}));
}

} // namespace
