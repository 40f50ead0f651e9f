/*
 * Stores a double as eight bytes XORed with the pad of one key slot and rebuilds it on each read.
 * The value constructor draws a slot from the type's shared counter, Encode masks with that slot,
 * and Decode applies the same pad again, since XOR undoes itself. A default-made value keeps slot
 * 0 and reads as 0.0 until Encode runs.
 */
#include "player/HashDouble.h"

#include "core/NetFormat.h"
#include "player/HashKey.h"

#include <bit>

std::uint32_t HashDouble::calKey_ = 0;

HashDouble::HashDouble(double value) : keyNum_(HashKey::NextSlot(calKey_))
{
    Encode(value);
}

void HashDouble::Encode(double value)
{
    const std::uint64_t masked = std::bit_cast<std::uint64_t>(value) ^ Pad(keyNum_);
    for (int i = 0; i < 8; ++i)
        value_[i] = static_cast<std::uint8_t>(masked >> (8 * i));
    assigned_ = true;
}

double HashDouble::Decode() const
{
    // The zero bytes of an unset value would otherwise come out as the slot's pad.
    if (!assigned_)
        return 0.0;
    return std::bit_cast<double>(LittleEndian(value_) ^ Pad(keyNum_));
}

std::int32_t HashDouble::GetHashCode() const
{
    double v = Decode();
    if (v == 0.0)
        v = 0.0; // -0 and +0 hash alike
    // 1.0 has the bits 0x3FF0000000000000, so its halves fold to 0x3FF00000.
    const auto bits = std::bit_cast<std::uint64_t>(v);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits) ^
                                     static_cast<std::uint32_t>(bits >> 32));
}

std::string HashDouble::ToString() const
{
    return NetFormat::ToString(Decode());
}

std::string HashDouble::ToString(std::string_view format) const
{
    return NetFormat::Format(Decode(), format);
}

std::uint64_t HashDouble::LittleEndian(const std::array<std::uint8_t, 8>& b)
{
    // Written out in full, so that the compiler reads the eight bytes as one word.
    return std::uint64_t{b[0]} | std::uint64_t{b[1]} << 8 | std::uint64_t{b[2]} << 16 |
           std::uint64_t{b[3]} << 24 | std::uint64_t{b[4]} << 32 | std::uint64_t{b[5]} << 40 |
           std::uint64_t{b[6]} << 48 | std::uint64_t{b[7]} << 56;
}

std::uint64_t HashDouble::Pad(int slot)
{
    return LittleEndian(HashKey::BytePads(slot));
}
