#pragma once

#include <cstddef>
#include <string>

namespace services
{

// Random bytes from the operating system's secure source, for account ids and keys.
class SecureRandom
{
public:
    // Fills `size` bytes; throws when the system cannot give them.
    static void Fill(void* bytes, std::size_t size);
    // `length` letters and digits, each equally likely.
    static std::string Id(std::size_t length);
};

} // namespace services
