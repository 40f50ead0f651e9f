#pragma once

#include <cstdint>
#include <string>

// A 32-bit integer kept masked in memory. It behaves as an object: two instances holding the same
// number are equal only when they are the same instance.
class HashInt
{
public:
    HashInt() = default;
    HashInt(std::int32_t value); // NOLINT: implicit on purpose, stores read like plain numbers

    operator std::int32_t() const { return Decode(); } // NOLINT: implicit on purpose

    // The 32-bit integer mixing of a key; pure.
    static constexpr std::int32_t intDataHash(std::int32_t value)
    {
        auto z = static_cast<std::uint32_t>(value);
        z *= 0x9E3779B9u;
        z ^= z >> 16;
        z *= 0x85EBCA6Bu;
        z ^= z >> 13;
        z += 0xC2B2AE35u;
        z ^= z >> 16;
        return static_cast<std::int32_t>(z);
    }

    // Identity: the same instance.
    bool Equals(const HashInt& other) const { return this == &other; }
    std::int32_t GetHashCode() const { return Decode(); }
    std::string ToString() const;

    int KeyNum() const { return keyNum_; }

private:
    void Encode(std::int32_t value);
    std::int32_t Decode() const;

    std::int32_t value_ = 0;
    std::int32_t keyNum_ = 0;
    bool assigned_ = false;

    static std::uint32_t calKey_;
};
