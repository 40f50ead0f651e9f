/*
 * Hashes a message of any length in a stream. Update gathers bytes into a 64-byte block and
 * Compress folds each full block into the eight-word state; Finish pads the last block through
 * Update itself, writes out the state and resets the object. Between calls _blockUsed stays below
 * 64, and a full block is compressed at once, so only unprocessed bytes wait in the buffer.
 */
#include "core/Sha256.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace
{

constexpr std::array<std::uint32_t, 64> RoundConstants = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
};

constexpr std::array<std::uint32_t, 8> InitialState = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                                       0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};

} // namespace

Sha256::Sha256()
{
    Reset();
}

void Sha256::Update(std::string_view bytes)
{
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    std::size_t size = bytes.size();
    _length += size;
    while (size > 0)
    {
        // At least 1, as the block is never full here. With 60 bytes waiting and 10 arriving, 4
        // complete the block and 6 start the next.
        const std::size_t take = std::min(size, _block.size() - _blockUsed);
        std::memcpy(_block.data() + _blockUsed, data, take);
        _blockUsed += take;
        data += take;
        size -= take;
        if (_blockUsed == _block.size())
        {
            Compress(_block.data());
            _blockUsed = 0;
        }
    }
}

Sha256::Digest Sha256::Finish()
{
    // Taken before the padding, because Update adds the padding bytes to _length too.
    const std::uint64_t bitLength = _length * 8;
    const std::uint8_t one = 0x80;
    Update(std::string_view(reinterpret_cast<const char*>(&one), 1));
    const std::uint8_t zero = 0;
    // Leaves exactly 8 bytes for the length. A 3-byte message gets 52 zeros; a 60-byte one gets 3
    // that fill its block, then 56 in a new one.
    while (_blockUsed != 56)
        Update(std::string_view(reinterpret_cast<const char*>(&zero), 1));
    std::uint8_t lengthBytes[8];
    for (int i = 0; i < 8; ++i)
        lengthBytes[i] = static_cast<std::uint8_t>(bitLength >> (56 - 8 * i));
    // These bytes bring the block to 64, so this call runs the final Compress and _state is ready
    // to read.
    Update(std::string_view(reinterpret_cast<const char*>(lengthBytes), 8));

    Digest digest{};
    for (std::size_t i = 0; i < _state.size(); ++i)
    {
        // Highest byte first: the word 0x6a09e667 becomes 6a, 09, e6, 67.
        for (std::size_t j = 0; j < 4; ++j)
            digest[i * 4 + j] = static_cast<std::uint8_t>(_state[i] >> (24 - 8 * j));
    }
    Reset();
    return digest;
}

Sha256::Digest Sha256::Of(std::string_view bytes)
{
    Sha256 hash;
    hash.Update(bytes);
    return hash.Finish();
}

std::string Sha256::HexOf(std::string_view bytes)
{
    return ToHex(Of(bytes));
}

std::string Sha256::ToHex(const Digest& digest)
{
    static constexpr char Digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(digest.size() * 2);
    for (const std::uint8_t byte : digest)
    {
        text += Digits[byte >> 4];
        text += Digits[byte & 0x0f];
    }
    return text;
}

void Sha256::Reset()
{
    _state = InitialState;
    _blockUsed = 0;
    _length = 0;
}

void Sha256::Compress(const std::uint8_t* block)
{
    std::array<std::uint32_t, 64> w{};
    for (std::size_t i = 0; i < 16; ++i)
    {
        // Big-endian whatever the host's byte order: 61 62 63 80 reads as 0x61626380. Widening
        // before the shift keeps a high byte out of the sign bit of int.
        w[i] = (std::uint32_t{block[i * 4]} << 24) | (std::uint32_t{block[i * 4 + 1]} << 16) |
               (std::uint32_t{block[i * 4 + 2]} << 8) | std::uint32_t{block[i * 4 + 3]};
    }
    for (std::size_t i = 16; i < 64; ++i)
    {
        const std::uint32_t s0 = std::rotr(w[i - 15], 7) ^ std::rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
        const std::uint32_t s1 = std::rotr(w[i - 2], 17) ^ std::rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
        // Unsigned addition wraps modulo 2^32, which the algorithm relies on here and in the
        // rounds.
        w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }

    std::uint32_t a = _state[0], b = _state[1], c = _state[2], d = _state[3];
    std::uint32_t e = _state[4], f = _state[5], g = _state[6], h = _state[7];
    for (std::size_t i = 0; i < 64; ++i)
    {
        const std::uint32_t s1 = std::rotr(e, 6) ^ std::rotr(e, 11) ^ std::rotr(e, 25);
        const std::uint32_t choose = (e & f) ^ (~e & g);
        const std::uint32_t t1 = h + s1 + choose + RoundConstants[i] + w[i];
        const std::uint32_t s0 = std::rotr(a, 2) ^ std::rotr(a, 13) ^ std::rotr(a, 22);
        const std::uint32_t majority = (a & b) ^ (a & c) ^ (b & c);
        const std::uint32_t t2 = s0 + majority;
        // The order matters: each variable is copied onward before it is overwritten, and e needs
        // the old d.
        h = g;
        g = f;
        f = e;
        e = d + t1;
        d = c;
        c = b;
        b = a;
        a = t1 + t2;
    }
    // Adding to the old state, not replacing it, chains this block to those before it.
    _state[0] += a;
    _state[1] += b;
    _state[2] += c;
    _state[3] += d;
    _state[4] += e;
    _state[5] += f;
    _state[6] += g;
    _state[7] += h;
}
