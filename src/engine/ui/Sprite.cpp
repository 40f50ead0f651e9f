#include "engine/ui/Sprite.h"

#include "engine/BoundedFile.h"
#include "engine/Log.h"
#include "engine/Resources.h"

#include <array>
#include <map>
#include <optional>

namespace engine::ui
{

namespace
{
std::map<std::string, std::optional<Sprite>, std::less<>>& Cache()
{
    static std::map<std::string, std::optional<Sprite>, std::less<>> cache;
    return cache;
}

std::optional<Sprite> ReadPng(std::string_view path)
{
    std::string reason;
    const auto bytes = BoundedFile::ReadHead(Resources::Root() / (std::string(path) + ".png"), 24, reason);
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
    s.path = std::string(path);
    s.size = {static_cast<float>(be32(16)), static_cast<float>(be32(20))};
    return s;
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
        if (!sprite)
            Log::Warning("sprite '{}' is not a readable PNG image", path);
        it = cache.emplace(std::string(path), std::move(sprite)).first;
    }
    return it->second ? &*it->second : nullptr;
}

void Sprite::Register(Sprite sprite)
{
    std::string key = sprite.path;
    Cache()[std::move(key)] = std::move(sprite);
}

void Sprite::Clear()
{
    Cache().clear();
}

} // namespace engine::ui
