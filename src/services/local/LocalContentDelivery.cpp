/*
 * Serves content by address, checking a file's SHA-256 against the catalogue in use before handing
 * it out. An update runs in order: CheckForCatalogUpdates compares versions, UpdateCatalogs loads
 * the remote catalogue into pending_, and DownloadDependencies fetches the files not yet held and
 * lets Finish turn pending_ into active_. Lookups search active_ alone, so entries of the pending
 * catalogue are not found before Finish. Answers to callbacks are posted for later, while the
 * methods ending in Now return theirs directly.
 */
#include "services/local/LocalContentDelivery.h"

#include "engine/BoundedFile.h"
#include "engine/FileReplacement.h"
#include "engine/Log.h"
#include "engine/MainThreadDispatcher.h"
#include "engine/Resources.h"
#include "services/local/PostLater.h"

#include <array>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nettle/sha2.h>
#include <set>

namespace services
{

namespace
{
namespace fs = std::filesystem;

constexpr const char* kFilesFolder = "files";

} // namespace

std::unique_ptr<LocalContentDelivery> LocalContentDelivery::Open(fs::path contentRoot, fs::path cacheFolder,
                                                                 EngagementConfig::Content settings,
                                                                 std::string& error)
{
    auto shipped = ContentCatalog::Load((contentRoot / kCatalogFile).string(), error);
    if (!shipped)
        return nullptr;
    // The constructor is private, which std::make_unique cannot reach, hence the plain new.
    return std::unique_ptr<LocalContentDelivery>(new LocalContentDelivery(
        std::move(contentRoot), std::move(cacheFolder), std::move(settings), std::move(*shipped)));
}

// Starts on the shipped catalogue and moves to the cached one only when that is strictly newer.
// With 5 shipped and 6 cached, 6 is used; once a new install ships 7, the old cache at 6 is passed
// over.
LocalContentDelivery::LocalContentDelivery(fs::path contentRoot, fs::path cacheFolder,
                                           EngagementConfig::Content settings, ContentCatalog shipped)
    : contentRoot_(std::move(contentRoot)), cacheFolder_(std::move(cacheFolder)),
      settings_(std::move(settings)), shipped_(std::move(shipped)), active_(shipped_)
{
    const fs::path cached = cacheFolder_ / "catalog.json";
    std::error_code ec;
    if (!fs::exists(cached, ec))
        return;
    std::string error;
    auto catalog = ContentCatalog::Load(cached.string(), error);
    if (!catalog)
        engine::Log::Warning("content: the cached catalogue is unusable ({}); using the shipped content",
                             error);
    else if (catalog->version > shipped_.version)
        active_ = std::move(*catalog);
}

// Feeds the file to the hash piece by piece, so a large file is never held in memory as a whole. A
// file that cannot be read to its end gives no hash, not the hash of the part that was read.
std::optional<std::string> LocalContentDelivery::HashOfFile(const fs::path& file)
{
    sha256_ctx context;
    sha256_init(&context);
    std::string reason;
    const bool read = engine::BoundedFile::Stream(
        file, engine::Resources::kMaxFileBytes,
        [&](std::string_view piece)
        {
            sha256_update(&context, piece.size(), reinterpret_cast<const std::uint8_t*>(piece.data()));
            return true;
        },
        reason);
    if (!read)
        return std::nullopt;
    std::array<std::uint8_t, SHA256_DIGEST_SIZE> digest;
    sha256_digest(&context, digest.size(), digest.data());
    // Two digits per byte keep leading zeros (10 becomes "0a"), giving 64 characters. The result
    // is compared as text, so a catalogue hash in capitals would not match.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string LocalContentDelivery::HashOf(std::string_view bytes)
{
    sha256_ctx context;
    sha256_init(&context);
    sha256_update(&context, bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data()));
    std::array<std::uint8_t, SHA256_DIGEST_SIZE> digest;
    sha256_digest(&context, digest.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

// Loads the remote catalogue only to compare versions and then drops it; UpdateCatalogs reads it
// again.
void LocalContentDelivery::CheckForCatalogUpdates(std::function<void(Result, std::vector<std::string>)> done)
{
    const int attempt = ++checks_;
    if (settings_.checkNoAnswer)
        return; // the server never answers; the caller's time-out ends the wait
    // The count starts at 1, so with failChecks at 2 the first two checks fail and the third looks
    // at the remote folder.
    if (attempt <= settings_.failChecks)
        return PostLater(std::move(done),
                         Result{false, "the content server did not answer the catalogue check"},
                         std::vector<std::string>{});
    std::vector<std::string> updated;
    Result result;
    std::error_code ec;
    const fs::path remote = settings_.remoteFolder / "catalog.json";
    // No remote folder, or one without a catalogue, counts as a good check with nothing to update.
    if (!settings_.remoteFolder.empty() && fs::exists(remote, ec))
    {
        std::string error;
        if (auto catalog = ContentCatalog::Load(remote.string(), error); !catalog)
            result = Result{false, error};
        else if (catalog->version > active_.version)
            updated.emplace_back(kRemoteCatalog);
    }
    PostLater(std::move(done), std::move(result), std::move(updated));
}

// Only fills pending_; the content in use does not change until a download finishes. An empty list
// succeeds and leaves pending_ alone. A catalogue that fails to load clears pending_, so a
// download started after that has nothing to do.
void LocalContentDelivery::UpdateCatalogs(std::vector<std::string> catalogs, std::function<void(Result)> done)
{
    Result result;
    if (catalogs.size() == 1 && catalogs.front() == kRemoteCatalog)
    {
        std::string error;
        pending_ = ContentCatalog::Load((settings_.remoteFolder / "catalog.json").string(), error);
        if (!pending_)
            result = Result{false, error};
    }
    else if (!catalogs.empty())
        result = Result{false, "unknown catalogue to update"};
    PostLater(std::move(done), std::move(result));
}

// A file with the right name but another hash does not count as held, so content that changed
// between versions is fetched again. A match in either folder is enough.
bool LocalContentDelivery::Holds(const ContentCatalog::Entry& entry) const
{
    for (const fs::path& base : {cacheFolder_ / kFilesFolder, contentRoot_})
        if (const auto hash = HashOfFile(base / entry.file); hash && *hash == entry.sha256)
            return true;
    return false;
}

// Reads the whole file into memory, so the bytes that were hashed are the very bytes written. Both
// refusals before the write leave an earlier cached copy untouched.
bool LocalContentDelivery::Download(const ContentCatalog::Entry& entry, std::string& error) const
{
    const fs::path target = cacheFolder_ / kFilesFolder / entry.file;
    std::string reason;
    const auto bytes = engine::BoundedFile::Read(settings_.remoteFolder / entry.file,
                                                 engine::Resources::kMaxFileBytes, reason);
    if (!bytes)
    {
        error = entry.file + ": cannot be downloaded (" + reason + ")";
        return false;
    }
    if (HashOf(*bytes) != entry.sha256)
    {
        error = entry.file + ": the downloaded bytes do not match the catalogue's hash; refused";
        return false;
    }
    // The error code is not looked at: if the folder could not be made, the write below fails and
    // gives the reason.
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    if (!engine::FileReplacement::Write(target, *bytes, 0644, reason))
    {
        error = entry.file + ": cannot be put in the cache (" + reason + ")";
        return false;
    }
    return true;
}

bool LocalContentDelivery::WriteCacheCatalog(const ContentCatalog& catalog, std::string& error) const
{
    const fs::path file = cacheFolder_ / "catalog.json";
    std::error_code ec;
    fs::create_directories(cacheFolder_, ec);
    std::string reason;
    if (engine::FileReplacement::Write(file, catalog.ToText(), 0644, reason))
        return true;
    error = file.string() + ": cannot be written (" + reason + ")";
    return false;
}

// Expects UpdateCatalogs to have filled pending_. Without it the call succeeds at once, with no
// progress report and no change of catalogue.
void LocalContentDelivery::DownloadDependencies(const std::string& label,
                                                std::function<void(int, int)> progress,
                                                std::function<void(Result)> done)
{
    // One frame per file, so the loading panel moves and the frame loop keeps running.
    struct Job
    {
        LocalContentDelivery* self;
        std::weak_ptr<int> alive;
        std::string label;
        std::function<void(int, int)> progress;
        std::function<void(Result)> done;
        // These point into the entries of pending_, so pending_ must stay as it is until Finish
        // resets it.
        std::vector<const ContentCatalog::Entry*> files;
        std::size_t next = 0;
        std::vector<std::string> refused;
        std::set<std::string> refusedAddresses;

        // Handles one file, then posts itself again; the posted closure holds the job, which keeps
        // it alive between frames. Three files take four steps, the last of which calls Finish and
        // answers.
        void Step(const std::shared_ptr<Job>& job)
        {
            if (alive.expired())
                return; // the service is gone; nobody waits for the answer
            if (next < files.size())
            {
                std::string error;
                // A refused file does not stop the job; its address is noted for Finish and the
                // next file is tried.
                if (!self->Download(*files[next], error))
                {
                    refused.push_back(error);
                    refusedAddresses.insert(files[next]->address);
                }
                // Counted up before the report, so three files report 1, 2 and 3 of 3. Refused
                // files count too, and the progress still reaches its end.
                ++next;
                if (progress)
                    progress(static_cast<int>(next), static_cast<int>(files.size()));
                engine::MainThreadDispatcher::Shared().Post([job] { job->Step(job); });
                return;
            }
            done(self->Finish(refusedAddresses, refused));
        }
    };
    if (!pending_)
        return PostLater(std::move(done), Result{});
    auto job =
        std::make_shared<Job>(Job{this, alive_, label, std::move(progress), std::move(done), {}, 0, {}, {}});
    // With no file left to fetch the job still runs its one last step, because that step is what
    // makes the new catalogue current.
    for (const auto& entry : pending_->entries)
        if (entry.HasLabel(label) && !Holds(entry))
            job->files.push_back(&entry);
    engine::MainThreadDispatcher::Shared().Post([job] { job->Step(job); });
}

// Say the pending catalogue has a, b and c, and b and c are refused: a takes its new entry, b
// keeps its old one, and c, if it was unknown before, is left out. The result carries the pending
// version number.
ContentDelivery::Result LocalContentDelivery::Finish(const std::set<std::string>& refusedAddresses,
                                                     const std::vector<std::string>& refused)
{
    // The new catalogue, except that a refused address keeps the entry it had before (if any).
    ContentCatalog merged;
    merged.version = pending_->version;
    for (const auto& entry : pending_->entries)
    {
        if (!refusedAddresses.contains(entry.address))
            merged.entries.push_back(entry);
        else if (const auto* old = active_.Find(entry.address))
            merged.entries.push_back(*old);
    }
    // Comes after the merge, which reads pending_; from here on the job's file pointers are dead
    // and must not be used.
    pending_.reset();
    Result result;
    std::string error;
    // A failed write is reported, yet the merged catalogue still serves this run. The next start
    // goes by whatever catalogue the disk holds then.
    if (!WriteCacheCatalog(merged, error))
        result = Result{false, error};
    active_ = std::move(merged);
    // One refusal makes the whole result a failure, though the accepted files are in use. The
    // reasons are joined with "; ", a failed catalogue write first.
    for (const std::string& why : refused)
        result = Result{false, result.error.empty() ? why : result.error + "; " + why};
    return result;
}

// Nothing is left to prepare: the constructor has already chosen the catalogue.
void LocalContentDelivery::Initialize(std::function<void(Result)> done)
{
    PostLater(std::move(done), Result{});
}

// Reads the catalogue only and opens no file, so an address found here can still be refused when
// it is resolved.
std::vector<ContentDelivery::Location> LocalContentDelivery::LocateNow(const std::string& label) const
{
    std::vector<Location> found;
    for (const auto& entry : active_.entries)
        if (entry.HasLabel(label))
            found.push_back({entry.address, entry.type});
    return found;
}

// The list is made at the time of the call, so a catalogue change before the answer arrives does
// not show in it.
void LocalContentDelivery::LocateResources(const std::string& label,
                                           std::function<void(Result, std::vector<Location>)> done)
{
    PostLater(std::move(done), Result{}, LocateNow(label));
}

// Looks the address up, then tries the cached and the shipped file until one has the entry's hash.
// On failure path and bytes stay empty and the result says why; type and file are filled in as
// soon as the entry is known.
ContentDelivery::Asset LocalContentDelivery::Verified(const std::string& address, bool read) const
{
    Asset asset;
    const auto* entry = ContentCatalog::IsContained(address) ? active_.Find(address) : nullptr;
    if (!entry)
    {
        asset.result =
            Result{false, ContentCatalog::IsContained(address)
                              ? "no content at address '" + address + "'"
                              : "address '" + address + "' would leave the content folder; refused"};
        return asset;
    }
    asset.type = entry->type;
    asset.file = entry->file;
    // A download in the cache wins over the shipped file.
    const fs::path cached = cacheFolder_ / kFilesFolder / entry->file;
    const fs::path shipped = contentRoot_ / entry->file;
    // A missing or damaged cached file falls through to the shipped one, which helps only if the
    // entry has the shipped hash. After an update changed the file, the older shipped copy is
    // refused as well.
    for (const auto& [path, isShipped] : {std::pair{cached, false}, std::pair{shipped, true}})
    {
        std::optional<std::string> hash;
        std::string bytes;
        // Without `read` the file is only hashed and the caller gets its path. The `read` declared
        // in the next branch is the file's content and hides the flag.
        if (!read)
            hash = HashOfFile(path);
        else if (std::string reason;
                 auto read = engine::BoundedFile::Read(path, engine::Resources::kMaxFileBytes, reason))
        {
            bytes = std::move(*read);
            // Hashes the bytes in memory, not the file again, so what is returned is exactly what
            // was checked.
            hash = HashOf(bytes);
        }
        if (hash && *hash == entry->sha256)
        {
            asset.path = path;
            asset.shipped = isShipped;
            asset.bytes = std::move(bytes);
            return asset;
        }
    }
    asset.result = Result{false, entry->file + " of address '" + address +
                                     "' is missing or does not match the catalogue's hash; refused"};
    return asset;
}

ContentDelivery::Asset LocalContentDelivery::ResolveNow(const std::string& address) const
{
    return Verified(address, false);
}

ContentDelivery::Asset LocalContentDelivery::ReadNow(const std::string& address) const
{
    return Verified(address, true);
}

// The file is hashed during this call and only the answer is posted. The asset carries a path but
// no bytes; ReadNow gives those.
void LocalContentDelivery::LoadAsset(const std::string& address, std::function<void(Asset)> done)
{
    PostLater(std::move(done), ResolveNow(address));
}

} // namespace services
