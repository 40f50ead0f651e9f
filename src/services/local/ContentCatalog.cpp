/*
 * Reads a content catalogue from JSON and writes it back. Load reads a file of limited size and
 * hands its text to Parse, which checks the header and then entry after entry. Parse stops at the
 * first fault, so a caller gets a complete catalogue or none.
 */
#include "services/local/ContentCatalog.h"

#include "engine/BoundedFile.h"
#include "engine/JsonText.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

namespace services
{

bool ContentCatalog::Entry::HasLabel(std::string_view label) const
{
    return std::find(labels.begin(), labels.end(), label) != labels.end();
}

// Searches linearly for the exact address. Parse refuses repeated addresses, so in a parsed
// catalogue the first match is the only one. The pointer is no longer valid once `entries` changes
// or the catalogue is destroyed.
const ContentCatalog::Entry* ContentCatalog::Find(std::string_view address) const
{
    for (const Entry& entry : entries)
        if (entry.address == address)
            return &entry;
    return nullptr;
}

// Judges the text alone, without the file system, and takes both kinds of slash as separators on
// every platform. A colon is refused anywhere, which keeps out drive prefixes such as "C:".
bool ContentCatalog::IsContained(std::string_view path)
{
    if (path.empty() || path.front() == '/' || path.front() == '\\' ||
        path.find(':') != std::string_view::npos)
        return false;
    std::size_t start = 0;
    // The bound includes size() so that a trailing slash yields one last empty part: "a/" gives
    // "a", then "" at start 2, and is refused.
    while (start <= path.size())
    {
        const std::size_t end = std::min(path.find_first_of("/\\", start), path.size());
        const std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..")
            return false;
        start = end + 1;
    }
    return true;
}

std::optional<ContentCatalog> ContentCatalog::Parse(const std::string& text, const std::string& where,
                                                    std::string& error)
{
    const auto parsed = engine::JsonText::Parse(text, where);
    if (!parsed.Ok() || !parsed.value.is_object())
    {
        error = parsed.Ok() ? where + ": not a JSON object" : parsed.error;
        return std::nullopt;
    }
    const nlohmann::json& json = parsed.value;
    ContentCatalog catalog;
    const auto version = json.find("version");
    const auto entries = json.find("entries");
    if (version == json.end() || !version->is_number_integer() || entries == json.end() ||
        !entries->is_array())
    {
        error = where + ": needs an integer \"version\" and an array \"entries\"";
        return std::nullopt;
    }
    catalog.version = version->get<int>();
    std::set<std::string, std::less<>> seen;
    for (std::size_t i = 0; i < entries->size(); ++i)
    {
        const auto& item = (*entries)[i];
        const std::string at = where + ": entry " + std::to_string(i);
        // Null for a missing key, a value that is not a string, or an entry that is not an object,
        // so one test below covers all three. The pointers lead into `parsed` and stay valid while
        // it lives.
        auto text_of = [&](const char* key) -> const std::string*
        {
            const auto found = item.is_object() ? item.find(key) : item.end();
            return item.is_object() && found != item.end() && found->is_string()
                       ? found->get_ptr<const std::string*>()
                       : nullptr;
        };
        const std::string* address = text_of("address");
        const std::string* file = text_of("file");
        const std::string* type = text_of("type");
        const std::string* sha = text_of("sha256");
        const auto labels = item.is_object() ? item.find("labels") : item.end();
        if (!address || !file || !type || !sha || labels == item.end() || !labels->is_array())
        {
            error = at + ": needs texts \"address\", \"file\", \"type\", \"sha256\" and an array \"labels\"";
            return std::nullopt;
        }
        // The address must pass the same test as the file, so an empty address is refused here
        // too.
        if (!IsContained(*address) || !IsContained(*file))
        {
            error = at + ": '" + *file + "' of address '" + *address + "' would leave the content folder";
            return std::nullopt;
        }
        // Uppercase digits are refused, which leaves each digest a single spelling.
        if (sha->size() != 64 || sha->find_first_not_of("0123456789abcdef") != std::string::npos)
        {
            error = at + ": \"sha256\" is not 64 lowercase hex digits";
            return std::nullopt;
        }
        if (!seen.insert(*address).second)
        {
            error = at + ": address '" + *address + "' appears twice";
            return std::nullopt;
        }
        Entry entry{*address, *file, *type, {}, *sha};
        // Labels that are not strings are skipped, not refused; order and repeats are kept.
        for (const auto& label : *labels)
            if (label.is_string())
                entry.labels.push_back(label.get<std::string>());
        catalog.entries.push_back(std::move(entry));
    }
    return catalog;
}

std::optional<ContentCatalog> ContentCatalog::Load(const std::string& path, std::string& error)
{
    std::string reason;
    const auto text = engine::BoundedFile::Read(path, kMaxFileBytes, reason);
    if (!text)
    {
        error = path + ": cannot be read: " + reason;
        return std::nullopt;
    }
    return Parse(*text, path, error);
}

// Puts each entry on its own line, with a comma after all but the last because JSON allows no
// trailing one. Without entries the array holds just a line break, which is still valid JSON.
std::string ContentCatalog::ToText() const
{
    std::string text = "{\"version\":" + std::to_string(version) + ",\"entries\":[\n";
    for (std::size_t i = 0; i < entries.size(); ++i)
    {
        const Entry& e = entries[i];
        const nlohmann::json item = {{"address", e.address},
                                     {"file", e.file},
                                     {"type", e.type},
                                     {"labels", e.labels},
                                     {"sha256", e.sha256}};
        text += item.dump() + (i + 1 < entries.size() ? ",\n" : "\n");
    }
    return text + "]}\n";
}

} // namespace services
