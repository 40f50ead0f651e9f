#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <utility>

// The numbers a property of the save record may hold (each number, for a collection). Amounts
// (currencies, counts, experience, times) run from 0 to Cap; levels from 1 to Cap; an id must
// also name a row of its table, which a read of a document checks against the loaded tables.
// Every store of a number keeps to its range: beyond an end it becomes that end, NaN becomes the
// low end; sums saturate at the ends instead of overflowing.
class SnapshotRange
{
public:
    enum class Table : std::uint8_t
    {
        None,
        Stage,
        Character,
        // A research under way; 0 is none.
        Research,
    };

    // 2^53: every whole number up to it is exact as a double, so an amount at the cap still reads
    // back as the number it is, kept masked as a double or as a 64-bit integer.
    static constexpr std::int64_t Cap = std::int64_t{1} << 53;

    // Bit masks and the slots no rule reads: any number.
    static constexpr SnapshotRange Any() { return {}; }
    static constexpr SnapshotRange Amount() { return {0, Cap}; }
    static constexpr SnapshotRange Level() { return {1, Cap}; }
    // The library's block pattern: -1 until the first floor drew one.
    static constexpr SnapshotRange PatternId() { return {-1, Cap}; }
    static constexpr SnapshotRange StageId() { return {1, Cap, Table::Stage}; }
    static constexpr SnapshotRange HeroId() { return {1, Cap, Table::Character}; }
    static constexpr SnapshotRange ResearchRun() { return {0, Cap, Table::Research}; }

    constexpr std::int64_t Min() const { return min_; }
    constexpr std::int64_t Max() const { return max_; }
    constexpr Table RowsOf() const { return table_; }

    // The value within the range (and within what its type holds); values that are no number,
    // and every value of Any, as they are.
    template <typename T>
    T Keep(T value) const
    {
        if constexpr (!std::is_arithmetic_v<T> || std::is_same_v<T, bool>)
            return value;
        else if (!bounded_)
            return value;
        else if constexpr (std::is_floating_point_v<T>)
        {
            if (std::isnan(value) || value < static_cast<T>(min_))
                return static_cast<T>(min_);
            return value > static_cast<T>(max_) ? static_cast<T>(max_) : value;
        }
        else
        {
            using Limits = std::numeric_limits<T>;
            const T low = std::cmp_less(min_, Limits::min()) ? Limits::min() : static_cast<T>(min_);
            const T high = std::cmp_greater(max_, Limits::max()) ? Limits::max() : static_cast<T>(max_);
            return value < low ? low : (value > high ? high : value);
        }
    }

    // value + delta within the range, without overflow; a sum that is no number (infinity less
    // infinity) leaves the value as it was.
    template <typename T>
    T Add(T value, T delta) const
    {
        static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>);
        if constexpr (std::is_floating_point_v<T>)
        {
            const T sum = value + delta;
            return Keep(std::isnan(sum) ? value : sum);
        }
        else
        {
            T sum{};
            if (__builtin_add_overflow(value, delta, &sum))
                sum = delta > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
            return Keep(sum);
        }
    }

private:
    constexpr SnapshotRange() = default;
    constexpr SnapshotRange(std::int64_t min, std::int64_t max, Table table = Table::None)
        : min_(min), max_(max), table_(table), bounded_(true)
    {
    }

    std::int64_t min_ = std::numeric_limits<std::int64_t>::min();
    std::int64_t max_ = std::numeric_limits<std::int64_t>::max();
    Table table_ = Table::None;
    bool bounded_ = false;
};
