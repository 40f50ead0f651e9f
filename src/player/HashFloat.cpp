/*
 * Keeps a float as four little-endian bytes XORed with the first four pad bytes of its key slot.
 * Construction picks the slot, Encode writes the masked bytes, and Decode reverses them with the
 * same FloatDataHash call, because a second XOR with one pad restores the input.
 */
#include "player/HashFloat.h"

#include "core/NetFormat.h"
#include "player/HashKey.h"

#include <bit>

std::uint32_t HashFloat::calKey_ = 0;

HashFloat::HashFloat(float value) : keyNum_(HashKey::NextSlot(calKey_))
{
    Encode(value);
}

void HashFloat::Encode(float value)
{
    const auto bits = std::bit_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        value_[i] = static_cast<std::uint8_t>(bits >> (8 * i));
    FloatDataHash(value_, keyNum_);
    assigned_ = true;
}

float HashFloat::Decode() const
{
    if (!assigned_)
        return 0.0f;
    // Unmasks a copy, so the stored bytes stay masked during a read.
    auto image = value_;
    FloatDataHash(image, keyNum_);
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i)
        bits |= static_cast<std::uint32_t>(image[i]) << (8 * i);
    return std::bit_cast<float>(bits);
}

std::int32_t HashFloat::GetHashCode() const
{
    float v = Decode();
    if (v == 0.0f)
        v = 0.0f; // -0 and +0 hash alike
    return std::bit_cast<std::int32_t>(v);
}

std::string HashFloat::ToString() const
{
    return NetFormat::ToString(Decode());
}

std::string HashFloat::ToString(std::string_view format) const
{
    return NetFormat::Format(Decode(), format);
}

void HashFloat::FloatDataHash(std::array<std::uint8_t, 4>& bytes, int slot)
{
    const auto& pads = HashKey::BytePads(slot);
    for (int i = 0; i < 4; ++i)
        bytes[i] ^= pads[i];
}
