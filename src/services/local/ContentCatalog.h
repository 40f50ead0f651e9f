#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace services
{

// A content catalogue as the content tool writes it: a version and one entry per address.
struct ContentCatalog
{
    struct Entry
    {
        std::string address;
        // Relative to the content folder; never leaves it (checked when read).
        std::string file;
        std::string type;
        std::vector<std::string> labels;
        // Lowercase hex SHA-256 of the file's bytes.
        std::string sha256;

        bool HasLabel(std::string_view label) const;
    };

    // A catalogue lists a few thousand entries; a larger file is not one.
    static constexpr std::size_t kMaxFileBytes = std::size_t{16} << 20;

    int version = 0;
    std::vector<Entry> entries;

    const Entry* Find(std::string_view address) const;

    // None with `error` naming `where` and the entry at fault.
    static std::optional<ContentCatalog> Parse(const std::string& text, const std::string& where,
                                               std::string& error);
    static std::optional<ContentCatalog> Load(const std::string& path, std::string& error);
    // The catalogue as text that Parse reads back.
    std::string ToText() const;
    // A relative path that stays inside its folder: no root, no "..", no empty part.
    static bool IsContained(std::string_view path);
};

} // namespace services
