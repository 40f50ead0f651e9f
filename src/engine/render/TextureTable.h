#pragma once

#include "engine/render/TextureId.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine::render
{

// The images a frame draws, by picture name (PicturePath: "Sprite/Figure/shadow" or
// "Sprite/Figure/shadow.png" for assets/Sprite/Figure/shadow.png). Sizes come from the PNG header, so
// headless runs lay out exactly as the window does; back ends decode the pixels on first use. A missing or
// unreadable file answers kNoTexture and is logged once; callers draw their coloured stand-in instead.
class TextureTable
{
public:
    struct Info
    {
        std::string path;
        std::filesystem::path file;
        int width = 0;
        int height = 0;
    };

    // With `logMissing` false a missing file is a quiet answer (an optional part).
    TextureId Find(std::string_view resourcePath, bool logMissing = true);
    // Ids from 1 to count() are valid.
    const Info& info(TextureId id) const { return textures_[id - 1]; }
    std::size_t count() const { return textures_.size(); }
    // Paths asked for that have no readable PNG.
    const std::vector<std::string>& missing() const { return missing_; }

    // Width and height of a PNG file from its header; false (and the reason) when it is none.
    static bool ReadPngSize(const std::filesystem::path& file, int& width, int& height, std::string& error);

private:
    struct StringHash
    {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, TextureId, StringHash, std::equal_to<>> byPath_;
    std::vector<Info> textures_;
    std::vector<std::string> missing_;
};

} // namespace engine::render
