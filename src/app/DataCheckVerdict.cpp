/*
 * Condenses the program's build and the state of the assets folder into a short text and compares
 * it with the one stored after an earlier passed check. The constructor does the costly part: it
 * lists the files in sorted order, hashes their contents except for pictures and clips, then
 * hashes the listing. Holds and Store both use that one text, so a verdict describes the assets as
 * they were at construction. An empty text means no verdict is possible.
 */
#include "app/DataCheckVerdict.h"

#include "engine/BoundedFile.h"
#include "engine/Resources.h"
#include "services/local/LocalContentDelivery.h"
#include "services/local/PrivateFile.h"

#include <algorithm>
#include <cstring>
#include <elf.h>
#include <fmt/format.h>
#include <link.h>
#include <string_view>
#include <utility>
#include <vector>

namespace app
{

namespace
{
namespace fs = std::filesystem;

// The start's check reads no picture and no clip (only --check-data decodes them): those are
// named, every other file is named with a hash of its bytes.
bool NamedOnly(std::string_view file)
{
    return file.ends_with(".png") || file.ends_with(".ogg");
}

// One line per file of the assets, in path order; empty when the folder cannot be read whole.
std::string Listing(const fs::path& assets)
{
    struct File
    {
        std::string relative;
        fs::path full;
        bool regular;
    };
    // Paths are cut to what follows the folder, so moving the assets leaves the listing unchanged:
    // with "/opt/assets", the file "/opt/assets/Database/a.json" is listed as "Database/a.json".
    std::string prefix = assets.native();
    if (!prefix.ends_with('/'))
        prefix += '/';
    std::vector<File> files;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(assets, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
    {
        if (it->is_directory(ec))
            continue;
        const std::string& full = it->path().native();
        files.push_back(
            {full.substr(full.starts_with(prefix) ? prefix.size() : 0), it->path(), it->is_regular_file(ec)});
    }
    // A failed increment ends the loop with ec set; a partial listing must not pass for the whole
    // folder.
    if (ec || files.empty())
        return {};
    // Directory iteration has no defined order, and the same files in another order would give
    // another hash.
    std::sort(files.begin(), files.end(),
              [](const File& a, const File& b) { return a.relative < b.relative; });
    std::string listing;
    for (const File& file : files)
    {
        listing += file.relative;
        // Anything that is neither a folder nor a regular file still gets a line, so its arrival
        // or removal changes the hash.
        if (!file.regular)
            listing += "\tnot a file";
        else if (!NamedOnly(file.relative))
        {
            std::string reason;
            const auto bytes = engine::BoundedFile::Read(file.full, engine::Resources::kMaxFileBytes, reason);
            if (!bytes)
                return {};
            listing += '\t';
            listing += services::LocalContentDelivery::HashOf(*bytes);
        }
        listing += '\n';
    }
    return listing;
}

// The GNU build ID note among the notes of one segment; empty when there is none.
std::string BuildIdIn(const char* at, const char* end, std::size_t align)
{
    // Rounds a size up to the alignment, as name and description are padded in the segment: with
    // align 4, a size of 5 gives (5 + 3) / 4 * 4 = 8, and 8 stays 8.
    const auto padded = [align](std::size_t size) { return (size + align - 1) / align * align; };
    while (end - at >= static_cast<std::ptrdiff_t>(sizeof(ElfW(Nhdr))))
    {
        // Copied out, not read through a cast pointer, so the bytes need no particular alignment.
        ElfW(Nhdr) note;
        std::memcpy(&note, at, sizeof note);
        const char* name = at + sizeof note;
        const char* desc = name + padded(note.n_namesz);
        const char* next = desc + padded(note.n_descsz);
        // The sizes come from the note itself; one that reaches past the segment ends the walk
        // before its name or description is read.
        if (next > end)
            break;
        // The name size counts the terminating zero, so "GNU" has 4 bytes and the comparison
        // covers that zero too.
        if (note.n_type == NT_GNU_BUILD_ID && note.n_namesz == 4 && std::memcmp(name, "GNU", 4) == 0)
        {
            std::string hex;
            for (std::size_t i = 0; i < note.n_descsz; ++i)
                hex += fmt::format("{:02x}", static_cast<unsigned char>(desc[i]));
            return hex;
        }
        at = next;
    }
    return {};
}
} // namespace

DataCheckVerdict::DataCheckVerdict(fs::path file, const fs::path& assets, std::string_view build)
    : _file(std::move(file))
{
    if (build.empty())
        return;
    const std::string listing = Listing(assets);
    if (!listing.empty())
        _text = fmt::format("data check passed\nbuild {}\nassets {}\n", build,
                            services::LocalContentDelivery::HashOf(listing));
}

bool DataCheckVerdict::Holds() const
{
    if (_text.empty())
        return false;
    std::string reason;
    const auto held = engine::BoundedFile::Read(_file, 4096, reason);
    return held && *held == _text;
}

bool DataCheckVerdict::Store(std::string& error) const
{
    // With nothing to record this counts as success: no file is written, and the next start checks
    // again.
    if (_text.empty())
        return true;
    return services::PrivateFile::Write(_file, _text, error);
}

void DataCheckVerdict::Forget() const
{
    // The error is dropped on purpose, since removing a file that does not exist is the usual
    // harmless case.
    std::error_code ec;
    fs::remove(_file, ec);
}

std::string DataCheckVerdict::ProgramBuild()
{
    std::string id;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* out) -> int
        {
            // The first object is the program itself.
            for (int i = 0; i < info->dlpi_phnum; ++i)
            {
                const ElfW(Phdr)& segment = info->dlpi_phdr[i];
                if (segment.p_type != PT_NOTE)
                    continue;
                // Segment addresses in the header are relative to where the object was loaded, so
                // the load address is added to reach the note in memory.
                const char* at = reinterpret_cast<const char*>(info->dlpi_addr + segment.p_vaddr);
                std::string found = BuildIdIn(at, at + segment.p_memsz, segment.p_align == 8 ? 8 : 4);
                if (!found.empty())
                {
                    *static_cast<std::string*>(out) = std::move(found);
                    break;
                }
            }
            // A non-zero result stops dl_iterate_phdr, so the shared libraries that follow cannot
            // supply their own build ID.
            return 1;
        },
        &id);
    return id;
}

} // namespace app
