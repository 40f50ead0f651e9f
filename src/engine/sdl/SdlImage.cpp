/*
 * Decodes a picture file through SDL_image into rows of four-byte pixels without padding, so that
 * a pixel lies at y * width + x whatever format and pitch the file came in.
 */
#include "engine/sdl/SdlImage.h"

#include "engine/sdl/SdlFile.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine
{

bool SdlImage::Load(const std::string& file, std::string& error)
{
    SDL_RWops* in = SdlFile::Open(file, error);
    if (!in)
        return false;
    // The 1 makes SDL_image close the stream itself, also when decoding fails, so nothing here
    // closes it.
    SDL_Surface* loaded = IMG_Load_RW(in, 1);
    SDL_Surface* rgba = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (loaded)
        SDL_FreeSurface(loaded);
    if (!rgba)
    {
        error = IMG_GetError();
        return false;
    }
    width_ = rgba->w;
    height_ = rgba->h;
    pixels_.resize(static_cast<std::size_t>(width_) * height_);
    // RGBA32 is R, G, B, A in memory, as Pixel is.
    for (int y = 0; y < height_; ++y)
        SDL_memcpy(&pixels_[static_cast<std::size_t>(y) * width_],
                   static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                   static_cast<std::size_t>(width_) * 4);
    SDL_FreeSurface(rgba);
    return true;
}

} // namespace engine
