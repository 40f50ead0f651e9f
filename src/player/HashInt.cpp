/*
 * Keeps a 32-bit integer XORed with its slot's pad; construction picks the slot before Encode uses
 * it, and each read goes through Decode.
 */
#include "player/HashInt.h"

#include "player/HashKey.h"

std::uint32_t HashInt::calKey_ = 0;

HashInt::HashInt(std::int32_t value) : keyNum_(HashKey::NextSlot(calKey_))
{
    Encode(value);
}

std::string HashInt::ToString() const
{
    return std::to_string(Decode());
}

void HashInt::Encode(std::int32_t value)
{
    value_ = static_cast<std::int32_t>(static_cast<std::uint32_t>(value) ^ HashKey::IntPad(keyNum_));
    assigned_ = true;
}

std::int32_t HashInt::Decode() const
{
    // Without this an unset value would read as the pad of slot 0.
    if (!assigned_)
        return 0;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value_) ^ HashKey::IntPad(keyNum_));
}
