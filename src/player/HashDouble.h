#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// A 64-bit floating number kept masked in memory as its little-endian byte image, each byte mixed
// with a pad of the key slot. Every construction takes the next slot of this type.
class HashDouble
{
public:
    HashDouble() = default;
    HashDouble(double value); // NOLINT: implicit on purpose, stores read like plain numbers

    operator double() const { return Decode(); } // NOLINT: implicit on purpose

    // Masks a plain value with this instance's slot and keeps it; the slot stays.
    void Encode(double value);
    double Decode() const;

    // Hash of the plain value, as for a plain double.
    std::int32_t GetHashCode() const;
    std::string ToString() const;
    // The decoded value under a numeric format ("N0", "F2", "#,##0"); throws for a malformed format.
    std::string ToString(std::string_view format) const;

    int KeyNum() const { return keyNum_; }
    // Field-by-field equality: same bytes in the same slot.
    friend bool operator==(const HashDouble&, const HashDouble&) = default;

private:
    // Byte i of the image is byte i of the number's little-endian form, mixed with pad byte i: the
    // mixing is one exclusive or of the two as numbers.
    static std::uint64_t LittleEndian(const std::array<std::uint8_t, 8>& bytes);
    static std::uint64_t Pad(int slot);

    std::array<std::uint8_t, 8> value_{};
    std::int32_t keyNum_ = 0;
    bool assigned_ = false;

    static std::uint32_t calKey_;
};
