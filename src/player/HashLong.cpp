/*
 * Keeps a 64-bit integer XORed with the pad of the slot its constructor picked. Reads, text and
 * hash go through Decode, while Equals compares the masked fields directly, so 5 stored in slots 1
 * and 2 is unequal yet hashes alike.
 */
#include "player/HashLong.h"

#include "player/HashKey.h"

std::uint32_t HashLong::calKey_ = 0;

HashLong::HashLong(std::int64_t value) : keyNum_(HashKey::NextSlot(calKey_))
{
    Encode(value);
}

bool HashLong::Equals(const HashLong& other) const
{
    return value_ == other.value_ && keyNum_ == other.keyNum_ && assigned_ == other.assigned_;
}

std::int32_t HashLong::GetHashCode() const
{
    // The two halves are folded together: 5 hashes to 5, and -1 to 0.
    const auto bits = static_cast<std::uint64_t>(Decode());
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits) ^
                                     static_cast<std::uint32_t>(bits >> 32));
}

std::string HashLong::ToString() const
{
    return std::to_string(Decode());
}

void HashLong::Encode(std::int64_t value)
{
    value_ = static_cast<std::int64_t>(static_cast<std::uint64_t>(value) ^ HashKey::LongPad(keyNum_));
    assigned_ = true;
}

std::int64_t HashLong::Decode() const
{
    if (!assigned_)
        return 0;
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(value_) ^ HashKey::LongPad(keyNum_));
}
