#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine
{

// The one way outside JSON text is read: every error of the JSON library (syntax, a number beyond
// the range of a double such as 1e999, ...) and nesting deeper than kMaxDepth come back as a
// message naming the source and, where known, the line and column; nothing throws.
class JsonText
{
public:
    // Deeper documents are refused before parsing: readers and writers of JSON trees recurse.
    static constexpr int kMaxDepth = 256;

    template <typename Json>
    struct ParsedAs
    {
        Json value;        // null when not parsed
        std::string error; // "invalid JSON in <source> ..."; empty when parsed
        bool Ok() const { return error.empty(); }
    };
    using Parsed = ParsedAs<nlohmann::json>;
    // Objects keep their keys in the document's order (stored documents that are written back).
    using OrderedParsed = ParsedAs<nlohmann::ordered_json>;

    static Parsed Parse(std::string_view text, std::string_view source);
    static OrderedParsed ParseOrdered(std::string_view text, std::string_view source);
};

} // namespace engine
