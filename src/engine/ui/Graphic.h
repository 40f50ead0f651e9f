#pragma once

#include "engine/Color.h"
#include "engine/Vector2.h"
#include "engine/ui/Material.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UIVertex.h"
#include "engine/ui/WorldPose.h"

#include <array>
#include <vector>

namespace engine::ui
{

class Canvas;
class Image;
class Label;

// Why a screen point does not hit a graphic (the test driver reports it).
enum class RaycastMiss
{
    None,
    Hidden,    // the node or a parent is inactive
    Disabled,  // the graphic component is disabled
    NotTarget, // raycast target is off
    Outside,   // the point is outside the rectangle
    Masked,    // a mask above cuts the point away
    InHole,    // the point falls in an inverse mask's hole
    NoCanvas,  // the graphic is under no canvas
};

// Something drawn on a canvas: a colour (all fades go through it), a tint the selectable
// transitions own, a raycast target switch, an enabled flag apart from the node's active flag,
// and its own material floats. Its geometry is a triangle list in the local rectangle, rebuilt
// only when something it depends on changed.
class Graphic : public UIBehaviour
{
public:
    Color color() const { return color_; }
    void SetColor(Color color);
    Color tint() const { return tint_; }
    void SetTint(Color tint);
    // What is drawn: colour times tint.
    Color drawColor() const;
    float alpha() const { return color_.a; }
    void SetAlpha(float a);

    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }

    Material& material() { return material_; }
    const Material& material() const { return material_; }

    // Drawn this frame: node active, graphic enabled, not a hidden mask graphic.
    virtual bool IsDrawn() const;

    // The triangles (three vertices each) in local rectangle units.
    const std::vector<UIVertex>& mesh() const;
    // The same triangles mapped to screen pixels through the canvas, appended to `out`.
    void AppendScreenVertices(std::vector<UIVertex>& out, const Canvas& canvas) const;
    // The same with the node's pose as a canvas walk hands it over (no climb to the root).
    void AppendScreenVertices(std::vector<UIVertex>& out, const Canvas& canvas, const WorldPose& pose) const;
    // The rectangle's corners on screen (lower-left, upper-left, upper-right, lower-right).
    std::array<Vector2, 4> ScreenCorners(const Canvas& canvas) const;
    std::array<Vector2, 4> ScreenCorners(const Canvas& canvas, const WorldPose& pose) const;
    Rect ScreenRect(const Canvas& canvas) const;

    // Hit test of a screen point: raycast target, inside the rectangle, inside every mask above,
    // outside inverse-mask holes.
    RaycastMiss RaycastCheck(Vector2 screen, const Canvas& canvas) const;
    bool Raycast(Vector2 screen, const Canvas& canvas) const
    {
        return gameObject().activeInHierarchy() && RaycastShown(screen, canvas);
    }
    // The same test for a graphic whose node a walk already found shown: the flags first, as
    // most graphics a walk meets are not hit.
    bool RaycastShown(Vector2 screen, const Canvas& canvas) const
    {
        return raycastTarget_ && enabled() &&
               Reach(screen, canvas, transform().parent()) == RaycastMiss::None;
    }
    // The same for a graphic that a walk down from the canvas's node reached past every mask on the
    // way: only the masks above the canvas are left to test.
    bool RaycastShownUnder(Vector2 screen, const Canvas& canvas) const
    {
        return raycastTarget_ && enabled() &&
               Reach(screen, canvas, CanvasParent(canvas)) == RaycastMiss::None;
    }

    // The geometry must be built again (colour, size, sprite, fill changed).
    void SetVerticesDirty();

    Graphic* AsGraphic() final { return this; }
    // The drawing's view of the two graphics it treats apart, without a dynamic_cast per frame.
    virtual const Label* AsLabel() const { return nullptr; }
    virtual const Image* AsImage() const { return nullptr; }

protected:
    // The default geometry: the rectangle as two triangles in the draw colour.
    virtual void PopulateMesh(std::vector<UIVertex>& out) const;
    void OnRectTransformDimensionsChange() override { SetVerticesDirty(); }
    static void AddQuad(std::vector<UIVertex>& out, Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax,
                        Color c);
    // The whole rectangle with uv 0..1, leaving out an inverse mask's hole.
    void AddRect(std::vector<UIVertex>& out, const Rect& r, Color c) const;

private:
    friend class UIComponents;

    // The geometric part of the hit test: rectangle, the masks from `masksFrom` up, inverse-mask holes.
    RaycastMiss Reach(Vector2 screen, const Canvas& canvas, const Transform* masksFrom) const;
    static const Transform* CanvasParent(const Canvas& canvas);

    Color color_ = Color::white();
    Color tint_ = Color::white();
    bool raycastTarget_ = true;
    Material material_;
    mutable std::vector<UIVertex> mesh_;
    mutable bool meshDirty_ = true;
};

} // namespace engine::ui
