/*
 * Runs the start-up chain of AddressablesSystem against a small content folder on disk and checks
 * the states it passes, the progress it reports and what its caches hold afterwards. The fixture
 * writes the files and a catalogue with their hashes; Start opens a LocalContentDelivery on them,
 * attaches it and initializes the loader, and RunUntilLoaded steps frames until IsLoad is set.
 * Most tests change one thing before Start, such as a newer remote catalogue, injected check
 * failures or a shipped file edited after its hash was taken. The loader's two events fill
 * `states` and `progress`, which the tests compare with the expected path.
 */
#include "core/AddressablesSystem.h"
#include "engine/Behaviour.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/MainThreadDispatcher.h"
#include "engine/Resources.h"
#include "engine/TemplateLibrary.h"
#include "engine/ui/Sprite.h"
#include "services/local/LocalContentDelivery.h"
#include "support/EngineFixture.h"
#include "support/PngHeader.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace
{

using eState = AddressablesSystem::eState;
using services::LocalContentDelivery;

// Adds nothing to Behaviour; it gives Initialize a component on a live game object.
class Host : public engine::Behaviour
{
};

// A tiny content folder: two icons, a sprite, a template among the icons, an effect and a figure.
class ContentStartupTest : public testing_support::EngineFixture
{
protected:
    // The order matters: the catalogue is written after its last entry is added, and the static
    // template and sprite stores are cleared so that nothing loaded by an earlier test can answer
    // for this folder.
    ContentStartupTest() : previousRoot_(engine::Resources::Root())
    {
        engine::ComponentRegistry::RegisterEngineComponents();
        engine::MainThreadDispatcher::Shared().Clear();
        // The icon bytes are plain text, not a picture, as the tests check only the cached path of
        // an icon. The sprite below gets a real PNG header because its size is read back.
        Add("Icons/a.png", "a", {"default", "Icons"}, "sprite");
        Add("Icons/b.png", "b", {"default", "Icons"}, "sprite");
        Add("Icons/Frame.json", R"({"name":"Frame","components":[]})", {"default", "Icons"}, "template");
        Add("Sprite/s.png", testing_support::PngHeader(12, 34), {"default", "Sprites"}, "sprite");
        Add("Templates/Effect/Spark.json", R"({"name":"Spark","components":[]})", {"default"}, "template");
        // Add uses the file path as the address, but this template is asked for as Effect/Spark.
        catalog.entries.back().address = "Effect/Spark";
        const std::string figure = R"({"name":"Kestra","components":[]})";
        const auto path = content.Write("Templates/Actor/Hero/Hero_Kestra.json", figure);
        // The loader is asked for Spine/UI/Kestra, while the address has Actor/ in front and
        // .prefab behind and the file is named differently again, so this entry is built by hand.
        catalog.entries.push_back({"Actor/Spine/UI/Kestra.prefab",
                                   "Templates/Actor/Hero/Hero_Kestra.json",
                                   "template",
                                   {"default"},
                                   *LocalContentDelivery::HashOfFile(path)});
        catalog.version = 1;
        content.Write(LocalContentDelivery::kCatalogFile, catalog.ToText());
        engine::Resources::SetRoot(content.Path());
        engine::TemplateLibrary::Clear();
        engine::ui::Sprite::Clear();
        host = &engine::GameObject::Create("Data").AddComponent<Host>();
        loader.OnStateChange += [this](eState state) { states.push_back(state); };
        // Each count is filed under the state the loader is in when it reports, so a count raised
        // before its state is set would land in the wrong list and fail the comparison.
        loader.OnStateValueChange +=
            [this](int done, int total) { progress[loader.State()].emplace_back(done, total); };
    }
    ~ContentStartupTest() override
    {
        loader.Clear();
        engine::TemplateLibrary::Clear();
        engine::ui::Sprite::Clear();
        engine::Resources::SetRoot(previousRoot_);
    }

    // Writes the file first and hashes it from disk, so the entry matches its bytes until a test
    // changes one of them.
    void Add(const std::string& file, const std::string& bytes, std::vector<std::string> labels,
             const std::string& type)
    {
        const auto path = content.Write(file, bytes);
        catalog.entries.push_back(
            {file, file, type, std::move(labels), *LocalContentDelivery::HashOfFile(path)});
    }
    // The delivery is attached before Initialize, since a chain started without one goes on with
    // no content service. A failed ASSERT leaves only this helper, not the calling test; the
    // loader is then never initialized and the test stops at its own IsLoad check.
    void Start(services::EngagementConfig::Content settings = {})
    {
        std::string error;
        delivery = LocalContentDelivery::Open(content.Path(), cache.Path(), settings, error);
        ASSERT_TRUE(delivery) << error;
        loader.AttachContent(delivery.get());
        loader.Initialize(*host, {"Spine/UI/Kestra"}, {3, 2.0});
    }
    // Gives up quietly after maxFrames, so each caller asserts IsLoad itself.
    void RunUntilLoaded(int maxFrames = 2000)
    {
        for (int i = 0; i < maxFrames && !loader.IsLoad; ++i)
            Frames(1);
    }

    // Members are destroyed in reverse order: the loader, which was handed a raw pointer to the
    // delivery, goes before it, and the delivery goes before the two folders it was opened on.
    testing_support::TempDir content{"content"};
    testing_support::TempDir cache{"cache"};
    services::ContentCatalog catalog;
    std::unique_ptr<LocalContentDelivery> delivery;
    AddressablesSystem loader;
    Host* host = nullptr;
    std::vector<eState> states;
    std::map<eState, std::vector<std::pair<int, int>>> progress;

private:
    std::filesystem::path previousRoot_;
};

// Without a content service the chain goes on with the templates as shipped, says so, and runs
// once: a later call finds it loaded.
TEST_F(ContentStartupTest, WithoutAContentServiceTheChainEndsAndRunsOnce)
{
    // Initialize is called directly, not through Start, so no delivery is attached. The icon and
    // sprite steps are then missing from the states.
    loader.Initialize(*host, {"Spine/UI/Kestra"}, {3, 2.0});
    RunUntilLoaded();
    ASSERT_TRUE(loader.IsLoad);
    EXPECT_EQ(states,
              (std::vector{eState::FindPatch, eState::LoadMemory, eState::LoadMemory, eState::SpineGUI}));
    EXPECT_NE(loader.Notice().find("no content service"), std::string::npos) << loader.Notice();
    loader.Initialize(*host, {"Spine/UI/Kestra"}, {3, 2.0});
    Frames(10);
    EXPECT_TRUE(loader.IsLoad);
    // Still the four states of the first run: the second Initialize raised no event.
    EXPECT_EQ(states.size(), 4u);
}

TEST_F(ContentStartupTest, WithNothingNewTheChainGoesThroughEveryPreloadWithItsProgress)
{
    Start();
    RunUntilLoaded();
    ASSERT_TRUE(loader.IsLoad);
    // The check and the memory load each mark LoadMemory; no download step.
    EXPECT_EQ(states, (std::vector{eState::FindPatch, eState::LoadMemory, eState::LoadMemory,
                                   eState::IconMemory, eState::SpriteMemory, eState::SpineGUI}));
    // Three locations of which two are sprites: total 3, done 3, two in the map.
    EXPECT_EQ(progress[eState::IconMemory],
              (std::vector<std::pair<int, int>>{{0, 0}, {0, 3}, {1, 3}, {2, 3}, {3, 3}}));
    // Only s.png carries the Sprites label, so the total is 1. Both steps report (0, 0) first, and
    // SpineGUI counts the single name passed to Initialize.
    EXPECT_EQ(progress[eState::SpriteMemory], (std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {1, 1}}));
    EXPECT_EQ(progress[eState::SpineGUI], (std::vector<std::pair<int, int>>{{0, 0}, {1, 1}}));
    // The caches hold the picture paths that the sprite loader reads.
    ASSERT_NE(AddressablesSystem::GetIcon("Icons/a.png"), nullptr);
    // The key keeps its extension and the cached path drops it: Icons/a.png gives Icons/a.
    EXPECT_EQ(*AddressablesSystem::GetIcon("Icons/a.png"), "Icons/a");
    EXPECT_EQ(AddressablesSystem::GetIcon("Icons/Frame.json"), nullptr);
    ASSERT_NE(AddressablesSystem::GetSprite("Sprite/s.png"), nullptr);
    const engine::ui::Sprite* sprite =
        engine::ui::Sprite::Find(*AddressablesSystem::GetSprite("Sprite/s.png"));
    ASSERT_NE(sprite, nullptr) << *AddressablesSystem::GetSprite("Sprite/s.png");
    EXPECT_EQ(sprite->size, (engine::Vector2{12, 34}));
    ASSERT_NE(AddressablesSystem::GetSpineGraphic("Spine/UI/Kestra"), nullptr);
    EXPECT_EQ(AddressablesSystem::GetSpineGraphic("Spine/UI/Kestra")->name(), "Kestra");
    EXPECT_TRUE(loader.Notice().empty()) << loader.Notice();
}

TEST_F(ContentStartupTest, AnUpdateGoesThroughTheDownloadSteps)
{
    testing_support::TempDir remote{"remote"};
    remote.Write("Icons/a.png", "new a");
    services::ContentCatalog newer = catalog;
    newer.version = 2;
    // Entry 0 is Icons/a.png, the first one added in the fixture. Only its hash differs from the
    // shipped catalogue, so the remote folder needs no other content file.
    newer.entries[0].sha256 = *LocalContentDelivery::HashOfFile(remote.Path() / "Icons/a.png");
    remote.Write("catalog.json", newer.ToText());
    services::EngagementConfig::Content settings;
    settings.remoteFolder = remote.Path();
    Start(settings);
    RunUntilLoaded();
    ASSERT_TRUE(loader.IsLoad);
    EXPECT_EQ(states,
              (std::vector{eState::FindPatch, eState::FoundSize, eState::FoundSize, eState::Downloading,
                           eState::LoadMemory, eState::IconMemory, eState::SpriteMemory, eState::SpineGUI}));
    // One changed file makes a total of 1; the five unchanged entries are not counted.
    EXPECT_EQ(progress[eState::Downloading], (std::vector<std::pair<int, int>>{{0, 0}, {1, 1}}));
    ASSERT_NE(AddressablesSystem::GetIcon("Icons/a.png"), nullptr);
    EXPECT_EQ(*AddressablesSystem::GetIcon("Icons/a.png"), "Icons/a");
}

// A failed check is not a finished one: it is tried again, then the start goes on with what it has
// and says so; a service that never answers ends the wait after the time-out.
TEST_F(ContentStartupTest, AFailedOrSilentCatalogueCheckIsRetriedThenTheStartGoesOnAndSaysSo)
{
    // Two failed checks are made good by a later try and leave no notice; five use up the tries,
    // and a check that never answers runs into the time-out, so both of these leave one.
    struct Case
    {
        int failChecks;
        bool noAnswer;
        bool notice;
    };
    for (const Case c : {Case{2, false, false}, Case{5, false, true}, Case{0, true, true}})
    {
        // Without Clear the next Initialize would find the chain loaded and do nothing. It also
        // comes before Start replaces the delivery that the loader was given.
        loader.Clear();
        states.clear();
        services::EngagementConfig::Content settings;
        settings.failChecks = c.failChecks;
        settings.checkNoAnswer = c.noAnswer;
        Start(settings);
        // 720 frames, 12 s at 60 per second, must cover every retry and time-out of a case.
        RunUntilLoaded(3 * 60 * 4);
        ASSERT_TRUE(loader.IsLoad) << c.failChecks;
        // LoadMemory straight after FindPatch means that no download step was entered. at() throws
        // if the chain stopped at its first state.
        EXPECT_EQ(states.at(1), eState::LoadMemory);
        EXPECT_EQ(!loader.Notice().empty(), c.notice) << loader.Notice();
        EXPECT_NE(AddressablesSystem::GetIcon("Icons/a.png"), nullptr) << "the content already here is used";
    }
}

} // namespace

// Downloaded templates are used once their hash checks out; one whose bytes do not match is
// refused and the shipped one stays in use.
TEST_F(ContentStartupTest, ADownloadedTemplateIsUsedAndABadOneKeepsTheShippedTemplate)
{
    // The remote holds new bytes for both templates, but the newer catalogue gives the true hash
    // only for the figure. The "Redrawn" names tell afterwards which version was loaded.
    testing_support::TempDir remote{"remote"};
    const auto figure =
        remote.Write("Templates/Actor/Hero/Hero_Kestra.json", R"({"name":"KestraRedrawn","components":[]})");
    remote.Write("Templates/Effect/Spark.json", R"({"name":"SparkRedrawn","components":[]})");
    services::ContentCatalog newer = catalog;
    newer.version = 2;
    for (auto& entry : newer.entries)
    {
        if (entry.address == "Actor/Spine/UI/Kestra.prefab")
            entry.sha256 = *LocalContentDelivery::HashOfFile(figure);
        if (entry.address == "Effect/Spark")
            entry.sha256 = std::string(64, 'a'); // not what the remote holds
    }
    remote.Write("catalog.json", newer.ToText());
    services::EngagementConfig::Content settings;
    settings.remoteFolder = remote.Path();
    Start(settings);
    RunUntilLoaded();
    ASSERT_TRUE(loader.IsLoad);
    ASSERT_NE(AddressablesSystem::GetSpineGraphic("Spine/UI/Kestra"), nullptr);
    EXPECT_EQ(AddressablesSystem::GetSpineGraphic("Spine/UI/Kestra")->name(), "KestraRedrawn");
    EXPECT_NE(loader.Notice().find("Templates/Effect/Spark.json: the downloaded bytes do not match"),
              std::string::npos)
        << loader.Notice();

    // The load is asynchronous: the handle comes back with its operation set, and one frame is
    // stepped before the template is instantiated.
    auto spark = loader.LoadStreamingAsset<engine::GameObject>("Effect/Spark");
    ASSERT_TRUE(spark->AsyncOperation);
    Frames(1);
    engine::GameObject* made = loader.InstantiateAsset("Effect/Spark", nullptr);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->name(), "Spark") << "the shipped template, as the refused download left it";
}

// A shipped template that no longer matches the catalogue (a stale catalogue) is left out, and
// the start says which, before anything asks for it.
TEST_F(ContentStartupTest, AShippedTemplateThatNoLongerMatchesIsNamedAtTheStart)
{
    // The catalogue on disk already holds the hash of the old bytes, so this later write makes the
    // entry stale.
    content.Write("Templates/Effect/Spark.json", R"({"name":"SparkEdited","components":[]})");
    Start();
    RunUntilLoaded();
    ASSERT_TRUE(loader.IsLoad);
    EXPECT_NE(
        loader.Notice().find(
            "1 file does not match the content catalogue and is left out (Templates/Effect/Spark.json)"),
        std::string::npos)
        << loader.Notice();
    auto spark = loader.LoadStreamingAsset<engine::GameObject>("Effect/Spark");
    Frames(1);
    // Unlike a refused download, which leaves a matching shipped file to use, a shipped file that
    // fails its own hash has nothing behind it, so the address stays uncached even after a load
    // was asked for.
    EXPECT_FALSE(loader.IsCached("Effect/Spark"));
    EXPECT_NE(AddressablesSystem::GetIcon("Icons/a.png"), nullptr) << "what verifies is used";
}
