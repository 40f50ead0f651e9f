#pragma once

#include <cstdint>
#include <string>

// A 64-bit integer kept masked in memory. Every construction takes the next key slot of this type, so
// the same number stored twice sits in memory under two different masks. Reads decode every time.
class HashLong
{
public:
    HashLong() = default;
    HashLong(std::int64_t value); // NOLINT: implicit on purpose, stores read like plain numbers

    operator std::int64_t() const { return Decode(); } // NOLINT: implicit on purpose

    // The integer mixing of a key; pure.
    static constexpr std::int64_t LongDataHash(std::int64_t value)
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

    // Same masked form in the same slot; the same number in two slots is not equal.
    bool Equals(const HashLong& other) const;
    // Hash of the plain value, as for a plain 64-bit integer.
    std::int32_t GetHashCode() const;
    std::string ToString() const;

    int KeyNum() const { return keyNum_; }

private:
    void Encode(std::int64_t value);
    std::int64_t Decode() const;

    std::int64_t value_ = 0;
    std::int32_t keyNum_ = 0;
    // Tells a never-set value from a stored one whose masked form happens to be zero.
    bool assigned_ = false;

    static std::uint32_t calKey_;
};
