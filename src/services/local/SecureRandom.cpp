/*
 * Draws bytes from getrandom and turns them into ids. Id takes its bytes through Fill, so a
 * failing source throws from both.
 */
#include "services/local/SecureRandom.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <sys/random.h>

namespace services
{

void SecureRandom::Fill(void* bytes, std::size_t size)
{
    auto* out = static_cast<unsigned char*>(bytes);
    while (size > 0)
    {
        // getrandom may give fewer bytes than asked, so the loop moves on by what came.
        const ssize_t got = getrandom(out, size, 0);
        if (got < 0)
        {
            // A signal interrupted the call before it gave data; try again.
            if (errno == EINTR)
                continue;
            throw std::runtime_error(std::string("no secure random source: ") + std::strerror(errno));
        }
        out += got;
        size -= static_cast<std::size_t>(got);
    }
}

std::string SecureRandom::Id(std::size_t length)
{
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    constexpr unsigned kCount = sizeof(kAlphabet) - 1; // 62
    std::string id;
    id.reserve(length);
    // Counts accepted letters, since a dropped byte adds none. 256 / 62 is 4, so bytes below 248
    // are used: 61 gives '9', 62 gives 'A' again, and 250 is drawn anew.
    while (id.size() < length)
    {
        unsigned char byte = 0;
        Fill(&byte, 1);
        // Bytes above the last whole multiple of 62 are dropped, so no letter is more likely.
        if (byte < (256 / kCount) * kCount)
            id.push_back(kAlphabet[byte % kCount]);
    }
    return id;
}

} // namespace services
