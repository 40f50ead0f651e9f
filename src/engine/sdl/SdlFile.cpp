/*
 * Opens a file through BoundedFile and passes its ownership to an SDL stream.
 */
#include "engine/sdl/SdlFile.h"

#include "engine/BoundedFile.h"
#include "engine/Resources.h"

namespace engine
{

SDL_RWops* SdlFile::Open(const std::filesystem::path& file, std::string& reason)
{
    BoundedFile::Handle handle = BoundedFile::Open(file, Resources::kMaxFileBytes, reason);
    if (!handle)
        return nullptr;
    SDL_RWops* stream = SDL_RWFromFP(handle.get(), SDL_TRUE);
    if (!stream)
    {
        // The handle still owns the file here and closes it on return.
        reason = SDL_GetError();
        return nullptr;
    }
    handle.release(); // closed with the stream
    return stream;
}

} // namespace engine
