#include "engine/sdl/SdlRenderBackend.h"

#include "engine/Log.h"
#include "engine/sdl/SdlGlyphAtlas.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstddef>

namespace engine
{

static_assert(sizeof(render::Vertex) == sizeof(SDL_Vertex));
static_assert(offsetof(render::Vertex, color) == offsetof(SDL_Vertex, color));
static_assert(offsetof(render::Vertex, uv) == offsetof(SDL_Vertex, tex_coord));

namespace
{
SDL_BlendMode BlendOf(render::BlendMode mode)
{
    switch (mode)
    {
    case render::BlendMode::Add:
        return SDL_BLENDMODE_ADD;
    case render::BlendMode::Multiply:
        return SDL_BLENDMODE_MOD;
    case render::BlendMode::Blend:
        break;
    }
    return SDL_BLENDMODE_BLEND;
}
} // namespace

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, const SdlFontChain& fonts)
    : renderer_(renderer), atlas_(std::make_unique<SdlGlyphAtlas>(renderer, fonts))
{
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0)
        Log::Error("SDL_image cannot read PNG: {}", IMG_GetError());
}

SdlRenderBackend::~SdlRenderBackend()
{
    for (SDL_Texture* texture : textures_)
        if (texture)
            SDL_DestroyTexture(texture);
    atlas_.reset();
    IMG_Quit();
}

int SdlRenderBackend::loadedTextures() const
{
    int n = 0;
    for (SDL_Texture* texture : textures_)
        n += texture != nullptr;
    return n;
}

SDL_Texture* SdlRenderBackend::Texture(render::TextureId id, const render::TextureTable& table)
{
    if (id == render::kNoTexture)
        return nullptr;
    if (id == render::kGlyphAtlas)
        return atlas_->texture();
    if (id > table.count())
        return nullptr;
    if (textures_.size() < table.count())
    {
        textures_.resize(table.count(), nullptr);
        tried_.resize(table.count(), false);
        opaque_.resize(table.count(), false);
    }
    const std::size_t at = id - 1;
    if (!tried_[at])
    {
        tried_[at] = true;
        const auto& info = table.info(id);
        SDL_Surface* loaded = IMG_Load(info.file.string().c_str());
        SDL_Surface* surface =
            loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
        if (loaded)
            SDL_FreeSurface(loaded);
        if (surface)
        {
            bool opaque = true;
            for (int y = 0; y < surface->h && opaque; ++y)
            {
                const auto* row =
                    reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                    static_cast<std::ptrdiff_t>(y) * surface->pitch);
                for (int x = 0; x < surface->w && opaque; ++x)
                    opaque = (row[x] >> 24) == 0xFF;
            }
            opaque_[at] = opaque;
            textures_[at] = SDL_CreateTextureFromSurface(renderer_, surface);
            SDL_FreeSurface(surface);
        }
        if (!textures_[at])
            Log::Warning("image '{}' does not decode ({}); drawing its stand-in", info.path, IMG_GetError());
    }
    return textures_[at];
}

void SdlRenderBackend::Render(const render::DrawList& list, const render::TextureTable& textures)
{
    drawCalls_ = 0;
    const auto& items = list.items();
    const auto* allVertices = reinterpret_cast<const SDL_Vertex*>(list.vertices().data());
    for (const render::DrawList::Batch& batch : list.batches())
    {
        const render::DrawItem& first = items[batch.firstItem];
        vertices_.clear();
        indices_.clear();
        for (std::uint32_t i = batch.firstItem; i < batch.firstItem + batch.itemCount; ++i)
        {
            const render::DrawItem& item = items[i];
            if (item.text)
            {
                atlas_->AppendRun(list.text(item), vertices_, indices_);
                continue;
            }
            const int base = static_cast<int>(vertices_.size());
            vertices_.insert(vertices_.end(), allVertices + item.firstVertex,
                             allVertices + item.firstVertex + item.vertexCount);
            for (std::uint32_t k = 0; k < item.indexCount; ++k)
                indices_.push_back(base + list.indices()[item.firstIndex + k]);
        }
        if (indices_.empty())
            continue;
        SDL_Texture* texture = Texture(first.texture, textures);
        if (first.clipped)
        {
            const SDL_Rect clip{static_cast<int>(first.clip.x), static_cast<int>(first.clip.y),
                                static_cast<int>(first.clip.w), static_cast<int>(first.clip.h)};
            SDL_RenderSetClipRect(renderer_, &clip);
        }
        else
            SDL_RenderSetClipRect(renderer_, nullptr);
        if (texture)
        {
            // An opaque image under an opaque tint covers what is below: no blending needed, and
            // the software renderer copies it much faster.
            bool solid = first.blend == render::BlendMode::Blend && first.texture != render::kGlyphAtlas &&
                         opaque_[first.texture - 1];
            for (std::size_t v = 0; v < vertices_.size() && solid; ++v)
                solid = vertices_[v].color.a == 255;
            SDL_SetTextureBlendMode(texture, solid ? SDL_BLENDMODE_NONE : BlendOf(first.blend));
        }
        else
            SDL_SetRenderDrawBlendMode(renderer_, BlendOf(first.blend));
        SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size()));
        ++drawCalls_;
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

} // namespace engine
