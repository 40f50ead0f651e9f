#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// A 32-bit floating number kept masked in memory as its little-endian byte image, each byte mixed
// with a pad of the key slot. Every construction takes the next slot of this type.
class HashFloat
{
public:
    HashFloat() = default;
    HashFloat(float value); // NOLINT: implicit on purpose, stores read like plain numbers

    operator float() const { return Decode(); } // NOLINT: implicit on purpose

    // Masks a plain value with this instance's slot and keeps it; the slot stays.
    void Encode(float value);
    float Decode() const;

    // Hash of the plain value, as for a plain float.
    std::int32_t GetHashCode() const;
    std::string ToString() const;
    // The decoded value under a numeric format ("N0", "F2", "#,##0"); throws for a malformed format.
    std::string ToString(std::string_view format) const;

    int KeyNum() const { return keyNum_; }
    // Field-by-field equality: same bytes in the same slot.
    friend bool operator==(const HashFloat&, const HashFloat&) = default;

private:
    static void FloatDataHash(std::array<std::uint8_t, 4>& bytes, int slot);

    std::array<std::uint8_t, 4> value_{};
    std::int32_t keyNum_ = 0;
    bool assigned_ = false;

    static std::uint32_t calKey_;
};
