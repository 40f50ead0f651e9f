#pragma once

#include "core/DateTime.h"
#include "engine/JsonObject.h"
#include "player/SnapshotField.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class SnapshotData;

// The save record as its cloud document: one field per property, named exactly as the property, in
// declaration order. Booleans, integers and texts map to their JSON kinds (a text without value is
// null); floating numbers are numbers, except that NaN and the infinities, which JSON cannot hold,
// are written as the texts "NaN", "Infinity" and "-Infinity"; dates are UTC texts of the form
// "2024-03-07T16:05:09.1234567Z" (all seven fraction digits, so the ticks survive); fixed arrays and
// lists are arrays; maps are objects whose keys keep their order.
//
// A stored document is outside input. Reading starts from a new record and sets only the fields
// present; unknown fields are ignored. A field of the wrong kind is an error naming the field, and
// the record is not built, so nothing is half-loaded and later saved over good data. A fixed array
// of the wrong length is padded with the new record's elements or cut, with a warning. A number
// outside its field's range (SnapshotRange: negative or NaN gold, level 0, ...) becomes the nearest
// number inside, and an id that names no row of its loaded table (stage, hero) the new record's,
// each with a warning naming the field, the number and what it became.
class SnapshotDocument
{
public:
    using Json = engine::OrderedJson;

    struct ReadResult
    {
        // A document may hold millions of bad entries: the first ones are listed, the rest counted.
        static constexpr std::size_t kListedErrors = 10;

        // The record; empty when the document has errors.
        std::unique_ptr<SnapshotData> Data;
        // The first kListedErrors errors, and how many more there are.
        std::vector<std::string> Errors;
        std::size_t MoreErrors = 0;
        std::vector<std::string> Warnings;
        // The fields read as something else than the document holds (the warnings say what): the
        // document should be written over with them.
        std::vector<SnapshotField> Repaired;

        bool Ok() const { return Data != nullptr; }
        void AddError(std::string error);
        // The errors on one line each, for the log, then "… and N more".
        std::string ErrorText() const;
    };

    // The whole record (what a whole-record write stores).
    static Json Write(const SnapshotData& data);
    // Builds a record from a document; `now` is the creation time of the new record it starts from.
    static ReadResult Read(const Json& document, DateTime now);

    // The document value of one property, written over `into` in the storage it has where the two
    // have one shape (a text, an array, a map with the same keys in order).
    static void WriteFieldInto(Json& into, const SnapshotData& data, SnapshotField field);
    // The date form of the document, also for the fields the uploader adds itself ("CommitDate").
    static Json WriteDate(DateTime value);
    static void WriteDateInto(Json& into, DateTime value);
    static std::optional<DateTime> ReadDate(const Json& value);
    static std::string DateText(DateTime value);
    static std::optional<DateTime> ParseDateText(std::string_view text);
};
