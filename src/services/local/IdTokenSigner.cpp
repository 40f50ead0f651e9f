/*
 * Issues and checks text tokens that carry JSON claims as hex, followed by a dot and an
 * HMAC-SHA256 of that hex. ForInstall loads the key from a private file, or creates and stores it
 * on first use. Sign and Check share Mac and the hex helpers, so a token checks only under the key
 * that signed it. Check compares the signature before it decodes or parses the payload.
 */
#include "services/local/IdTokenSigner.h"

#include "engine/JsonText.h"
#include "services/local/PrivateFile.h"
#include "services/local/SecureRandom.h"

#include <nettle/hmac.h>
#include <nettle/memops.h>

namespace services
{

namespace
{

std::string Hex(const unsigned char* bytes, std::size_t size)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i)
    {
        text.push_back(kDigits[bytes[i] >> 4]);
        text.push_back(kDigits[bytes[i] & 15]);
    }
    return text;
}

// Accepts only the form Hex writes: an odd length, or a character outside 0-9 and a-f (capitals
// included), gives none. Empty text gives empty bytes, so a caller that needs a length must test
// it.
std::optional<std::string> Unhex(const std::string& text)
{
    if (text.size() % 2 != 0)
        return std::nullopt;
    std::string bytes;
    bytes.reserve(text.size() / 2);
    auto digit = [](char c) -> int
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        return -1;
    };
    for (std::size_t i = 0; i < text.size(); i += 2)
    {
        const int hi = digit(text[i]);
        const int lo = digit(text[i + 1]);
        if (hi < 0 || lo < 0)
            return std::nullopt;
        // "af" gives 10 * 16 + 15 = 175, the byte Hex wrote it from.
        bytes.push_back(static_cast<char>(hi * 16 + lo));
    }
    return bytes;
}

} // namespace

std::unique_ptr<IdTokenSigner> IdTokenSigner::ForInstall(const std::filesystem::path& file,
                                                         std::string& error)
{
    Key key{};
    // Its own message: `error` may hold what an earlier step reported and lived with.
    std::string readError;
    const std::optional<std::string> stored = PrivateFile::Read(file, readError);
    // An unreadable key file ends here and is not replaced: a new key would refuse the tokens
    // signed with the old one.
    if (!readError.empty())
    {
        error = std::move(readError);
        return nullptr;
    }
    if (stored)
    {
        const auto bytes = Unhex(*stored);
        // The size test also keeps the copy below within the 32 bytes of the key.
        if (!bytes || bytes->size() != key.size())
        {
            error = "the install key " + file.string() + " is damaged (expected 64 hex digits)";
            return nullptr;
        }
        std::copy(bytes->begin(), bytes->end(), key.begin());
    }
    else
    {
        SecureRandom::Fill(key.data(), key.size());
        // The new key is used only once it is stored, or its tokens would fail the check after a
        // restart.
        if (!PrivateFile::Write(file, Hex(key.data(), key.size()), error))
            return nullptr;
    }
    return std::make_unique<IdTokenSigner>(key);
}

std::string IdTokenSigner::Mac(const std::string& text) const
{
    hmac_sha256_ctx ctx;
    hmac_sha256_set_key(&ctx, key_.size(), key_.data());
    hmac_sha256_update(&ctx, text.size(), reinterpret_cast<const std::uint8_t*>(text.data()));
    std::array<unsigned char, SHA256_DIGEST_SIZE> digest{};
    hmac_sha256_digest(&ctx, digest.size(), digest.data());
    return Hex(digest.data(), digest.size());
}

std::string IdTokenSigner::Sign(const nlohmann::json& claims) const
{
    const std::string body = claims.dump();
    const std::string payload = Hex(reinterpret_cast<const unsigned char*>(body.data()), body.size());
    // The signature covers the hex text, not the JSON, so Check never has to reproduce the same
    // dump. Hex holds no dot, so the first dot is the separator.
    return payload + "." + Mac(payload);
}

std::optional<nlohmann::json> IdTokenSigner::Check(const std::string& token) const
{
    const auto dot = token.find('.');
    if (dot == std::string::npos || token.size() > 8192)
        return std::nullopt;
    const std::string payload = token.substr(0, dot);
    const std::string signature = token.substr(dot + 1);
    const std::string expected = Mac(payload);
    // Lengths first, since the comparison reads the expected size from both sides. Its time does
    // not depend on where the bytes differ.
    if (signature.size() != expected.size() ||
        !nettle_memeql_sec(signature.data(), expected.data(), expected.size()))
        return std::nullopt;
    const auto body = Unhex(payload);
    if (!body)
        return std::nullopt;
    nlohmann::json claims = engine::JsonText::Parse(*body, "the token").value;
    if (!claims.is_object())
        return std::nullopt;
    return claims;
}

} // namespace services
