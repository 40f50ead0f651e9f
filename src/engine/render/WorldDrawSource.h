#pragma once

#include "engine/render/DrawSource.h"

#include <cstdint>
#include <deque>
#include <unordered_map>

namespace engine
{
class GameObject;
class ParticleSystem;
class SkeletonAnimation;
class SpriteRenderer;
class TrailRenderer;
} // namespace engine

namespace engine::render
{

// The world's renderers, seen through every camera whose mask holds their layer: sprites (their
// image, or a rectangle of their colour until the image exists), figures (a skeleton beside a
// sprite renderer: body and shadow with the procedural motion of the playing animation), trails
// behind moving objects and bursts for particle emitters. Walks the loaded scenes each frame.
class WorldDrawSource final : public DrawSource
{
public:
    // Where shadows go under the figures of their layer.
    static constexpr std::int32_t kShadowOrder = -1'000'000;

    void Collect(DrawContext& context) override;
    // Renderers drawn in the last frame (each once, whatever the cameras).
    int rendererCount() const { return rendererCount_; }

private:
    // A 2D affine map, world = M * local.
    struct Affine
    {
        float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
        Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
        Affine operator*(const Affine& o) const
        {
            return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                    b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
        }
    };
    struct TrailPoint
    {
        Vector2 position;
        double time = 0;
    };
    struct Trail
    {
        std::deque<TrailPoint> points;
        int clears = 0;
        std::uint64_t seen = 0;
    };
    struct Burst
    {
        double start = 0;
        std::uint64_t seen = 0;
    };

    void Walk(const GameObject& object, const Affine& parent, DrawContext& context);
    // Corners of a local rectangle through the map and the camera, into target pixels; false when
    // it falls outside the target.
    bool Project(const CameraView& camera, const Affine& m, const Vector2 (&local)[4], DrawContext& context,
                 Vector2 (&out)[4]) const;
    void DrawSprite(const SpriteRenderer& sprite, const Affine& m, int layer, DrawContext& context);
    void DrawFigure(const SpriteRenderer& sprite, const SkeletonAnimation& skeleton, const Affine& m,
                    int layer, DrawContext& context);
    void DrawTrail(const TrailRenderer& trail, const GameObject& object, const Affine& m,
                   DrawContext& context);
    void DrawBurst(const ParticleSystem& particles, const GameObject& object, const Affine& m,
                   DrawContext& context);

    std::uint64_t frame_ = 0;
    int rendererCount_ = 0;
    std::unordered_map<std::uint64_t, Trail> trails_;
    std::unordered_map<std::uint64_t, Burst> bursts_;
};

} // namespace engine::render
