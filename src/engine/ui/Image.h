#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace engine::ui
{

class Sprite;

enum class ImageType
{
    Simple,
    Sliced,
    Filled,
};

enum class FillMethod
{
    Horizontal, // origin 0 left, 1 right
    Vertical,   // origin 0 bottom, 1 top
    Radial360,  // origin 0 bottom, 1 right, 2 top, 3 left
};

// A sprite drawn in the rectangle: whole (simple), nine-sliced by the sprite's borders, or
// partly filled (a bar or a clock). Its layout size is the sprite's size.
class Image : public Graphic, public ILayoutElement
{
public:
    const Image* AsImage() const final { return this; }
    ILayoutElement* AsLayoutElement() final { return this; }
    static constexpr int kOriginLeft = 0, kOriginRight = 1;
    static constexpr int kOriginBottom = 0, kOriginTop = 1;
    static constexpr int kRadialBottom = 0, kRadialRight = 1, kRadialTop = 2, kRadialLeft = 3;

    const std::string& sprite() const { return sprite_; }
    // The same picture again changes nothing and copies nothing.
    void SetSprite(std::string_view path);
    // Shown instead of the sprite while set (sprite-swap transitions).
    const std::string& overrideSprite() const { return overrideSprite_; }
    void SetOverrideSprite(std::string_view path);
    // The path drawn now; empty for a plain coloured rectangle.
    const std::string& activeSprite() const { return overrideSprite_.empty() ? sprite_ : overrideSprite_; }
    const Sprite* activeSpriteInfo() const;

    ImageType type() const { return type_; }
    void SetType(ImageType type);
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method);
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin);
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise);
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    bool fillCenter() const { return fillCenter_; }
    void SetFillCenter(bool fill);

    // Sizes the rectangle to the sprite's pixels.
    void SetNativeSize();

    float minWidth() const override;
    float preferredWidth() const override;
    float minHeight() const override;
    float preferredHeight() const override;

protected:
    void PopulateMesh(std::vector<UIVertex>& out) const override;

private:
    friend class UIComponents;
    void Changed();
    void PopulateSliced(std::vector<UIVertex>& out, const Rect& r, const Sprite& s, Color c) const;
    void PopulateFilled(std::vector<UIVertex>& out, const Rect& r, Color c) const;

    std::string sprite_;
    std::string overrideSprite_;
    // The sprite last looked up (for the layout's size queries and the drawing), the path it was
    // looked up by and the sprite cache's generation then (none yet: no generation is all ones):
    // looked up again only when either differs.
    mutable const Sprite* spriteInfo_ = nullptr;
    mutable std::string spriteInfoPath_;
    mutable std::uint64_t spriteInfoGeneration_ = ~std::uint64_t{0};
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    float fillAmount_ = 1.0f;
    bool fillCenter_ = true;
};

} // namespace engine::ui
