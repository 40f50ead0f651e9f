/*
 * Derives the pads of the masked number types from eight keys. Build runs each key through the
 * 64-bit and 32-bit mixers and also cuts it into eight bytes; Table runs Build once, on first use,
 * and Keys reads from that same table.
 */
#include "player/HashKey.h"

#include "player/HashInt.h"
#include "player/HashLong.h"

const std::array<std::int32_t, HashKey::KeyCount>& HashKey::Keys()
{
    return Table().keys;
}

const HashKey::PadTable& HashKey::Table()
{
    static const PadTable table = Build();
    return table;
}

HashKey::PadTable HashKey::Build()
{
    PadTable t;
    t.keys = {0x5A17C3E9, -0x2F6B1D47, 0x3C91A0F5, -0x71E84B23,
              0x1D4F7A6B, -0x4A03C9D1, 0x68B2E517, -0x0E5D93AF};
    for (int slot = 0; slot < KeyCount; ++slot)
    {
        const auto m = static_cast<std::uint64_t>(HashLong::LongDataHash(t.keys[slot]));
        // Each bit is combined with its lower neighbour; the top bit shifted out is dropped.
        t.longPads[slot] = m ^ (m << 1);
        const auto mi = static_cast<std::uint32_t>(HashInt::intDataHash(t.keys[slot]));
        t.intPads[slot] = mi ^ (mi << 1);

        // Each byte position takes the key shifted by its own amount; the odd ones also flip a constant.
        const auto key = static_cast<std::uint32_t>(t.keys[slot]);
        // At shift 27 only five key bits remain, so the top three bits of that byte come from the
        // flip alone.
        static constexpr std::array<int, 8> shifts = {3, 11, 19, 27, 7, 15, 23, 1};
        static constexpr std::array<std::uint8_t, 8> flips = {0x00, 0xA5, 0x00, 0x3C, 0x00, 0x96, 0x00, 0x5A};
        for (int i = 0; i < 8; ++i)
            t.bytePads[slot][i] = static_cast<std::uint8_t>((key >> shifts[i]) & 0xFFu) ^ flips[i];
    }
    return t;
}
