#include "player/HashLong.h"

#include "player/HashKey.h"

std::uint32_t HashLong::calKey_ = 0;

HashLong::HashLong(std::int64_t value) : keyNum_(HashKey::NextSlot(calKey_))
{
    Encode(value);
}

std::int64_t HashLong::LongDataHash(std::int64_t value)
{
    auto z = static_cast<std::uint64_t>(value);
    z *= 0x9E3779B97F4A7C15ull;
    z ^= z >> 30;
    z *= 0xBF58476D1CE4E5B9ull;
    z ^= z >> 27;
    z += 0x94D049BB133111EBull;
    z ^= z >> 31;
    return static_cast<std::int64_t>(z);
}

bool HashLong::Equals(const HashLong& other) const
{
    return value_ == other.value_ && keyNum_ == other.keyNum_ && assigned_ == other.assigned_;
}

std::int32_t HashLong::GetHashCode() const
{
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
