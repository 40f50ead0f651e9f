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
    const auto bits = std::bit_cast<std::uint64_t>(value);
    for (int i = 0; i < 8; ++i)
        value_[i] = static_cast<std::uint8_t>(bits >> (8 * i));
    DoubleDataHash(value_, keyNum_);
    assigned_ = true;
}

double HashDouble::Decode() const
{
    if (!assigned_)
        return 0.0;
    auto image = value_;
    DoubleDataHash(image, keyNum_);
    std::uint64_t bits = 0;
    for (int i = 0; i < 8; ++i)
        bits |= static_cast<std::uint64_t>(image[i]) << (8 * i);
    return std::bit_cast<double>(bits);
}

std::int32_t HashDouble::GetHashCode() const
{
    double v = Decode();
    if (v == 0.0)
        v = 0.0; // -0 and +0 hash alike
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

void HashDouble::DoubleDataHash(std::array<std::uint8_t, 8>& bytes, int slot)
{
    const auto& pads = HashKey::BytePads(slot);
    for (int i = 0; i < 8; ++i)
        bytes[i] ^= pads[i];
}
