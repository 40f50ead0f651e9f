/*
 * Finds and reads text and JSON resources below one assets folder. Single loads go through Locate,
 * which checks the path as text, tries the name with and without extensions, and makes sure that
 * links do not lead out of the folder; the loader then reads the file up to a size limit and, for
 * JSON, parses it. LoadAllText applies the same checks to a folder and to each file in it.
 * Problems come back as a status and a message in the result. SetRoot has to come first, since
 * loads fail while the root is empty.
 */
#include "engine/Resources.h"

#include "engine/BoundedFile.h"
#include "engine/JsonText.h"
#include "engine/Log.h"
#include "engine/Utf8.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fmt/format.h>
#include <optional>
#include <set>
#include <span>
#include <system_error>

namespace engine
{

std::filesystem::path Resources::root_;

namespace
{
namespace fs = std::filesystem;

// JSON documents are usually .json, so that comes first for them.
constexpr std::string_view kJsonExtensions[] = {".json", ".txt", ".csv", ".bytes"};

// Why a path is refused; empty when acceptable.
std::string CheckPath(std::string_view path, bool allowEmpty)
{
    if (path.empty())
        return allowEmpty ? std::string{} : "empty resource path";
    // File calls that take C strings would stop at the NUL and open another name than the one
    // checked.
    if (path.find('\0') != std::string_view::npos)
        return "resource path contains a NUL character";
    if (!Utf8::IsValid(path))
        return "resource path is not valid UTF-8";
    // Joining an absolute path to the root with the path operator would drop the root.
    if (path.front() == '/')
        return fmt::format("resource path '{}' is absolute; paths are relative to the assets folder", path);
    // On Windows a backslash also separates folders, so a '..' next to one would slip past the
    // split on '/' below.
    if (path.find('\\') != std::string_view::npos)
        return fmt::format("resource path '{}' contains '\\'; use '/' separators", path);
    std::size_t start = 0;
    // Whole components are compared, so 'a..b' passes and 'a/../b' does not.
    while (start <= path.size())
    {
        const std::size_t end = std::min(path.find('/', start), path.size());
        if (path.substr(start, end - start) == "..")
            return fmt::format("resource path '{}' contains '..'; paths may not leave the assets folder",
                               path);
        start = end + 1;
    }
    return {};
}

// True when the file, symbolic links followed, is still below the root.
bool InsideRoot(const fs::path& root, const fs::path& file)
{
    // The root is the same for nearly every load: its links are followed once, not at each file.
    thread_local fs::path lastRoot, lastRealRoot;
    std::error_code ec;
    // A failed lookup leaves the cached pair alone, so the next call with this root tries again.
    if (lastRealRoot.empty() || root != lastRoot)
    {
        auto real = fs::canonical(root, ec);
        if (ec)
            return false;
        lastRoot = root;
        lastRealRoot = std::move(real);
    }
    const fs::path& realRoot = lastRealRoot;
    // Below the root, only a link can lead out: without one the file is inside, and only the
    // components below the root need a look.
    const fs::path below = file.lexically_relative(root);
    if (!below.empty() && *below.begin() != "..")
    {
        fs::path at = realRoot;
        bool linked = false;
        for (const auto& part : below)
        {
            at /= part;
            // An error counts as a link, so a doubtful case goes to the full resolution below.
            if (fs::is_symlink(at, ec) || ec)
            {
                linked = true;
                break;
            }
        }
        if (!linked)
            return true;
    }
    // A link is accepted when its target is below the root: with the root at /assets, a target
    // /assets/old/a relates as old/a, while /other/a gives ../other/a and is turned down.
    const auto realFile = fs::canonical(file, ec);
    if (ec)
        return false;
    const auto rel = realFile.lexically_relative(realRoot);
    return !rel.empty() && *rel.begin() != "..";
}

bool IsRegularFile(const fs::path& file)
{
    std::error_code ec;
    return fs::is_regular_file(file, ec);
}

std::optional<std::string> ReadBytes(const fs::path& file, std::string& reason)
{
    return BoundedFile::Read(file, Resources::kMaxFileBytes, reason);
}

struct Found
{
    Resources::Status status = Resources::Status::Missing;
    std::string relative; // as the caller will see it
    fs::path full;
    std::string message;
};

// Loaded here means found and inside the root. Nothing has been read yet, so the loaders turn it
// into Failed when reading goes wrong.
Found Locate(const fs::path& root, std::string_view path, std::span<const std::string_view> extensions)
{
    Found found;
    found.relative = std::string(path);
    if (auto refused = CheckPath(path, false); !refused.empty())
    {
        found.status = Resources::Status::Refused;
        found.message = refused;
        return found;
    }
    if (root.empty())
    {
        found.status = Resources::Status::Failed;
        found.message = fmt::format("cannot load '{}': the assets folder is not set", path);
        return found;
    }
    // The name as given comes first, then each extension in turn: for JSON, 'data/items' is tried
    // before 'data/items.json'. The first one present wins.
    std::vector<std::string> candidates{std::string(path)};
    for (auto ext : extensions)
        candidates.push_back(std::string(path) + std::string(ext));
    std::vector<std::string> present;
    for (const auto& candidate : candidates)
        if (IsRegularFile(root / candidate))
            present.push_back(candidate);
    if (present.empty())
    {
        found.message = fmt::format("resource '{}' not found in {} (tried {})", path, root.string(),
                                    fmt::join(candidates, ", "));
        return found;
    }
    if (present.size() > 1)
        Log::Warning("Resources: '{}' matches several files ({}); using {}", path, fmt::join(present, ", "),
                     present.front());
    found.relative = present.front();
    found.full = root / present.front();
    // Only the winner is checked; if it leads outside, the other matches are not tried.
    if (!InsideRoot(root, found.full))
    {
        found.status = Resources::Status::Refused;
        found.message = fmt::format("resource '{}' leads outside the assets folder", found.relative);
        return found;
    }
    found.status = Resources::Status::Loaded;
    return found;
}

template <typename T>
Resources::Result<T> FromFound(const Found& found)
{
    // The value is left for the caller to fill. The file is the name found, or the path as asked
    // when nothing matched.
    Resources::Result<T> result;
    result.status = found.status;
    result.file = found.relative;
    result.message = found.message;
    return result;
}

// Names without an extension count as text, dot files do not, and extensions are compared exactly,
// case included.
bool IsTextFileName(const fs::path& name)
{
    const std::string text = name.string();
    if (text.empty() || text.front() == '.')
        return false;
    const std::string ext = name.extension().string();
    if (ext.empty())
        return true;
    return std::find(std::begin(Resources::kTextExtensions), std::end(Resources::kTextExtensions), ext) !=
           std::end(Resources::kTextExtensions);
}

} // namespace

void Resources::SetRoot(std::filesystem::path root)
{
    // Made absolute so that a later change of the working directory does not move the root.
    // Whether the folder exists is not checked here.
    std::error_code ec;
    auto absolute = std::filesystem::absolute(root, ec);
    root_ = ec ? std::move(root) : std::move(absolute);
}

const std::filesystem::path& Resources::Root()
{
    return root_;
}

Resources::Result<std::string> Resources::LoadText(std::string_view path)
{
    const Found found = Locate(root_, path, kTextExtensions);
    auto result = FromFound<std::string>(found);
    if (found.status != Status::Loaded)
        return result;
    std::string reason;
    if (auto bytes = ReadBytes(found.full, reason))
    {
        result.value = std::move(*bytes);
        return result;
    }
    result.status = Status::Failed;
    result.message = fmt::format("cannot read resource {}: {}", found.relative, reason);
    return result;
}

Resources::Result<nlohmann::json> Resources::LoadJson(std::string_view path)
{
    const Found found = Locate(root_, path, kJsonExtensions);
    auto result = FromFound<nlohmann::json>(found);
    if (found.status != Status::Loaded)
        return result;
    std::string reason;
    auto bytes = ReadBytes(found.full, reason);
    if (!bytes)
    {
        result.status = Status::Failed;
        result.message = fmt::format("cannot read resource {}: {}", found.relative, reason);
        return result;
    }
    auto parsed = JsonText::Parse(*bytes, found.relative);
    if (!parsed.Ok())
    {
        result.status = Status::Failed;
        // A failed parse leaves JSON null, whatever the parser had built.
        result.value = nullptr;
        result.message = std::move(parsed.error);
        return result;
    }
    result.value = std::move(parsed.value);
    return result;
}

// All or nothing: one file that is refused or unreadable drops the texts gathered so far. Only
// files directly in the folder are taken, and an empty folder name means the root.
Resources::Result<std::vector<Resources::NamedText>> Resources::LoadAllText(std::string_view folder)
{
    Result<std::vector<NamedText>> result;
    result.file = std::string(folder);
    if (auto refused = CheckPath(folder, true); !refused.empty())
    {
        result.status = Status::Refused;
        result.message = refused;
        return result;
    }
    if (root_.empty())
    {
        result.status = Status::Failed;
        result.message = fmt::format("cannot load folder '{}': the assets folder is not set", folder);
        return result;
    }
    const auto dir = folder.empty() ? root_ : root_ / std::string(folder);
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec))
    {
        result.message = fmt::format("resource folder '{}' not found in {}", folder, root_.string());
        return result;
    }
    if (!InsideRoot(root_, dir))
    {
        result.status = Status::Refused;
        result.message = fmt::format("resource folder '{}' leads outside the assets folder", folder);
        return result;
    }

    std::vector<std::string> names;
    // increment() reports errors in ec where ++ would throw. An error also ends the loop, so ec is
    // tested afterwards to tell a broken listing from a finished one.
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
    {
        const auto name = it->path().filename();
        if (IsTextFileName(name) && IsRegularFile(it->path()))
            names.push_back(name.string());
    }
    if (ec)
    {
        result.status = Status::Failed;
        result.message = fmt::format("cannot list resource folder '{}': {}", folder, ec.message());
        return result;
    }
    // Directory order is unspecified; sorting makes the result the same on each run.
    std::sort(names.begin(), names.end());

    const std::string prefix =
        folder.empty() || folder.back() == '/' ? std::string(folder) : std::string(folder) + "/";
    std::set<std::string> seen;
    for (const auto& name : names)
    {
        NamedText entry{std::filesystem::path(name).stem().string(), prefix + name, {}};
        // The listing accepts links to regular files, so each file's target is checked too, not
        // just the folder's.
        if (!InsideRoot(root_, dir / name))
        {
            result.status = Status::Refused;
            result.message = fmt::format("resource '{}' leads outside the assets folder", entry.file);
            result.value.clear();
            return result;
        }
        std::string reason;
        auto bytes = ReadBytes(dir / name, reason);
        if (!bytes)
        {
            result.status = Status::Failed;
            result.message = fmt::format("cannot read resource {}: {}", entry.file, reason);
            result.value.clear();
            return result;
        }
        // Names drop the extension, so two files that differ only in it clash; both are kept.
        if (!seen.insert(entry.name).second)
            Log::Warning("Resources: several files in '{}' are named '{}'", folder, entry.name);
        entry.text = std::move(*bytes);
        result.value.push_back(std::move(entry));
    }
    // A folder without text files gets here too and is Loaded with an empty list.
    result.status = Status::Loaded;
    return result;
}

bool Resources::Exists(std::string_view path)
{
    // Tries the text extensions and reads nothing, so true does not promise that a load succeeds.
    // Several matches log a warning here as well.
    return Locate(root_, path, kTextExtensions).status == Status::Loaded;
}

} // namespace engine
