/*
 * Turns picture names into texture ids and remembers every answer for a non-empty name, failures
 * included. Only the first request for a name reads the disk, and then just the PNG header. An id
 * is the entry's position plus one, so entries must not be removed or reordered.
 */
#include "engine/render/TextureTable.h"

#include "engine/BoundedFile.h"
#include "engine/Log.h"
#include "engine/PicturePath.h"
#include "engine/Resources.h"

#include <algorithm>
#include <iterator>

namespace engine::render
{

bool TextureTable::ReadPngSize(const std::filesystem::path& file, int& width, int& height, std::string& error)
{
    std::string reason;
    const auto bytes = BoundedFile::ReadHead(file, 24, reason);
    if (!bytes)
    {
        error = reason;
        return false;
    }
    const auto* head = reinterpret_cast<const unsigned char*>(bytes->data());
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (bytes->size() != 24 || !std::equal(std::begin(kSignature), std::end(kSignature), head) ||
        std::string_view(bytes->data() + 12, 4) != "IHDR")
    {
        error = "not a PNG image";
        return false;
    }
    // PNG stores sizes with the high byte first. A top byte of 0x80 or more turns the result
    // negative, which the `<= 0` test below refuses.
    auto be32 = [&](int at)
    { return (head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3]; };
    width = be32(16);
    height = be32(20);
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384)
    {
        error = "image size out of range";
        return false;
    }
    return true;
}

TextureId TextureTable::Find(std::string_view resourcePath, bool logMissing)
{
    if (resourcePath.empty())
        return kNoTexture;
    // A remembered failure also returns here: a file added later is not noticed, and a name first
    // asked for quietly stays unlogged.
    if (auto it = byPath_.find(resourcePath); it != byPath_.end())
        return it->second;
    Info info;
    info.path = std::string(resourcePath);
    TextureId id = kNoTexture;
    std::string error;
    if (const std::string file = PicturePath::File(resourcePath); file.empty())
        error = "path refused";
    else
    {
        info.file = Resources::Root() / file;
        if (ReadPngSize(info.file, info.width, info.height, error))
        {
            textures_.push_back(info);
            // Taken after the push, so the first entry gets 1 and 0 stays free for kNoTexture.
            id = static_cast<TextureId>(textures_.size());
        }
    }
    if (id == kNoTexture && logMissing)
    {
        Log::Warning("image '{}' cannot be drawn ({}); drawing its stand-in", info.path, error);
        missing_.push_back(info.path);
    }
    byPath_.emplace(info.path, id);
    return id;
}

} // namespace engine::render
