#pragma once

#include "player/HashInt.h"
#include "player/HashLong.h"

#include <array>
#include <cstdint>

// The shared key table of the masked numbers. A masked number remembers only the slot of the key it
// was mixed with, so the keys themselves never travel with a value; the pads derived from them are
// worked out when the game is compiled.
class HashKey
{
public:
    static constexpr int KeyCount = 8;

    // The eight keys, never changed.
    static const std::array<std::int32_t, KeyCount>& Keys() { return table_.keys; }

    // Pads of a slot: the 64-bit integer pad, the 32-bit one and the per-byte pads of the floating types.
    static std::uint64_t LongPad(int slot) { return table_.longPads[slot]; }
    static std::uint32_t IntPad(int slot) { return table_.intPads[slot]; }
    static const std::array<std::uint8_t, 8>& BytePads(int slot) { return table_.bytePads[slot]; }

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

    static constexpr PadTable Build();
    static const PadTable table_;
};

constexpr HashKey::PadTable HashKey::Build()
{
    PadTable t;
    t.keys = {0x5A17C3E9, -0x2F6B1D47, 0x3C91A0F5, -0x71E84B23,
              0x1D4F7A6B, -0x4A03C9D1, 0x68B2E517, -0x0E5D93AF};
    // Each byte position takes the key shifted by its own amount; the odd ones also flip a constant.
    constexpr std::array<int, 8> shifts = {3, 11, 19, 27, 7, 15, 23, 1};
    constexpr std::array<std::uint8_t, 8> flips = {0x00, 0xA5, 0x00, 0x3C, 0x00, 0x96, 0x00, 0x5A};
    for (int slot = 0; slot < KeyCount; ++slot)
    {
        const auto m = static_cast<std::uint64_t>(HashLong::LongDataHash(t.keys[slot]));
        t.longPads[slot] = m ^ (m << 1);
        const auto mi = static_cast<std::uint32_t>(HashInt::intDataHash(t.keys[slot]));
        t.intPads[slot] = mi ^ (mi << 1);
        const auto key = static_cast<std::uint32_t>(t.keys[slot]);
        for (int i = 0; i < 8; ++i)
            t.bytePads[slot][i] = static_cast<std::uint8_t>(((key >> shifts[i]) & 0xFFu) ^ flips[i]);
    }
    return t;
}

inline constexpr HashKey::PadTable HashKey::table_ = HashKey::Build();
