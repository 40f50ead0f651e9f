/*
 * Builds the triangles for a sprite in a rectangle and reports the sprite's size to the layout.
 * Setters store a value and mark the vertices dirty, and the layout as well where the sprite or
 * type can alter the reported sizes. PopulateMesh later reads that state and draws a nine-slice, a
 * partial fill or one plain rectangle. Size queries and slicing share one cached sprite lookup, so
 * asking often is cheap.
 */
#include "engine/ui/Image.h"

#include "engine/ui/Sprite.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine::ui
{

namespace
{
// Local y grows upwards while v grows downwards, hence the flip: the bottom edge gets v 1, the top
// edge 0. A rectangle without width or height yields 0 instead of dividing by zero.
Vector2 UvOf(const Rect& r, Vector2 p)
{
    return {r.width > 0 ? (p.x - r.x) / r.width : 0.0f, r.height > 0 ? 1.0f - (p.y - r.y) / r.height : 0.0f};
}

void Triangle(std::vector<UIVertex>& out, const Rect& r, Vector2 a, Vector2 b, Vector2 c, Color color)
{
    out.push_back({a, UvOf(r, a), color});
    out.push_back({b, UvOf(r, b), color});
    out.push_back({c, UvOf(r, c), color});
}

// Where a ray from the centre at `degrees` leaves the rectangle.
Vector2 Boundary(const Rect& r, float degrees)
{
    const float rad = degrees * std::numbers::pi_v<float> / 180.0f;
    const Vector2 d{std::cos(rad), std::sin(rad)};
    const float hx = r.width * 0.5f, hy = r.height * 0.5f;
    // Distances along the ray to the side and to the top or bottom edge; the nearer one is the
    // exit. A ray parallel to an edge gets a huge distance, so the other wins. For 200 by 100 at
    // 45 degrees: 141.4 against 70.7, so it leaves at (50, 50) from the centre.
    const float tx = std::abs(d.x) > 1e-6f ? hx / std::abs(d.x) : 1e30f;
    const float ty = std::abs(d.y) > 1e-6f ? hy / std::abs(d.y) : 1e30f;
    const float t = std::min(tx, ty);
    return r.center() + d * t;
}

// fmod keeps the sign of its input, so negative angles need one more turn: -450 gives -90, then
// 270.
float Wrap360(float degrees)
{
    degrees = std::fmod(degrees, 360.0f);
    return degrees < 0.0f ? degrees + 360.0f : degrees;
}
} // namespace

void Image::Changed()
{
    SetVerticesDirty();
    SetLayoutDirty();
}

void Image::SetSprite(std::string_view path)
{
    if (path == sprite_)
        return;
    sprite_.assign(path);
    Changed();
}

void Image::SetOverrideSprite(std::string_view path)
{
    if (path == overrideSprite_)
        return;
    overrideSprite_.assign(path);
    Changed();
}

const Sprite* Image::activeSpriteInfo() const
{
    const std::string& path = activeSprite();
    // A null result is cached too, so an unknown path is not searched for on every query. The old
    // pointer is never returned once the generation has moved on.
    if (spriteInfoGeneration_ != Sprite::Generation() || path != spriteInfoPath_)
    {
        spriteInfo_ = Sprite::Find(path);
        spriteInfoPath_ = path;
        spriteInfoGeneration_ = Sprite::Generation();
    }
    return spriteInfo_;
}

void Image::SetType(ImageType type)
{
    type_ = type;
    Changed();
}

// Fill settings don't enter the layout sizes, so only the vertices are marked. The origin keeps
// its number when the method changes.
void Image::SetFillMethod(FillMethod method)
{
    fillMethod_ = method;
    SetVerticesDirty();
}

void Image::SetFillOrigin(int origin)
{
    fillOrigin_ = origin;
    SetVerticesDirty();
}

void Image::SetFillClockwise(bool clockwise)
{
    fillClockwise_ = clockwise;
    SetVerticesDirty();
}

void Image::SetFillAmount(float amount)
{
    // Clamped before the comparison, so setting 1.5 on a full image rebuilds nothing.
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount == fillAmount_)
        return;
    fillAmount_ = amount;
    SetVerticesDirty();
}

void Image::SetFillCenter(bool fill)
{
    fillCenter_ = fill;
    SetVerticesDirty();
}

void Image::SetNativeSize()
{
    const Sprite* s = activeSpriteInfo();
    if (!s)
        return;
    rectTransform().SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, s->size.x);
    rectTransform().SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, s->size.y);
}

float Image::minWidth() const
{
    // Only a sliced image has a minimum, its two borders side by side; other types report 0, which
    // is still an opinion, unlike a negative size.
    const Sprite* s = type_ == ImageType::Sliced ? activeSpriteInfo() : nullptr;
    return s ? s->border.horizontal() : 0.0f;
}

float Image::preferredWidth() const
{
    const Sprite* s = activeSpriteInfo();
    return s ? s->size.x : 0.0f;
}

float Image::minHeight() const
{
    const Sprite* s = type_ == ImageType::Sliced ? activeSpriteInfo() : nullptr;
    return s ? s->border.vertical() : 0.0f;
}

float Image::preferredHeight() const
{
    const Sprite* s = activeSpriteInfo();
    return s ? s->size.y : 0.0f;
}

void Image::PopulateMesh(std::vector<UIVertex>& out) const
{
    const Rect r = rectTransform().rect();
    const Color c = drawColor();
    const Sprite* s = type_ == ImageType::Sliced ? activeSpriteInfo() : nullptr;
    // The size test protects the divisions in PopulateSliced. A sliced image with no sprite found
    // or no borders ends up as a plain rectangle.
    if (s && s->border != RectOffset{} && s->size.x > 0 && s->size.y > 0)
        PopulateSliced(out, r, *s, c);
    else if (type_ == ImageType::Filled)
        PopulateFilled(out, r, c);
    else
        AddRect(out, r, c);
}

void Image::PopulateSliced(std::vector<UIVertex>& out, const Rect& r, const Sprite& s, Color c) const
{
    // A copy, since only the drawn borders shrink: 30 and 10 in a width of 20 become 15 and 5.
    RectOffset b = s.border;
    // Borders wider than the rectangle shrink together.
    if (const float sum = b.left + b.right; sum > r.width && sum > 0)
        b.left *= r.width / sum, b.right *= r.width / sum;
    if (const float sum = b.top + b.bottom; sum > r.height && sum > 0)
        b.top *= r.height / sum, b.bottom *= r.height / sum;
    const std::array<float, 4> x{r.xMin(), r.xMin() + b.left, r.xMax() - b.right, r.xMax()};
    const std::array<float, 4> y{r.yMin(), r.yMin() + b.bottom, r.yMax() - b.top, r.yMax()};
    // Texture cuts use the sprite's own borders, so a shrunken border still shows its whole
    // artwork. A left border of 16 in a width of 64 cuts at 0.25.
    const std::array<float, 4> u{0.0f, s.border.left / s.size.x, 1.0f - s.border.right / s.size.x, 1.0f};
    const std::array<float, 4> v{1.0f, 1.0f - s.border.bottom / s.size.y, s.border.top / s.size.y, 0.0f};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
        {
            if (i == 1 && j == 1 && !fillCenter_)
                continue;
            // v falls as the row index rises, so v[j + 1] is the smaller value and goes with the
            // lower corner's u.
            AddQuad(out, {x[i], y[j]}, {x[i + 1], y[j + 1]}, {u[i], v[j + 1]}, {u[i + 1], v[j]}, c);
        }
}

void Image::PopulateFilled(std::vector<UIVertex>& out, const Rect& r, Color c) const
{
    const float amount = fillAmount_;
    if (amount <= 0.0f)
        return;
    auto quad = [&](Vector2 lo, Vector2 hi)
    {
        // Measured against the full rectangle, so a partial fill crops the picture rather than
        // squeezing it.
        const Vector2 a = UvOf(r, lo), b = UvOf(r, hi);
        AddQuad(out, lo, hi, {a.x, b.y}, {b.x, a.y}, c);
    };
    switch (fillMethod_)
    {
    case FillMethod::Horizontal:
    {
        const float w = r.width * amount;
        if (fillOrigin_ == kOriginRight)
            quad({r.xMax() - w, r.yMin()}, r.max());
        else
            quad(r.min(), {r.xMin() + w, r.yMax()});
        return;
    }
    case FillMethod::Vertical:
    {
        const float h = r.height * amount;
        if (fillOrigin_ == kOriginTop)
            quad({r.xMin(), r.yMax() - h}, r.max());
        else
            quad(r.min(), {r.xMax(), r.yMin() + h});
        return;
    }
    case FillMethod::Radial360:
    {
        if (amount >= 1.0f)
        {
            quad(r.min(), r.max());
            return;
        }
        // Start angles by origin, counterclockwise from the right; the clamp below keeps the index
        // inside the table.
        static constexpr std::array<float, 4> kStart{270.0f, 0.0f, 90.0f, 180.0f};
        const float start = kStart[static_cast<std::size_t>(std::clamp(fillOrigin_, 0, 3))];
        const float sweep = amount * 360.0f;
        const float dir = fillClockwise_ ? -1.0f : 1.0f;
        // The corners passed on the way, in sweep order.
        std::array<std::pair<float, Vector2>, 4> corners{};
        int count = 0;
        const std::array<Vector2, 4> all{r.max(), Vector2{r.xMin(), r.yMax()}, r.min(),
                                         Vector2{r.xMax(), r.yMin()}};
        for (const Vector2& p : all)
        {
            const Vector2 d = p - r.center();
            const float angle = std::atan2(d.y, d.x) * 180.0f / std::numbers::pi_v<float>;
            // Degrees travelled from the start to this corner. On a square filled clockwise from
            // the top by half (sweep 180), the corners lie at 45, 135, 225 and 315, so the first
            // two are kept.
            const float offset = Wrap360(dir * (angle - start));
            // A corner exactly at either end is already supplied by Boundary and would only add an
            // empty triangle.
            if (offset <= 0.0f || offset >= sweep)
                continue;
            // Insertion sort by offset; the fan below needs the corners in sweep order.
            int at = count++;
            for (; at > 0 && corners[static_cast<std::size_t>(at - 1)].first > offset; --at)
                corners[static_cast<std::size_t>(at)] = corners[static_cast<std::size_t>(at - 1)];
            corners[static_cast<std::size_t>(at)] = {offset, p};
        }
        // The fan turns at each passed corner, as a straight edge between two sides would cut that
        // corner off.
        Vector2 previous = Boundary(r, start);
        for (int i = 0; i < count; ++i)
        {
            Triangle(out, r, r.center(), previous, corners[static_cast<std::size_t>(i)].second, c);
            previous = corners[static_cast<std::size_t>(i)].second;
        }
        // Closes the fan, and is its only triangle when no corner was passed.
        Triangle(out, r, r.center(), previous, Boundary(r, start + dir * sweep), c);
        return;
    }
    }
}

} // namespace engine::ui
