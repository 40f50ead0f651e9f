#pragma once

#include "engine/JsonObject.h"

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine
{

// The one way outside JSON text is read: every error of the JSON library (syntax, a number beyond
// the range of a double such as 1e999, ...), text longer than its limit and nesting deeper than
// kMaxDepth come back as a message naming the source and, where known, the line and column; nothing
// throws.
class JsonText
{
public:
    // Deeper documents are refused before parsing: readers and writers of JSON trees recurse.
    static constexpr int kMaxDepth = 256;
    // The largest text read when the caller gives no limit of its own: the largest outside file.
    static constexpr std::size_t kMaxBytes = std::size_t{64} << 20;

    template <typename Json>
    struct Result
    {
        Json value;        // null when not parsed
        std::string error; // "invalid JSON in <source> ..."; empty when parsed
        bool Ok() const { return error.empty(); }
    };
    using Parsed = Result<nlohmann::json>;
    using OrderedParsed = Result<OrderedJson>;

    // Objects whose key order does not matter.
    static Parsed Parse(std::string_view text, std::string_view source, std::size_t maxBytes = kMaxBytes);
    // Objects that keep their key order (stored documents).
    static OrderedParsed ParseOrdered(std::string_view text, std::string_view source,
                                            std::size_t maxBytes = kMaxBytes);
};

} // namespace engine
