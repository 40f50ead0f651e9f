/*
 * Looks up sprites by path and remembers every answer, found or not. On the first request for a
 * path, Find has ReadPng take the size from the PNG header, then ReadData lays the optional sprite
 * data over it. The results live in one map shared by the whole program until Clear empties it.
 * The pixels themselves are not decoded here.
 */
#include "engine/ui/Sprite.h"

#include "engine/BoundedFile.h"
#include "engine/Log.h"
#include "engine/PicturePath.h"
#include "engine/Resources.h"

#include <array>
#include <cmath>
#include <fmt/format.h>
#include <map>
#include <optional>

namespace engine::ui
{

namespace
{
std::map<std::string, std::optional<Sprite>, std::less<>>& Cache()
{
    // An empty optional records a path that failed. Map nodes do not move on insertion, so
    // pointers given out by Find survive later lookups.
    static std::map<std::string, std::optional<Sprite>, std::less<>> cache;
    return cache;
}

std::optional<Sprite> ReadPng(std::string_view name)
{
    const std::string file = PicturePath::File(name);
    if (file.empty())
        return std::nullopt;
    std::string reason;
    // A PNG opens with an 8-byte signature, a 4-byte chunk length and the 4-byte chunk type; width
    // and height follow at offsets 16 and 20, big-endian, so 24 bytes are enough.
    const auto bytes = BoundedFile::ReadHead(Resources::Root() / file, 24, reason);
    if (!bytes || bytes->size() < 24)
        return std::nullopt;
    const auto* head = reinterpret_cast<const unsigned char*>(bytes->data());
    static constexpr std::array<unsigned char, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    for (std::size_t i = 0; i < kSignature.size(); ++i)
        if (head[i] != kSignature[i])
            return std::nullopt;
    auto be32 = [&](std::size_t at)
    { return (head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3]; };
    Sprite s;
    s.path = PicturePath::Of(name);
    s.size = {static_cast<float>(be32(16)), static_cast<float>(be32(20))};
    return s;
}

// A number of at least 0 (more than 0 when `positive`), or nothing.
std::optional<float> Measure(const nlohmann::json& value, bool positive)
{
    if (!value.is_number())
        return std::nullopt;
    const double v = value.get<double>();
    if (!std::isfinite(v) || v < 0.0 || (positive && v <= 0.0) || v > 1e6)
        return std::nullopt;
    return static_cast<float>(v);
}

// Applies the sprite data to a sprite of picture pixels; what is wrong with it, or empty.
std::string ApplyData(const nlohmann::json& data, Sprite& sprite)
{
    // The sprite is written only after every check has passed, so an error return leaves it at its
    // plain pixel size.
    if (!data.is_object())
        return "it is not an object";
    RectOffset border;
    float scale = 1.0f;
    for (const auto& [key, value] : data.items())
    {
        if (key == "scale")
        {
            const auto s = Measure(value, true);
            if (!s)
                return fmt::format("\"scale\" is {}, not a number above 0", value.dump());
            scale = *s;
        }
        else if (key == "border")
        {
            if (!value.is_object())
                return "\"border\" is not an object";
            for (const auto& [edge, inset] : value.items())
            {
                float* slot = edge == "left"     ? &border.left
                              : edge == "right"  ? &border.right
                              : edge == "top"    ? &border.top
                              : edge == "bottom" ? &border.bottom
                                                 : nullptr;
                if (!slot)
                    return fmt::format("\"border\" has \"{}\", which is no edge", edge);
                const auto b = Measure(inset, false);
                if (!b)
                    return fmt::format("border \"{}\" is {}, not a number of 0 or more", edge, inset.dump());
                *slot = *b;
            }
        }
        else
            return fmt::format("\"{}\" is no sprite setting", key);
    }
    // Compared before scaling, as both sides are still in picture pixels. Borders that exactly
    // fill the picture are accepted.
    if (border.horizontal() > sprite.size.x || border.vertical() > sprite.size.y)
        return fmt::format("the borders ({} across, {} down) are larger than the {}x{} picture",
                           border.horizontal(), border.vertical(), sprite.size.x, sprite.size.y);
    // With a 64x64 picture, borders of 24 and scale 4, the check sees 48 against 64, then the size
    // becomes 256x256 and each border 96.
    sprite.size = sprite.size * scale;
    sprite.border = {border.left * scale, border.right * scale, border.top * scale, border.bottom * scale};
    return {};
}

void ReadData(Sprite& sprite)
{
    // Resources finds "<path>.sprite.json".
    const auto data = Resources::LoadJson(sprite.path + ".sprite");
    // Sprite data is optional, so its absence is not logged.
    if (data.status == Resources::Status::Missing)
        return;
    std::string problem = data.Ok() ? ApplyData(data.value, sprite) : data.message;
    if (!problem.empty())
        Log::Warning("sprite '{}': its data {} is not used ({}); the picture is drawn whole", sprite.path,
                     data.file, problem);
}
} // namespace

const Sprite* Sprite::Find(std::string_view path)
{
    if (path.empty())
        return nullptr;
    auto& cache = Cache();
    auto it = cache.find(path);
    if (it == cache.end())
    {
        auto sprite = ReadPng(path);
        if (sprite)
            ReadData(*sprite);
        else
            Log::Warning("sprite '{}' is not a readable PNG image", path);
        // Failures are stored too, so a bad path is read and warned about once until Clear. The
        // key is the path as the caller spelled it.
        it = cache.emplace(std::string(path), std::move(sprite)).first;
    }
    return it->second ? &*it->second : nullptr;
}

void Sprite::Clear()
{
    // Clearing destroys the sprites, so pointers from earlier Find calls dangle; the new count
    // tells their holders to look up again.
    ++generation_;
    Cache().clear();
}

} // namespace engine::ui
