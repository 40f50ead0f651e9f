#pragma once

#include <SDL.h>
#include <filesystem>
#include <string>

namespace engine
{

// A file for SDL and its libraries to read (pictures, sounds, fonts), opened as every outside file
// is: a regular file only, up to the size of an asset, without blocking.
class SdlFile
{
public:
    // Null with the reason when the file is refused; SDL closes it with the stream.
    static SDL_RWops* Open(const std::filesystem::path& file, std::string& reason);
};

} // namespace engine
