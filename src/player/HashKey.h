#pragma once

#include <array>
#include <cstdint>

// The shared key table of the masked numbers. A masked number remembers only the slot of the key it
// was mixed with, so the keys themselves never travel with a value; the pads derived from them are
// worked out once, the first time the table is used.
class HashKey
{
public:
    static constexpr int KeyCount = 8;

    // The eight keys, filled on first use and never changed.
    static const std::array<std::int32_t, KeyCount>& Keys();

    // Pads of a slot: the 64-bit integer pad, the 32-bit one and the per-byte pads of the floating types.
    static std::uint64_t LongPad(int slot) { return Table().longPads[slot]; }
    static std::uint32_t IntPad(int slot) { return Table().intPads[slot]; }
    static const std::array<std::uint8_t, 8>& BytePads(int slot) { return Table().bytePads[slot]; }

    // The next slot of one masked type: the counter goes up by one and the slot is its remainder by
    // the key count. The counter wraps without leaving 0..7 (2^32 is a multiple of 8).
    static int NextSlot(std::uint32_t& counter)
    {
        ++counter;
        return static_cast<int>(counter % KeyCount);
    }

private:
    struct PadTable
    {
        std::array<std::int32_t, KeyCount> keys{};
        std::array<std::uint64_t, KeyCount> longPads{};
        std::array<std::uint32_t, KeyCount> intPads{};
        std::array<std::array<std::uint8_t, 8>, KeyCount> bytePads{};
    };

    static const PadTable& Table();
    static PadTable Build();
};
