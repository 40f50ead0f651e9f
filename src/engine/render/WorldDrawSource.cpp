/*
 * Turns the scenes' objects into draw list items, once for each camera that sees them. Collect
 * starts Walk at each root; Walk composes the transforms down the hierarchy and hands the enabled
 * components to the Draw methods, most of which place and cull their quads through Project. Trails
 * and bursts need memory between frames: it is kept by instance id and stamped with frame_, and
 * Collect drops what the current pass did not stamp. Collect should therefore run once per drawn
 * frame.
 */
#include "engine/render/WorldDrawSource.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SpriteRenderer.h"
#include "engine/TrailRenderer.h"
#include "engine/Transform.h"
#include "engine/render/FigurePose.h"
#include "engine/render/SortingLayers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::render
{

namespace
{
constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;

Color Multiply(Color a, Color b)
{
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// The sprite renderer an effect's stand-in takes its colour from: its own object's, else the
// first under its parent.
const SpriteRenderer* ColourSource(const GameObject& object)
{
    if (const auto* own = object.GetComponent<SpriteRenderer>())
        return own;
    const Transform* parent = object.transform().parent();
    return parent ? parent->gameObject().GetComponentInChildren<SpriteRenderer>() : nullptr;
}
} // namespace

void WorldDrawSource::Collect(DrawContext& context)
{
    // Counted even when the pass stops early below. After such a frame bursts see a gap in their
    // stamps and start again, while trails keep their points.
    ++frame_;
    rendererCount_ = 0;
    if (context.cameras.empty() || !Engine::HasCurrent())
        return;
    const Engine& engine = Engine::Current();
    for (const Scene* scene : {&engine.activeScene(), &engine.dontDestroyOnLoadScene()})
        for (const GameObject* root : scene->GetRootGameObjects())
            Walk(*root, Affine{}, context);
    // Stand-in state of objects no longer drawn goes.
    std::erase_if(trails_, [&](const auto& entry) { return entry.second.seen != frame_; });
    // Must follow the whole walk, since the stamps are set by DrawTrail and DrawBurst on the way.
    std::erase_if(bursts_, [&](const auto& entry) { return entry.second.seen != frame_; });
}

void WorldDrawSource::Walk(const GameObject& object, const Affine& parent, DrawContext& context)
{
    if (!object.activeInHierarchy())
        return;
    const Transform& t = object.transform();
    const Vector3 p = t.localPosition();
    const Vector3 s = t.localScale();
    const float angle = t.localRotation().eulerAngles().z * kDegrees;
    const float cs = std::cos(angle), sn = std::sin(angle);
    // Scale first, then the turn about z, then the move, all inside the parent's space. A turn of
    // 90 degrees with scale (2, 1) sends the local x axis to (0, 2).
    const Affine m = parent * Affine{cs * s.x, sn * s.x, -sn * s.y, cs * s.y, p.x, p.y};

    // Gathered first and drawn after the loop, because a sprite and a skeleton together make one
    // figure, whatever their order on the object. Of several enabled components with the same role
    // the last one counts, and a skeleton without a sprite draws nothing.
    const SpriteRenderer* sprite = nullptr;
    const SkeletonAnimation* skeleton = nullptr;
    const TrailRenderer* trail = nullptr;
    const ParticleSystem* particles = nullptr;
    for (const auto& component : object.components())
    {
        if (!component->enabled())
            continue;
        switch (component->drawRole())
        {
        // The cast is unchecked: a component may answer a role only if it is of the class cast to
        // here.
        case Component::DrawRole::Sprite:
            sprite = static_cast<const SpriteRenderer*>(component.get());
            break;
        case Component::DrawRole::Skeleton:
            skeleton = static_cast<const SkeletonAnimation*>(component.get());
            break;
        case Component::DrawRole::Trail:
            trail = static_cast<const TrailRenderer*>(component.get());
            break;
        case Component::DrawRole::Particles:
            particles = static_cast<const ParticleSystem*>(component.get());
            break;
        case Component::DrawRole::None:
            break;
        }
    }
    const int layer = object.layer();
    if (sprite && skeleton)
        DrawFigure(*sprite, *skeleton, m, layer, context);
    else if (sprite)
        DrawSprite(*sprite, m, layer, context);
    if (trail)
        DrawTrail(*trail, object, m, context);
    if (particles)
        DrawBurst(*particles, object, m, context);

    const int children = t.childCount();
    // Children come after their parent, so with equal sort keys they are drawn over it.
    for (int i = 0; i < children; ++i)
        Walk(t.GetChild(i).gameObject(), m, context);
}

// Fills `out` in every case and returns whether the bounding box of the four points reaches into
// the target. A box that only touches an edge counts as outside; a turned quad may pass though
// just its box overlaps.
bool WorldDrawSource::Project(const CameraView& camera, const Affine& m, const Vector2 (&local)[4],
                              DrawContext& context, Vector2 (&out)[4]) const
{
    const int w = context.list.width(), h = context.list.height();
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (int i = 0; i < 4; ++i)
    {
        out[i] = camera.WorldToTarget(m.Apply(local[i]), w, h);
        minX = std::min(minX, out[i].x);
        maxX = std::max(maxX, out[i].x);
        minY = std::min(minY, out[i].y);
        maxY = std::max(maxY, out[i].y);
    }
    return maxX > 0 && maxY > 0 && minX < static_cast<float>(w) && minY < static_cast<float>(h);
}

void WorldDrawSource::DrawSprite(const SpriteRenderer& sprite, const Affine& m, int layer,
                                 DrawContext& context)
{
    // Counted before any camera is asked, so renderers out of view are included.
    ++rendererCount_;
    const TextureId texture = context.textures.Find(sprite.sprite);
    const float hw = sprite.size.x * 0.5f, hh = sprite.size.y * 0.5f;
    const Vector2 local[4] = {{-hw, hh}, {hw, hh}, {hw, -hh}, {-hw, -hh}};
    // Mirroring swaps the texture's sides and leaves the corners alone: flipX makes u run from 1
    // to 0.
    const float u0 = sprite.flipX ? 1.0f : 0.0f;
    const Color32 colour = Color32::From(sprite.color);
    for (const CameraView& camera : context.cameras)
    {
        Vector2 corners[4];
        if (!camera.Sees(layer) || !Project(camera, m, local, context, corners))
            continue;
        const DrawState state = DrawState::Of(
            SortKey{camera.depth, SortingLayers::IndexOf(sprite.sortingLayerName), sprite.sortingOrder},
            texture);
        context.list.AddQuad(state, corners, colour, u0, 0, 1 - u0, 1);
    }
}

void WorldDrawSource::DrawFigure(const SpriteRenderer& sprite, const SkeletonAnimation& skeleton,
                                 const Affine& m, int layer, DrawContext& context)
{
    ++rendererCount_;
    // The pose of track 0, else breathing on the frame's clock.
    const SkeletonAnimation::TrackEntry* entry = skeleton.GetCurrent(0);
    const FigurePose pose = entry ? FigurePose::Evaluate(entry->animation, entry->time, entry->duration)
                                  : FigurePose::Evaluate("idle", static_cast<float>(context.time), 1.0f);

    TextureId body = kNoTexture;
    if (!skeleton.figure.empty())
    {
        const std::string& skin = skeleton.skin();
        // A picture for the skin is optional, so its absence is quiet. The plain body is the
        // fallback, and only its absence is logged.
        if (skin != "default" && skin != "Default")
            body = context.textures.Find(skeleton.figure + "/body_" + skin, false);
        if (!body)
            body = context.textures.Find(skeleton.figure + "/body");
    }
    const TextureId shadow =
        skeleton.figure.empty() ? kNoTexture : context.textures.Find("Sprite/Figure/shadow");

    // The body stands on the bottom edge of the renderer's box, as tall as the box (an image no
    // wider than twice the box).
    const float boxW = sprite.size.x, boxH = sprite.size.y;
    float bodyW = boxW, bodyH = boxH;
    if (body)
    {
        // A reference into the table's vector: a call to Find while it is held could move the
        // entries.
        const auto& info = context.textures.info(body);
        // The tighter limit wins: a box of 1 by 2 and an image of 400 by 200 give min(0.01,
        // 0.005), so the body is 2 wide and 1 tall.
        const float scale =
            std::min(boxH / static_cast<float>(info.height), 2.0f * boxW / static_cast<float>(info.width));
        bodyW = static_cast<float>(info.width) * scale;
        bodyH = static_cast<float>(info.height) * scale;
    }
    const float facing = sprite.flipX ? -1.0f : 1.0f;
    const Vector2 feet{0.0f, -boxH * 0.5f};

    // Body about the feet: scale, lean, then the offset.
    const float lean = -pose.rotation * facing * kDegrees;
    const float cs = std::cos(lean), sn = std::sin(lean);
    // Pose offsets are fractions of the body's height, so 0.1 moves a body 2 units tall by 0.2.
    // Like the lean, the sideways part follows the facing.
    const Vector2 move{pose.offset.x * facing * bodyH, pose.offset.y * bodyH};
    Vector2 local[4];
    const Vector2 corners0[4] = {
        {-bodyW * 0.5f, bodyH}, {bodyW * 0.5f, bodyH}, {bodyW * 0.5f, 0}, {-bodyW * 0.5f, 0}};
    for (int i = 0; i < 4; ++i)
    {
        // The corners have the feet at y 0, so scaling and leaning leave the standing point where
        // it is.
        const Vector2 q{corners0[i].x * pose.scale.x, corners0[i].y * pose.scale.y};
        local[i] = {feet.x + move.x + cs * q.x - sn * q.y, feet.y + move.y + sn * q.x + cs * q.y};
    }

    // The body image has its own colours; the renderer's colour paints the stand-in.
    Color tint = body ? Color{1, 1, 1, sprite.color.a} : sprite.color;
    if (auto it = skeleton.skinTints.find(skeleton.skin()); it != skeleton.skinTints.end())
        tint = Multiply(tint, it->second);
    // "_Black" carries the actor's tint when opaque (white leaves the figure as it is) and a blink
    // when see-through: its colour is added over the body, as is the pose's flash.
    static const int kBlack = Renderer::PropertyToID("_Black");
    Color add{pose.flash, pose.flash, pose.flash, 1.0f};
    if (sprite.HasColor(kBlack))
    {
        const Color black = sprite.GetColor(kBlack);
        if (black.a >= 0.999f)
            tint = Multiply(tint, {black.r, black.g, black.b, 1.0f});
        else
            add = {std::min(1.0f, add.r + black.r), std::min(1.0f, add.g + black.g),
                   std::min(1.0f, add.b + black.b), 1.0f};
    }
    tint.a *= pose.alpha;
    // Copied after the last change to the tint's alpha, so that a flash fades together with the
    // body.
    add.a = tint.a;
    const bool flashes = add.r + add.g + add.b > 0.01f;
    const float u0 = facing < 0 ? 1.0f : 0.0f;

    // Built from the feet without the pose's offset: a body that is lifted leaves its shadow on
    // the ground. A body 2 wide in a box 1 wide, at shadowScale 1, gets a shadow of 1.6 by 0.448.
    const float shadowW = std::max(bodyW, boxW) * 0.8f * pose.shadowScale;
    const float shadowH = shadowW * 0.28f;
    const Vector2 shadowLocal[4] = {{-shadowW * 0.5f, feet.y + shadowH * 0.5f},
                                    {shadowW * 0.5f, feet.y + shadowH * 0.5f},
                                    {shadowW * 0.5f, feet.y - shadowH * 0.5f},
                                    {-shadowW * 0.5f, feet.y - shadowH * 0.5f}};
    const std::int32_t sortingLayer = SortingLayers::IndexOf(sprite.sortingLayerName);
    for (const CameraView& camera : context.cameras)
    {
        Vector2 corners[4];
        // The body alone decides: when it is out of view its shadow is not drawn either.
        if (!camera.Sees(layer) || !Project(camera, m, local, context, corners))
            continue;
        const SortKey key{camera.depth, sortingLayer, sprite.sortingOrder};
        Vector2 shadowCorners[4];
        // The result is ignored on purpose of the test above; the corners are filled even when the
        // shadow lies outside.
        Project(camera, m, shadowLocal, context, shadowCorners);
        const Color32 shade{0, 0, 0, static_cast<std::uint8_t>(90 * pose.alpha)};
        if (shadow)
            context.list.AddQuad(DrawState::Of(SortKey{camera.depth, sortingLayer, kShadowOrder}, shadow),
                                 shadowCorners,
                                 Color32{255, 255, 255, static_cast<std::uint8_t>(255 * pose.alpha)});
        else
        {
            // An ellipse under the feet.
            Vertex fan[17];
            // One centre and 16 rim points make 16 triangles of three indices each.
            int indices[48];
            const Vector2 c{(shadowCorners[0].x + shadowCorners[2].x) * 0.5f,
                            (shadowCorners[0].y + shadowCorners[2].y) * 0.5f};
            // The radii are measured along the target's axes, so the ellipse itself is never drawn
            // tilted.
            const float rx = std::abs(shadowCorners[1].x - shadowCorners[0].x) * 0.5f;
            const float ry = std::abs(shadowCorners[2].y - shadowCorners[1].y) * 0.5f;
            fan[0] = {c, shade, {}};
            for (int i = 0; i < 16; ++i)
            {
                const float a = static_cast<float>(i) * std::numbers::pi_v<float> / 8.0f;
                fan[i + 1] = {{c.x + rx * std::cos(a), c.y + ry * std::sin(a)}, shade, {}};
                indices[i * 3] = 0;
                indices[i * 3 + 1] = i + 1;
                // Wraps the last triangle back to the first rim point: i 15 gives 1, where i 3
                // gives 5.
                indices[i * 3 + 2] = (i + 1) % 16 + 1;
            }
            context.list.AddTriangles(DrawState::Of(SortKey{camera.depth, sortingLayer, kShadowOrder}), fan,
                                      indices);
        }
        context.list.AddQuad(DrawState::Of(key, body), corners, Color32::From(tint), u0, 0, 1 - u0, 1);
        // Same key as the body and added after it, so the flash lands on top.
        if (flashes)
            context.list.AddQuad(DrawState::Of(key, body, BlendMode::Add), corners, Color32::From(add), u0, 0,
                                 1 - u0, 1);
    }
}

void WorldDrawSource::DrawTrail(const TrailRenderer& renderer, const GameObject& object, const Affine& m,
                                DrawContext& context)
{
    ++rendererCount_;
    Trail& trail = trails_[object.GetInstanceID()];
    trail.seen = frame_;
    // A changed count drops all stored points; the current position then becomes the first new
    // one.
    if (trail.clears != renderer.clearCount())
    {
        trail.clears = renderer.clearCount();
        trail.points.clear();
    }
    const Vector2 here{m.tx, m.ty};
    // The newest point is in front. A resting object adds none, so its trail runs out as the
    // points age.
    if (trail.points.empty() || Vector2::Distance(trail.points.front().position, here) > 0.02f)
        trail.points.push_front({here, context.time});
    // Times fall from front to back, so the loop can stop at the first point that is young enough.
    while (!trail.points.empty() && context.time - trail.points.back().time > renderer.time)
        trail.points.pop_back();
    // A segment needs two points, and renderer.time is a divisor below.
    if (trail.points.size() < 2 || renderer.time <= 0)
        return;

    const SpriteRenderer* source = ColourSource(object);
    const Color base = source ? source->color : Color::white();
    const std::int32_t sortingLayer = SortingLayers::IndexOf(renderer.sortingLayerName);
    for (const CameraView& camera : context.cameras)
    {
        if (!camera.Sees(object.layer()))
            continue;
        const float ppu = camera.PixelsPerUnit(context.list.height());
        for (std::size_t i = 0; i + 1 < trail.points.size(); ++i)
        {
            const Vector2 a =
                camera.WorldToTarget(trail.points[i].position, context.list.width(), context.list.height());
            const Vector2 b = camera.WorldToTarget(trail.points[i + 1].position, context.list.width(),
                                                   context.list.height());
            // Runs from 1 for a new point to 0 at the end of its time, and the newer end sets it
            // for the whole segment. With time 0.5 and a point 0.25 old it is 0.5: half-width 0.06
            // units, alpha factor 0.3. The width stops shrinking at a fifth; the alpha goes on to
            // 0.
            const float fade =
                1.0f - static_cast<float>((context.time - trail.points[i].time) / renderer.time);
            const Vector2 along = (b - a).normalized();
            const Vector2 side = Vector2{-along.y, along.x} * (0.12f * ppu * std::max(0.2f, fade));
            const Vector2 corners[4] = {a + side, b + side, b - side, a - side};
            Color c = base;
            c.a *= 0.6f * std::max(0.0f, fade);
            context.list.AddQuad(
                DrawState::Of(SortKey{camera.depth, sortingLayer, renderer.sortingOrder - 1}), corners,
                Color32::From(c));
        }
    }
}

void WorldDrawSource::DrawBurst(const ParticleSystem& particles, const GameObject& object, const Affine& m,
                                DrawContext& context)
{
    ++rendererCount_;
    Burst& burst = bursts_[object.GetInstanceID()];
    // Tests the stamp of the previous pass, so it must come before the stamp is renewed. An object
    // hidden for one pass starts its burst over.
    if (burst.seen + 1 != frame_)
        burst.start = context.time; // appeared (again) this frame
    burst.seen = frame_;
    // The floor keeps the divisions by duration valid when the component gives 0.
    const float duration = std::max(0.05f, particles.duration);
    float age = static_cast<float>(context.time - burst.start) * particles.simulationSpeed;
    if (particles.loop)
        age = std::fmod(age, duration);
    else if (age > duration)
        return;
    const float t = age / duration;

    const SpriteRenderer* source = ColourSource(object);
    Color c = source ? source->color : Color::white();
    c.a *= 1.0f - t;
    const Color32 colour = Color32::From(c);
    // Sparks fly out evenly, turned a little per emitter so neighbours differ.
    const float turn = static_cast<float>(object.GetInstanceID() % 17) * 0.37f;
    // The square root makes sparks quick at first and slow later: at t 0.25 they are already
    // halfway out, at 0.6 units.
    const float radius = 1.2f * std::sqrt(t);
    const float size = 0.22f * (1.0f - 0.7f * t);
    for (const CameraView& camera : context.cameras)
    {
        if (!camera.Sees(object.layer()))
            continue;
        for (int i = 0; i < 8; ++i)
        {
            const float a = turn + static_cast<float>(i) * std::numbers::pi_v<float> / 4.0f;
            // Only the emitter's position is used, so its rotation and scale do not alter the
            // burst. The points are in world space already, hence the plain Affine{} given to
            // Project.
            const Vector2 centre{m.tx + std::cos(a) * radius, m.ty + std::sin(a) * radius};
            const Vector2 local[4] = {{centre.x - size, centre.y + size},
                                      {centre.x + size, centre.y + size},
                                      {centre.x + size, centre.y - size},
                                      {centre.x - size, centre.y - size}};
            Vector2 corners[4];
            // Each spark is culled by itself, so a burst at the edge of the view is drawn in part.
            if (!Project(camera, Affine{}, local, context, corners))
                continue;
            context.list.AddQuad(DrawState::Of(SortKey{camera.depth, SortingLayers::IndexOf("Effect"), 100}),
                                 corners, colour);
        }
    }
}

} // namespace engine::render
