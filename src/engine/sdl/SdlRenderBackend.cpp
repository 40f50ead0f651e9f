/*
 * Turns a draw list into SDL calls. Render has the culler find what later opaque rectangles cover,
 * then cuts the batches into runs; DrawRun gathers a run into shared vertex and index arrays, has
 * them prepared for a software renderer and sends them off. Images are decoded when their texture
 * is first asked for, which may be by the culler. On a software target, stretched rectangles can
 * come from copies stamped with the frame that last used them, and the end of Render drops the
 * older ones. The renderer is borrowed and must outlive the backend.
 */
#include "engine/sdl/SdlRenderBackend.h"

#include "engine/Log.h"
#include "engine/sdl/SdlFile.h"
#include "engine/sdl/SdlGlyphAtlas.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cstddef>

namespace engine
{

// DrawRun reads the list's vertices in place through a cast to SDL_Vertex, so a change to either
// layout has to stop the build here rather than scramble the drawing.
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
    SDL_RendererInfo info{};
    // A renderer that cannot be queried counts as accelerated: its runs are not split and no
    // copies are kept.
    software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    splitMixedRuns_ = software_;
    // Kept copies are stretched in ARGB8888, as SDL stretches for such a target; a window's surface
    // of another format keeps SDL's own path. A renderer of a surface has none: ours are ARGB8888.
    SDL_Window* window = software_ ? SDL_RenderGetWindow(renderer) : nullptr;
    const SDL_Surface* onScreen = window ? SDL_GetWindowSurface(window) : nullptr;
    stretchable_ =
        software_ && (!window || (onScreen && onScreen->format->format == SDL_PIXELFORMAT_ARGB8888));
    keepStretched_ = stretchable_;
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0)
        Log::Error("SDL_image cannot read PNG: {}", IMG_GetError());
}

SdlRenderBackend::~SdlRenderBackend()
{
    // This destroys all the copies; like the images below, they belong to the renderer, which must
    // still exist here.
    SetKeepStretchedCopies(false);
    for (SDL_Texture* texture : textures_)
        if (texture)
            SDL_DestroyTexture(texture);
    atlas_.reset();
    IMG_Quit();
}

void SdlRenderBackend::SetKeepStretchedCopies(bool keep)
{
    keepStretched_ = keep && stretchable_;
    if (!keepStretched_)
    {
        // No kept copy can carry the new number, so the clean-up finds all of them unused and
        // empties the map.
        ++frame_;
        ForgetUnusedStretchedCopies();
    }
}

std::size_t SdlRenderBackend::StretchKeyHash::operator()(const StretchKey& key) const
{
    std::size_t h = std::hash<const void*>()(key.source);
    // Multiplying before each mix makes the order count: from 0, the pair 2, 3 gives 2000006 ^ 3 =
    // 2000005, while 3, 2 gives 3000009 ^ 2 = 3000011.
    for (int v : {key.x, key.y, key.w, key.h, key.width, key.height})
        h = h * 1000003u ^ static_cast<std::size_t>(v);
    return h;
}

int SdlRenderBackend::loadedTextures() const
{
    int n = 0;
    for (SDL_Texture* texture : textures_)
        n += texture != nullptr;
    return n;
}

// Null means there is nothing to map, be it no texture, an id past the table or an image that
// failed, and DrawRun then fills the shapes with their vertex colours.
SDL_Texture* SdlRenderBackend::Texture(render::TextureId id, const render::TextureTable& table)
{
    if (id == render::kNoTexture)
        return nullptr;
    if (id == render::kGlyphAtlas)
        return atlas_->texture();
    if (id > table.count())
        return nullptr;
    // The table can have grown since the last call. The three arrays grow together, because one
    // index serves them all.
    if (textures_.size() < table.count())
    {
        textures_.resize(table.count(), nullptr);
        tried_.resize(table.count(), false);
        opaque_.resize(table.count(), false);
    }
    const std::size_t at = id - 1;
    if (!tried_[at])
    {
        // Set before the attempt, so an image that fails is neither decoded nor logged again on
        // every frame.
        tried_[at] = true;
        const auto& info = table.info(id);
        std::string refused;
        SDL_RWops* in = SdlFile::Open(info.file, refused);
        SDL_Surface* loaded = in ? IMG_Load_RW(in, 1) : nullptr;
        SDL_Surface* surface =
            loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
        if (loaded)
            SDL_FreeSurface(loaded);
        if (surface)
        {
            // Looks for the first pixel that is not fully opaque. In ARGB8888 the alpha is the top
            // byte: 0xFF102030 >> 24 is 0xFF and the scan goes on, 0x80102030 gives 0x80 and ends
            // it.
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
            // Pictures are shown at sizes other than their own (the UI kit is drawn for a 1080-wide
            // screen and shown at half that on a 540-wide one): filtered, they keep smooth edges.
            if (textures_[at])
                SDL_SetTextureScaleMode(textures_[at], SDL_ScaleModeLinear);
            SDL_FreeSurface(surface);
        }
        if (!textures_[at])
            Log::Warning("image '{}' does not decode ({}); drawing its stand-in", info.path,
                         refused.empty() ? IMG_GetError() : refused);
    }
    return textures_[at];
}

void SdlRenderBackend::Render(const render::DrawList& list, const render::TextureTable& textures)
{
    drawCalls_ = 0;
    ++frame_;
    const auto& items = list.items();
    // What a later opaque rectangle covers is not filled twice.
    culler_.Run(list,
                [&](render::TextureId id)
                {
                    // Texture has to be asked before opaque_ is read: it loads the image, sizes
                    // the array and turns away ids past the table.
                    return id != render::kGlyphAtlas && id != render::kNoTexture && Texture(id, textures) &&
                           opaque_[id - 1];
                });
    for (const render::DrawList::Batch& batch : list.batches())
    {
        const std::uint32_t end = batch.firstItem + batch.itemCount;
        for (std::uint32_t start = batch.firstItem; start < end;)
        {
            std::uint32_t stop = end;
            render::TextureId texture = batch.texture;
            // Split: the plain part and the text part of a mixed run, each in its own call.
            if (splitMixedRuns_ && batch.texture == render::kGlyphAtlas)
            {
                // A batch of plain, plain, text, plain becomes the runs [0, 2), [2, 3) and [3, 4).
                // Only neighbours are joined, so items still cover one another in list order.
                const bool text = items[start].text;
                stop = start + 1;
                while (stop < end && items[stop].text == text)
                    ++stop;
                texture = text ? render::kGlyphAtlas : render::kNoTexture;
            }
            DrawRun(list, textures, start, stop, texture);
            start = stop;
        }
    }
    // The last run's clip would otherwise cut whatever is drawn next with this renderer.
    SDL_RenderSetClipRect(renderer_, nullptr);
    ForgetUnusedStretchedCopies();
}

// The first item speaks for the whole run in clip and blend, so a caller must not pass items that
// differ in these.
void SdlRenderBackend::DrawRun(const render::DrawList& list, const render::TextureTable& textures,
                               std::uint32_t begin, std::uint32_t end, render::TextureId textureId)
{
    const auto& items = list.items();
    const auto* allVertices = reinterpret_cast<const SDL_Vertex*>(list.vertices().data());
    const render::DrawItem& first = items[begin];
    // Untextured items of a run with text are drawn from the atlas's white texel.
    const bool fromAtlas = textureId == render::kGlyphAtlas;
    const SDL_FPoint white = atlas_->whiteTexel();
    vertices_.clear();
    indices_.clear();
    for (std::uint32_t i = begin; i < end; ++i)
    {
        const render::DrawItem& item = items[i];
        if (item.text)
        {
            atlas_->AppendRun(list.text(item), vertices_, indices_);
            continue;
        }
        const render::CoveredAreaCuller::Cut& cut = culler_.cut(i);
        if (cut.hidden)
            continue;
        // An item's indices count from its own first vertex, so they are shifted by what is
        // already gathered: after 8 vertices, its index 2 becomes 10.
        const int base = static_cast<int>(vertices_.size());
        if (cut.trimmed)
        {
            // A trimmed item is rebuilt from four corners in the colour of its first vertex. Its
            // own indices are still used, so they must count the corners in this order: top left,
            // top right, bottom right, bottom left.
            const SDL_Color c = allVertices[item.firstVertex].color;
            const render::PixelRect& r = cut.rect;
            vertices_.push_back({{r.x, r.y}, c, {cut.u0, cut.v0}});
            vertices_.push_back({{r.right(), r.y}, c, {cut.u1, cut.v0}});
            vertices_.push_back({{r.right(), r.bottom()}, c, {cut.u1, cut.v1}});
            vertices_.push_back({{r.x, r.bottom()}, c, {cut.u0, cut.v1}});
        }
        else
            vertices_.insert(vertices_.end(), allVertices + item.firstVertex,
                             allVertices + item.firstVertex + item.vertexCount);
        if (fromAtlas && item.texture == render::kNoTexture)
            for (std::size_t v = static_cast<std::size_t>(base); v < vertices_.size(); ++v)
                vertices_[v].tex_coord = white;
        for (std::uint32_t k = 0; k < item.indexCount; ++k)
            indices_.push_back(base + list.indices()[item.firstIndex + k]);
    }
    if (indices_.empty())
        return;
    SDL_Texture* texture = Texture(textureId, textures);
    const SDL_Rect clip = first.clipped
                              ? SDL_Rect{static_cast<int>(first.clip.x), static_cast<int>(first.clip.y),
                                         static_cast<int>(first.clip.w), static_cast<int>(first.clip.h)}
                              : SDL_Rect{0, 0, list.width(), list.height()};
    bool allCut = false;
    if (software_ && texture)
    {
        int w = 0, h = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
        // Prepare swaps its own result into the gathered arrays, so vertex numbers from above no
        // longer hold. Nothing is left when every shape was a rectangle outside the clip.
        allCut = geometry_.Prepare(vertices_, indices_, w, h, clip);
        if (indices_.empty())
            return;
    }
    // A rectangle cut to the clip needs no clip of its own: SDL 2.26's software renderer can
    // crash on a textured quad that reaches past its clip rect.
    SDL_RenderSetClipRect(renderer_, first.clipped && !allCut ? &clip : nullptr);
    // Counts runs rather than SDL calls: DrawShapes may send several for one.
    ++drawCalls_;
    if (texture)
    {
        // An opaque image under an opaque tint covers what is below: no blending needed, and
        // the software renderer copies it much faster.
        bool solid = first.blend == render::BlendMode::Blend && textureId != render::kGlyphAtlas &&
                     opaque_[textureId - 1];
        for (std::size_t v = 0; v < vertices_.size() && solid; ++v)
            solid = vertices_[v].color.a == 255;
        const SDL_BlendMode blend = solid ? SDL_BLENDMODE_NONE : BlendOf(first.blend);
        SDL_SetTextureBlendMode(texture, blend);
        // keepStretched_ is true only on a software renderer, so Prepare has run and the shapes in
        // geometry_ describe the arrays as they are now.
        if (keepStretched_ && textureId != render::kGlyphAtlas)
        {
            DrawShapes(texture, blend);
            return;
        }
    }
    else
        SDL_SetRenderDrawBlendMode(renderer_, BlendOf(first.blend));
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
}

// Draws rectangles that change size from their kept copies, while everything else waits in a
// pending range of indices. With a triangle at index 0, such a rectangle at 3 and a triangle at 9,
// it sends indices 0 to 2, then the copy, then 9 to 11.
void SdlRenderBackend::DrawShapes(SDL_Texture* texture, int blendMode)
{
    int textureWidth = 0, textureHeight = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight);
    // Shapes not drawn from a copy go out together, in their order among the copies.
    std::size_t drawn = 0;
    const auto drawUpTo = [&](std::size_t end)
    {
        if (end > drawn)
            SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                               indices_.data() + drawn, static_cast<int>(end - drawn));
        drawn = end;
    };
    for (const SdlSoftwareGeometry::Shape& shape : geometry_.shapes())
    {
        if (!shape.rectangle)
            continue;
        const SDL_Vertex& topLeft = vertices_[indices_[shape.firstIndex]];
        const SDL_Vertex& bottomRight = vertices_[indices_[shape.firstIndex + 2]];
        // The texels and pixels SDL takes for the rectangle (whole pixels already).
        SDL_Rect from{static_cast<int>(topLeft.tex_coord.x * static_cast<float>(textureWidth)),
                      static_cast<int>(topLeft.tex_coord.y * static_cast<float>(textureHeight)), 0, 0};
        // Both ends are truncated before subtracting: 0.25 to 0.75 of a 720-wide picture is texels
        // 180 to 540, a width of 360.
        from.w = static_cast<int>(bottomRight.tex_coord.x * static_cast<float>(textureWidth)) - from.x;
        from.h = static_cast<int>(bottomRight.tex_coord.y * static_cast<float>(textureHeight)) - from.y;
        const SDL_Rect to{static_cast<int>(topLeft.position.x), static_cast<int>(topLeft.position.y),
                          static_cast<int>(bottomRight.position.x) - static_cast<int>(topLeft.position.x),
                          static_cast<int>(bottomRight.position.y) - static_cast<int>(topLeft.position.y)};
        if (from.w == to.w && from.h == to.h)
            continue;
        // Asked for before anything is sent: without a copy the rectangle stays in the pending
        // range and SDL stretches it.
        SDL_Texture* copy = StretchedCopy(texture, from, to.w, to.h);
        if (!copy)
            continue;
        drawUpTo(static_cast<std::size_t>(shape.firstIndex));
        const SDL_Color tint = topLeft.color;
        // Set anew for each use, as one copy serves rectangles of different tints and blends; the
        // key holds neither.
        SDL_SetTextureColorMod(copy, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(copy, tint.a);
        SDL_SetTextureBlendMode(copy, static_cast<SDL_BlendMode>(blendMode));
        SDL_RenderCopy(renderer_, copy, nullptr, &to);
        drawn = static_cast<std::size_t>(shape.firstIndex) + 6;
    }
    drawUpTo(indices_.size());
}

// The map owns the texture returned, which lives at least to the end of the current Render. Null,
// for a reached limit or an SDL failure, is an answer the caller must expect.
SDL_Texture* SdlRenderBackend::StretchedCopy(SDL_Texture* source, const SDL_Rect& from, int width, int height)
{
    const StretchKey key{source, from.x, from.y, from.w, from.h, width, height};
    if (const auto found = stretched_.find(key); found != stretched_.end())
    {
        found->second.frame = frame_;
        return found->second.texture;
    }
    // Copies kept from the previous frame count against both limits until this frame has been
    // drawn.
    const long long pixels = static_cast<long long>(width) * height;
    if (stretched_.size() >= static_cast<std::size_t>(kMostStretchedCopies) ||
        stretchedPixels_ + pixels > kMostStretchedPixels)
        return nullptr;
    SDL_Texture* copy =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!copy)
        return nullptr;
    // Stretched as SDL stretches before it tints and blends: the plain picture, filtered.
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    // This runs in the middle of a run, with the clip, the viewport and the source's tint and
    // blend set for shapes still waiting, so they are noted here and put back below, also when the
    // stretching fails.
    SDL_Rect viewport, clip;
    SDL_RenderGetViewport(renderer_, &viewport);
    SDL_RenderGetClipRect(renderer_, &clip);
    const bool clipped = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_GetTextureColorMod(source, &r, &g, &b);
    SDL_GetTextureAlphaMod(source, &a);
    SDL_GetTextureBlendMode(source, &blend);
    SDL_SetTextureColorMod(source, 255, 255, 255);
    SDL_SetTextureAlphaMod(source, 255);
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    const bool made =
        SDL_SetRenderTarget(renderer_, copy) == 0 && SDL_RenderCopy(renderer_, source, &from, nullptr) == 0;
    SDL_SetRenderTarget(renderer_, target);
    SDL_RenderSetViewport(renderer_, &viewport);
    SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
    SDL_SetTextureColorMod(source, r, g, b);
    SDL_SetTextureAlphaMod(source, a);
    SDL_SetTextureBlendMode(source, blend);
    if (!made)
    {
        SDL_DestroyTexture(copy);
        return nullptr;
    }
    stretched_.emplace(key, Stretched{copy, frame_});
    stretchedPixels_ += pixels;
    ++stretchedCopiesMade_;
    return copy;
}

void SdlRenderBackend::ForgetUnusedStretchedCopies()
{
    for (auto it = stretched_.begin(); it != stretched_.end();)
    {
        if (it->second.frame == frame_)
        {
            ++it;
            continue;
        }
        // Takes off the same product StretchedCopy added, so the total is zero again once the map
        // is empty.
        stretchedPixels_ -= static_cast<long long>(it->first.width) * it->first.height;
        SDL_DestroyTexture(it->second.texture);
        it = stretched_.erase(it);
    }
}

} // namespace engine
