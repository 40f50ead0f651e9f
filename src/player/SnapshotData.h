#pragma once

#include "core/DateTime.h"
#include "engine/Event.h"
#include "engine/OrderedMap.h"
#include "player/HashDouble.h"
#include "player/HashLong.h"
#include "player/SnapshotDataFields.h"
#include "player/SnapshotField.h"
#include "player/SnapshotRange.h"
#include "player/StatRevision.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

// The player's whole save: every currency, level, slot, timer date and daily counter kept between runs.
// One cloud document per player holds it, one document field per property under the property's name
// (see SnapshotDocument). Modules read and write the live record through the accessors below; the
// counters marked masked in the field list never sit in memory as plain numbers. Every number
// stored keeps to its field's range (no negative gold, no level 0, no NaN); which ids are valid is
// for the rules that own them, and for a read of a document, to decide.
class SnapshotData
{
    struct CloneTag
    {
    };

public:
    // Text that may also have no value (a null in the document).
    using Text = std::optional<std::string>;
    // Maps keep their insertion order; a daily quest's key order, for one, is its draw order.
    using LongMap = engine::OrderedMap<std::string, std::int64_t>;
    using DoubleMap = engine::OrderedMap<std::string, double>;
    using TextMap = engine::OrderedMap<std::string, std::string>;
    using LongList = std::vector<std::int64_t>;
    using TextList = std::vector<std::string>;
    template <std::size_t N>
    using LongArray = std::array<std::int64_t, N>;
    template <std::size_t N>
    using BoolArray = std::array<bool, N>;

    // A new player's record; `now` (UTC) stamps the account creation and the timers that start with it.
    explicit SnapshotData(DateTime now);
    // The bare record Clone fills; the tag keeps it out of other hands.
    explicit SnapshotData(CloneTag) { ++recordsMade_; }
    SnapshotData(SnapshotData&&) = delete;
    SnapshotData& operator=(SnapshotData&&) = delete;

    // A separate record reading the same values: masked numbers keep their masked form and slot, every
    // collection is copied. Handlers of OnChangedGem stay with this record.
    std::unique_ptr<SnapshotData> Clone() const;

    // Raised by every store of Gem, with the count just stored, also when it did not change.
    engine::Event<std::int64_t> OnChangedGem;

    // Accessors: `Name()` reads, `SetName(value)` stores a number kept within the field's range
    // (SnapshotRange), `AddName(delta)` adds to a masked number and saturates at the range's ends;
    // collections are also reachable for editing.
    template <typename T>
    using Get = std::conditional_t<std::is_arithmetic_v<T>, T, const T&>;

#define IDLERPG_ACCESS_VALUE(type, name, range, ...)                                                         \
    Get<type> name() const                                                                                   \
    {                                                                                                        \
        return fields_.name;                                                                                 \
    }                                                                                                        \
    void Set##name(type value)                                                                               \
    {                                                                                                        \
        type kept = SnapshotRange::range().Keep(std::move(value));                                           \
        NoteValue<SnapshotField::name>(fields_.name, kept);                                                  \
        fields_.name = std::move(kept);                                                                      \
    }
#define IDLERPG_ACCESS_COLLECTION(type, name, ...)                                                           \
    type& name()                                                                                             \
    {                                                                                                        \
        NoteEdit<SnapshotField::name>();                                                                     \
        return fields_.name;                                                                                 \
    }                                                                                                        \
    const type& name() const                                                                                 \
    {                                                                                                        \
        return fields_.name;                                                                                 \
    }                                                                                                        \
    void Set##name(type value)                                                                               \
    {                                                                                                        \
        NoteEdit<SnapshotField::name>();                                                                     \
        fields_.name = std::move(value);                                                                     \
    }
#define IDLERPG_ACCESS_MASKED(masked, plain, name, field, range, ...)                                        \
    plain name() const                                                                                       \
    {                                                                                                        \
        return fields_.field;                                                                                \
    }                                                                                                        \
    void Set##name(plain value)                                                                              \
    {                                                                                                        \
        NoteEdit<SnapshotField::name>();                                                                     \
        fields_.field = masked(SnapshotRange::range().Keep(value));                                          \
        if constexpr (SnapshotField::name == SnapshotField::Gem)                                             \
            OnChangedGem.Raise(static_cast<std::int64_t>(fields_.field));                                    \
    }                                                                                                        \
    void Add##name(plain delta)                                                                              \
    {                                                                                                        \
        Set##name(SnapshotRange::range().Add(name(), delta));                                                \
    }
    IDLERPG_SNAPSHOT_FIELDS(IDLERPG_ACCESS_VALUE, IDLERPG_ACCESS_COLLECTION, IDLERPG_ACCESS_MASKED,
                            IDLERPG_ACCESS_MASKED)
#undef IDLERPG_ACCESS_VALUE
#undef IDLERPG_ACCESS_COLLECTION
#undef IDLERPG_ACCESS_MASKED

    // Copies one property from another record as it is held (masked numbers keep their form and slot).
    void CopyField(SnapshotField field, const SnapshotData& from);

    // Moves at every write of `field` in any record (a collection handed out for editing counts as
    // written) and at every record made: a reader that kept what it read of a field of one record
    // at one count need not read it again while the record and the count stay.
    static std::uint64_t Revision(SnapshotField field)
    {
        return recordsMade_ + writes_[At(field)];
    }

private:
    static constexpr std::size_t At(SnapshotField field)
    {
        return static_cast<std::size_t>(field);
    }

    // A write of a field the stats are worked out from moves the stat revision. A collection
    // handed out for editing counts as changed.
    template <SnapshotField F>
    static void NoteEdit()
    {
        ++writes_[At(F)];
        if constexpr (StatRevision::InputOf(F) != StatRevision::eInput::None)
            StatRevision::Changed();
    }
    template <SnapshotField F, typename T>
    static void NoteValue(const T& before, const T& after)
    {
        ++writes_[At(F)];
        if constexpr (StatRevision::InputOf(F) == StatRevision::eInput::Running)
        {
            if ((before > T{}) != (after > T{}))
                StatRevision::Changed();
        }
        else if constexpr (StatRevision::InputOf(F) == StatRevision::eInput::Value)
        {
            if (!(before == after))
                StatRevision::Changed();
        }
    }

    struct Fields
    {
#define IDLERPG_MEMBER_VALUE(type, name, ...) type name{};
#define IDLERPG_MEMBER_MASKED(masked, plain, name, field, ...) masked field{};
        IDLERPG_SNAPSHOT_FIELDS(IDLERPG_MEMBER_VALUE, IDLERPG_MEMBER_VALUE, IDLERPG_MEMBER_MASKED,
                                IDLERPG_MEMBER_MASKED)
#undef IDLERPG_MEMBER_VALUE
#undef IDLERPG_MEMBER_MASKED
    };

    Fields fields_;

    static inline std::uint64_t recordsMade_ = 0;
    static inline std::array<std::uint64_t, SnapshotFieldCount> writes_{};
};
