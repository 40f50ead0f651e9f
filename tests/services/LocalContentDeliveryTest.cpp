/*
 * Runs a content delivery over temporary folders: the content shipped with the game, a second
 * folder playing the server, and a cache. Files are added first and the catalogue is written after
 * them, so that it lists them. Checks, updates and downloads answer through the shared main-thread
 * queue, so a test drains it before it looks at a result, while ResolveNow answers at once.
 */
#include "services/local/LocalContentDelivery.h"

#include "engine/MainThreadDispatcher.h"
#include "support/TempDir.h"

#include <fstream>
#include <gtest/gtest.h>

namespace
{

using services::ContentCatalog;
using services::ContentDelivery;
using services::LocalContentDelivery;

// A content folder with a catalogue of the files written so far.
struct Content
{
    testing_support::TempDir dir{"content"};
    ContentCatalog catalog;

    // The file name doubles as the address, and the hash is taken from the bytes just written. A
    // later dir.Write to the same file leaves the entry with the old hash.
    void Add(const std::string& file, const std::string& bytes, std::vector<std::string> labels,
             const std::string& type = "sprite")
    {
        const auto path = dir.Write(file, bytes);
        catalog.entries.push_back(
            {file, file, type, std::move(labels), *LocalContentDelivery::HashOfFile(path)});
    }
    // Writes the entries as they stand now; a change to the catalogue after this call does not
    // reach the disk.
    void WriteCatalog(int version, const std::string& file = LocalContentDelivery::kCatalogFile)
    {
        catalog.version = version;
        dir.Write(file, catalog.ToText());
    }
};

class LocalContentDeliveryTest : public ::testing::Test
{
protected:
    // The queue is shared by the whole process, and a callback left over from another test could
    // refer to locals that are gone.
    LocalContentDeliveryTest() { engine::MainThreadDispatcher::Shared().Clear(); }
    ~LocalContentDeliveryTest() override { engine::MainThreadDispatcher::Shared().Clear(); }

    // Each call uses the same cache folder, so a second delivery finds what the first one stored
    // there.
    std::unique_ptr<LocalContentDelivery> Open(services::EngagementConfig::Content settings = {})
    {
        std::string error;
        auto delivery = LocalContentDelivery::Open(shipped.dir.Path(), cache.Path(), settings, error);
        EXPECT_TRUE(delivery) << error;
        return delivery;
    }
    static void DrainAll()
    {
        // A callback may queue another one, so draining goes on until a pass reports zero.
        while (engine::MainThreadDispatcher::Shared().Drain() > 0)
        {
        }
    }

    Content shipped;
    Content remote;
    testing_support::TempDir cache{"cache"};
};

TEST_F(LocalContentDeliveryTest, AnUpdateWithOneBadHashRefusesThatFileAndKeepsItsOldContent)
{
    shipped.Add("Icons/a.png", "old a", {"default", "Icons"});
    shipped.Add("Icons/b.png", "old b", {"default", "Icons"});
    shipped.WriteCatalog(1);
    remote.Add("Icons/a.png", "new a", {"default", "Icons"});
    remote.Add("Icons/b.png", "new b", {"default", "Icons"});
    remote.Add("Icons/c.png", "new c", {"default", "Icons"});
    // Add appends, so index 1 is b. The hash has to change before WriteCatalog puts it on disk.
    remote.catalog.entries[1].sha256 = std::string(64, '0'); // b's bytes do not match what the server lists
    remote.WriteCatalog(2, "catalog.json");
    services::EngagementConfig::Content settings;
    settings.remoteFolder = remote.dir.Path();
    auto delivery = Open(settings);

    std::vector<std::string> updated;
    bool answered = false;
    delivery->CheckForCatalogUpdates(
        [&](ContentDelivery::Result result, std::vector<std::string> names)
        {
            EXPECT_TRUE(result.ok) << result.error;
            updated = names;
            answered = true;
        });
    EXPECT_FALSE(answered) << "never inside the call";
    DrainAll();
    ASSERT_EQ(updated.size(), 1u);
    delivery->UpdateCatalogs(updated, [](ContentDelivery::Result result) { EXPECT_TRUE(result.ok); });
    DrainAll();
    std::vector<std::pair<int, int>> progress;
    ContentDelivery::Result downloaded;
    delivery->DownloadDependencies(
        "default", [&](int done, int total) { progress.emplace_back(done, total); },
        [&](ContentDelivery::Result result) { downloaded = result; });
    DrainAll();

    // All three remote entries carry the label, hence the total of 3. The refused b still counts
    // as done, so progress reaches 3 of 3 although the download as a whole fails.
    EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{1, 3}, {2, 3}, {3, 3}}));
    EXPECT_FALSE(downloaded.ok) << "a refused file is no success";
    EXPECT_NE(downloaded.error.find("Icons/b.png"), std::string::npos) << downloaded.error;
    EXPECT_EQ(delivery->CatalogVersion(), 2);
    auto bytes = [](const ContentDelivery::Asset& asset)
    {
        std::ifstream in(asset.path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    EXPECT_EQ(bytes(delivery->ResolveNow("Icons/a.png")), "new a");
    EXPECT_EQ(bytes(delivery->ResolveNow("Icons/b.png")), "old b") << "the old content is kept";
    EXPECT_EQ(bytes(delivery->ResolveNow("Icons/c.png")), "new c");

    // The next start uses the cached catalogue and finds nothing newer.
    auto again = Open(settings);
    // The shipped catalogue is still version 1 and nothing was checked or downloaded through this
    // delivery, so the 2 can only come from the cache folder.
    EXPECT_EQ(again->CatalogVersion(), 2);
    EXPECT_EQ(bytes(again->ResolveNow("Icons/a.png")), "new a");
}

TEST_F(LocalContentDeliveryTest, AddressesOrFilesThatLeaveTheContentFolderAreRefused)
{
    shipped.Add("Icons/a.png", "a", {"Icons"});
    shipped.WriteCatalog(1);
    auto delivery = Open();
    // The last address would reach the listed a.png on a POSIX file system, which ignores the
    // doubled slash, but it is refused like the ones that climb out or start at a root.
    for (const std::string address :
         {"../secret.png", "/etc/passwd", "Icons/../../x", "C:/x", "Icons//a.png"})
    {
        const auto asset = delivery->ResolveNow(address);
        EXPECT_FALSE(asset.result.ok) << address;
    }
    // A catalogue entry pointing outside is an error of the whole catalogue, naming the entry.
    std::string error;
    // The hash has the 64 digits of a SHA-256 in hex, which leaves the file path as the reason for
    // the refusal.
    const std::string text =
        R"({"version":1,"entries":[{"address":"x","file":"../../etc/passwd","type":"sprite",)"
        R"("labels":[],"sha256":")" +
        std::string(64, 'a') + "\"}]}";
    EXPECT_FALSE(ContentCatalog::Parse(text, "remote/catalog.json", error));
    EXPECT_NE(error.find("remote/catalog.json: entry 0"), std::string::npos) << error;
}

TEST_F(LocalContentDeliveryTest, AShippedFileWhoseBytesChangedIsRefused)
{
    shipped.Add("Sprite/s.png", "picture", {"Sprites"});
    shipped.WriteCatalog(1);
    // Written past Add, so the catalogue keeps the hash of "picture". Opening still succeeds; the
    // mismatch shows when the file is resolved.
    shipped.dir.Write("Sprite/s.png", "tampered");
    auto delivery = Open();
    const auto asset = delivery->ResolveNow("Sprite/s.png");
    EXPECT_FALSE(asset.result.ok);
    EXPECT_NE(asset.result.error.find("hash"), std::string::npos) << asset.result.error;
}

} // namespace
