#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// SHA-256 of bytes. Coupon codes ship only as salted hashes of this kind, so a look through the
// packaged tables does not give the codes away.
class Sha256
{
public:
    using Digest = std::array<std::uint8_t, 32>;

    Sha256();

    // Adds bytes to the message; may be called any number of times before Finish.
    void Update(std::string_view bytes);
    // The digest of everything added; the object starts a new message afterwards.
    Digest Finish();

    static Digest Of(std::string_view bytes);
    // The digest as 64 lower-case hexadecimal digits.
    static std::string HexOf(std::string_view bytes);
    static std::string ToHex(const Digest& digest);

private:
    void Reset();
    void Compress(const std::uint8_t* block);

    std::array<std::uint32_t, 8> _state{};
    std::array<std::uint8_t, 64> _block{};
    std::size_t _blockUsed = 0;
    std::uint64_t _length = 0;
};
