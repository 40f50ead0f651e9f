/*
 * Connects the UI components to the component registry and defines how their value types are read
 * from and written to JSON. Register lists each component's named fields, either as a data member
 * or as a getter and setter pair, with shared groups added by the template helpers. Enums travel
 * as names through the tables below, and structs through to_json and from_json pairs that reject
 * unknown keys. Bad input is reported by exceptions, so whoever converts JSON with these functions
 * has to catch them.
 */
#include "engine/ui/UIComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/JsonMath.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasCamera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InverseMask.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIJson.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <array>
#include <fmt/format.h>
#include <stdexcept>
#include <string_view>

namespace engine::ui
{

namespace
{
using nlohmann::json;

// Finds the name's position in the table and casts that index to the enum, so "Sliced" at index 1
// of kImageTypes becomes the ImageType with value 1. The match is exact, including case. On
// failure `out` is untouched, and for an unknown name the message lists the accepted ones.
template <typename E, std::size_t N>
void EnumFromJson(const json& j, E& out, const std::array<std::string_view, N>& names, std::string_view what)
{
    if (!j.is_string())
        throw std::invalid_argument(fmt::format("{} must be a name", what));
    const auto name = j.get<std::string>();
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] == name)
        {
            out = static_cast<E>(i);
            return;
        }
    throw std::invalid_argument(
        fmt::format("unknown {} '{}' (expected one of: {})", what, name, fmt::join(names, ", ")));
}

// Every key of an object must be one the reader knows.
void CheckKeys(const json& j, std::initializer_list<std::string_view> keys, std::string_view what)
{
    if (!j.is_object())
        throw std::invalid_argument(fmt::format("{} must be an object", what));
    for (const auto& [key, value] : j.items())
    {
        bool known = false;
        // A plain scan is enough for these short key lists. Without this check a misspelt key such
        // as "rigth" would be silently skipped, because Read looks only for the keys it is given.
        for (std::string_view k : keys)
            known = known || k == key;
        if (!known)
            throw std::invalid_argument(fmt::format("{} has no field '{}'", what, key));
    }
}

// An absent key leaves `out` as it was, which is why callers reset their object first. A value of
// the wrong type throws the JSON library's own exception rather than std::invalid_argument, so a
// handler for both has to catch std::exception.
template <typename T>
void Read(const json& j, const char* key, T& out)
{
    if (auto it = j.find(key); it != j.end())
        it->get_to(out);
}

// In each of these tables a name's index must equal the value of its enumerator, since both
// directions convert by index alone. Reordering an enum without its table changes the meaning of
// existing data without a compile error. The count matters as well: a table with fewer names than
// its count compiles and is padded with empty names.
constexpr std::array<std::string_view, 3> kRenderModes{"ScreenSpaceOverlay", "ScreenSpaceCamera",
                                                       "WorldSpace"};
constexpr std::array<std::string_view, 3> kImageTypes{"Simple", "Sliced", "Filled"};
constexpr std::array<std::string_view, 3> kFillMethods{"Horizontal", "Vertical", "Radial360"};
constexpr std::array<std::string_view, 9> kAlignments{
    "TopLeft", "Top", "TopRight", "Left", "Center", "Right", "BottomLeft", "Bottom", "BottomRight"};
constexpr std::array<std::string_view, 3> kOverflows{"Overflow", "Ellipsis", "Truncate"};
constexpr std::array<std::string_view, 3> kTransitions{"None", "ColorTint", "SpriteSwap"};
// Follows the order of SliderDirection: "BottomToTop" is index 2, as in the enum. The same table
// serves both the slider and the scrollbar.
constexpr std::array<std::string_view, 4> kDirections{"LeftToRight", "RightToLeft", "BottomToTop",
                                                      "TopToBottom"};
constexpr std::array<std::string_view, 3> kMovements{"Unrestricted", "Elastic", "Clamped"};
// Row by row as in TextAnchor, so "MiddleCenter" is index 4. The text alignment table is a
// separate list with other names, such as "Center", and the two are not interchangeable in data.
constexpr std::array<std::string_view, 9> kAnchors{"UpperLeft",  "UpperCenter",  "UpperRight",
                                                   "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                   "LowerLeft",  "LowerCenter",  "LowerRight"};
// The corners also go row by row, not around the rectangle: index 2 is "LowerLeft".
constexpr std::array<std::string_view, 4> kCorners{"UpperLeft", "UpperRight", "LowerLeft", "LowerRight"};
constexpr std::array<std::string_view, 2> kAxes{"Horizontal", "Vertical"};
constexpr std::array<std::string_view, 3> kConstraints{"Flexible", "FixedColumnCount", "FixedRowCount"};
constexpr std::array<std::string_view, 3> kFits{"Unconstrained", "MinSize", "PreferredSize"};
} // namespace

// JSON forms of the toolkit's value types (found by argument-dependent lookup).
#define IDLERPG_UI_ENUM_JSON(Type, names, what)                                                              \
    void to_json(json& j, const Type& v)                                                                     \
    {                                                                                                        \
        j = std::string(names[static_cast<std::size_t>(v)]);                                                 \
    }                                                                                                        \
    void from_json(const json& j, Type& v)                                                                   \
    {                                                                                                        \
        EnumFromJson(j, v, names, what);                                                                     \
    }

// Each use defines a to_json and from_json pair. They stand in engine::ui itself, outside the
// unnamed namespace, so that the JSON library finds them; this works for the enums nested in
// GridLayoutGroup and ContentSizeFitter too, because those classes belong to the same namespace. A
// new enum needs a table above and a line here before it can be used as a field.
IDLERPG_UI_ENUM_JSON(RenderMode, kRenderModes, "render mode")
IDLERPG_UI_ENUM_JSON(ImageType, kImageTypes, "image type")
IDLERPG_UI_ENUM_JSON(FillMethod, kFillMethods, "fill method")
IDLERPG_UI_ENUM_JSON(TextAlignment, kAlignments, "text alignment")
IDLERPG_UI_ENUM_JSON(TextOverflow, kOverflows, "text overflow")
IDLERPG_UI_ENUM_JSON(Transition, kTransitions, "transition")
IDLERPG_UI_ENUM_JSON(SliderDirection, kDirections, "direction")
IDLERPG_UI_ENUM_JSON(MovementType, kMovements, "movement type")
IDLERPG_UI_ENUM_JSON(TextAnchor, kAnchors, "child alignment")
IDLERPG_UI_ENUM_JSON(GridLayoutGroup::Corner, kCorners, "start corner")
IDLERPG_UI_ENUM_JSON(GridLayoutGroup::StartAxis, kAxes, "start axis")
IDLERPG_UI_ENUM_JSON(GridLayoutGroup::Constraint, kConstraints, "constraint")
IDLERPG_UI_ENUM_JSON(ContentSizeFitter::FitMode, kFits, "fit mode")

#undef IDLERPG_UI_ENUM_JSON

void to_json(json& j, const RectOffset& o)
{
    j = {{"left", o.left}, {"right", o.right}, {"top", o.top}, {"bottom", o.bottom}};
}

// Keys are checked before the reset, so an unknown key throws with the old offsets intact. After
// the reset, edges that are not given take their defaults instead of keeping earlier values:
// {"left": 8} sets the left edge and leaves the other three at the default.
void from_json(const json& j, RectOffset& o)
{
    CheckKeys(j, {"left", "right", "top", "bottom"}, "padding");
    o = {};
    Read(j, "left", o.left);
    Read(j, "right", o.right);
    Read(j, "top", o.top);
    Read(j, "bottom", o.bottom);
}

void to_json(json& j, const ColorBlock& c)
{
    // All five fields are written, even those at their defaults, under the same names that
    // from_json accepts. A new field has to be added here, in the key list and among the reads;
    // missing from the key list alone, it would make the written form unreadable.
    j = {{"normalColor", c.normalColor},
         {"highlightedColor", c.highlightedColor},
         {"pressedColor", c.pressedColor},
         {"disabledColor", c.disabledColor},
         {"colorMultiplier", c.colorMultiplier}};
}

void from_json(const json& j, ColorBlock& c)
{
    CheckKeys(j, {"normalColor", "highlightedColor", "pressedColor", "disabledColor", "colorMultiplier"},
              "colors");
    // Starting from a default block lets data name only the colours it changes.
    c = {};
    Read(j, "normalColor", c.normalColor);
    Read(j, "highlightedColor", c.highlightedColor);
    Read(j, "pressedColor", c.pressedColor);
    Read(j, "disabledColor", c.disabledColor);
    Read(j, "colorMultiplier", c.colorMultiplier);
}

void to_json(json& j, const SpriteState& s)
{
    j = {{"highlightedSprite", s.highlightedSprite},
         {"pressedSprite", s.pressedSprite},
         {"disabledSprite", s.disabledSprite}};
}

void from_json(const json& j, SpriteState& s)
{
    CheckKeys(j, {"highlightedSprite", "pressedSprite", "disabledSprite"}, "spriteState");
    // Sprites left out go back to their defaults, so a state read over an older one does not
    // inherit its pictures.
    s = {};
    Read(j, "highlightedSprite", s.highlightedSprite);
    Read(j, "pressedSprite", s.pressedSprite);
    Read(j, "disabledSprite", s.disabledSprite);
}

void to_json(json& j, const Material& m)
{
    // Created as an object explicitly, because a default json value is null. A material without
    // floats is thus written as {}, which from_json accepts, whereas null would fail its object
    // check.
    json floats = json::object();
    for (const auto& [k, v] : m.floats())
        floats[k] = v;
    j = {{"name", m.name()}, {"floats", std::move(floats)}};
}

void from_json(const json& j, Material& m)
{
    CheckKeys(j, {"name", "floats"}, "material");
    // Clears floats from an earlier read; otherwise those missing from the new data would survive,
    // since the loop below only sets values.
    m = {};
    if (auto it = j.find("name"); it != j.end())
        m.SetName(it->get<std::string>());
    if (auto it = j.find("floats"); it != j.end())
    {
        if (!it->is_object())
            throw std::invalid_argument("material floats must be an object of numbers");
        for (const auto& [k, v] : it->items())
        {
            // Checked here so that the error names the float at fault, which the library's own
            // conversion error would not do.
            if (!v.is_number())
                throw std::invalid_argument(fmt::format("material float '{}' must be a number", k));
            m.SetFloat(k, v.get<float>());
        }
    }
}

// These helpers are members of UIComponents rather than free functions because widgets such as
// Slider and Toggle name this class as a friend, which opens their private fields to it. They take
// the builder by reference and return it, so a component's own fields can be chained after the
// shared ones.
template <typename B>
B& UIComponents::GraphicFields(B& b)
{
    return b.Field("color", &Graphic::color_)
        .Field("raycastTarget", &Graphic::raycastTarget_)
        .Field("material", &Graphic::material_);
}

template <typename B>
B& UIComponents::SelectableFields(B& b)
{
    // Interactable goes through its setter, while the other four are written straight to their
    // members. The target graphic is registered as a path, not as a pointer to a component.
    return b.Property("interactable", &Selectable::interactable, &Selectable::SetInteractable)
        .Field("transition", &Selectable::transition_)
        .Field("colors", &Selectable::colors_)
        .Field("spriteState", &Selectable::spriteState_)
        .Field("targetGraphic", &Selectable::targetGraphicPath_);
}

// Shared by the row, column and grid groups, which each add their own spacing.
template <typename B>
B& UIComponents::GroupFields(B& b)
{
    return b.Property("padding", &LayoutGroup::padding, &LayoutGroup::SetPadding)
        .Property("childAlignment", &LayoutGroup::childAlignment, &LayoutGroup::SetChildAlignment);
}

// Takes the builder by value so that Register can pass a temporary straight in; GroupFields needs
// a named object to bind its reference to. The horizontal and vertical groups share these settings
// through their common base, so a setting added here reaches both.
template <typename B>
void UIComponents::RowFields(B b)
{
    using G = HorizontalOrVerticalLayoutGroup;
    GroupFields(b)
        .Property("spacing", &G::spacing, &G::SetSpacing)
        .Property("childForceExpandWidth", &G::childForceExpandWidth, &G::SetChildForceExpandWidth)
        .Property("childForceExpandHeight", &G::childForceExpandHeight, &G::SetChildForceExpandHeight)
        .Property("childControlWidth", &G::childControlWidth, &G::SetChildControlWidth)
        .Property("childControlHeight", &G::childControlHeight, &G::SetChildControlHeight);
}

// Field receives a data member, so no setter runs when it is written; Property receives a getter
// and a setter, so the setter's side effects happen as well. When a member gains a setter that
// must run on load, its entry has to change from Field to Property.
void UIComponents::Register()
{
    ComponentRegistry::Register<Canvas>("Canvas")
        .Field("renderMode", &Canvas::renderMode_)
        .Field("planeDistance", &Canvas::planeDistance_)
        .Field("sortingOrder", &Canvas::sortingOrder_);
    ComponentRegistry::Register<CanvasScaler>("CanvasScaler")
        .Field("scaleFactor", &CanvasScaler::scaleFactor_);
    ComponentRegistry::Register<CanvasCamera>("CanvasCamera")
        .Field("orthographicSize", &CanvasCamera::orthographicSize);
    ComponentRegistry::Register<EventSystem>("EventSystem")
        .Property("dragThreshold", &EventSystem::dragThreshold, &EventSystem::SetDragThreshold);

    // Kept in a variable because GraphicFields takes an lvalue reference, which a temporary cannot
    // bind to.
    auto image = ComponentRegistry::Register<Image>("Image");
    GraphicFields(image)
        .Field("sprite", &Image::sprite_)
        .Field("type", &Image::type_)
        .Field("fillMethod", &Image::fillMethod_)
        .Field("fillOrigin", &Image::fillOrigin_)
        .Field("fillClockwise", &Image::fillClockwise_)
        .Property("fillAmount", &Image::fillAmount, &Image::SetFillAmount)
        .Field("fillCenter", &Image::fillCenter_);

    auto label = ComponentRegistry::Register<Label>("Label");
    GraphicFields(label)
        .Property("text", &Label::textCopy, &Label::SetText)
        .Property("fontSize", &Label::fontSize, &Label::SetFontSize)
        .Property("font", &Label::fontCopy, &Label::SetFont)
        .Property("richText", &Label::richText, &Label::SetRichText)
        .Field("outlineColor", &Label::outlineColor_)
        .Field("outlineWidth", &Label::outlineWidth_)
        .Field("alignment", &Label::alignment_)
        .Property("wordWrapping", &Label::wordWrapping, &Label::SetWordWrapping)
        .Field("overflow", &Label::overflow_)
        .Property("lineSpacing", &Label::lineSpacing, &Label::SetLineSpacing);

    auto button = ComponentRegistry::Register<Button>("Button");
    // The returned reference is not needed, since the fields are added through `button` itself. A
    // button registers nothing beyond the shared selectable fields.
    SelectableFields(button);
    auto toggle = ComponentRegistry::Register<Toggle>("Toggle");
    // The state is loaded through SetIsOnWithoutNotify, so building a toggle raises no
    // onValueChanged. SetGraphicPath drops the cached mark and queues a refresh, which shows or
    // hides the mark once it can be found.
    SelectableFields(toggle)
        .Property("isOn", &Toggle::isOn, &Toggle::SetIsOnWithoutNotify)
        .Property("graphic", &Toggle::graphicPath, &Toggle::SetGraphicPath);
    auto slider = ComponentRegistry::Register<Slider>("Slider");
    // The limits and wholeNumbers are listed ahead of value and are plain writes, so they do not
    // adjust a value that is already set. The two rectangle paths are plain writes too and do not
    // clear a rectangle already cached; Resolve reads a path only when no live one is held.
    SelectableFields(slider)
        .Field("minValue", &Slider::minValue_)
        .Field("maxValue", &Slider::maxValue_)
        .Field("wholeNumbers", &Slider::wholeNumbers_)
        .Property("value", &Slider::value, &Slider::SetValueWithoutNotify)
        .Field("direction", &Slider::direction_)
        .Field("fillRect", &Slider::fillRectPath_)
        .Field("handleRect", &Slider::handleRectPath_);
    auto scrollbar = ComponentRegistry::Register<Scrollbar>("Scrollbar");
    // As with the slider, the value uses the setter without notification, and the handle is given
    // by path.
    SelectableFields(scrollbar)
        .Property("value", &Scrollbar::value, &Scrollbar::SetValueWithoutNotify)
        .Field("size", &Scrollbar::size_)
        .Field("direction", &Scrollbar::direction_)
        .Field("handleRect", &Scrollbar::handleRectPath_);
    // Everything here is a direct member write, so no ScrollRect setter runs for these fields.
    ComponentRegistry::Register<ScrollRect>("ScrollRect")
        .Field("content", &ScrollRect::contentPath_)
        .Field("viewport", &ScrollRect::viewportPath_)
        .Field("horizontal", &ScrollRect::horizontal_)
        .Field("vertical", &ScrollRect::vertical_)
        .Field("movementType", &ScrollRect::movementType_)
        .Field("elasticity", &ScrollRect::elasticity_)
        .Field("inertia", &ScrollRect::inertia_)
        .Field("decelerationRate", &ScrollRect::decelerationRate_)
        .Field("scrollSensitivity", &ScrollRect::scrollSensitivity_)
        .Field("horizontalScrollbar", &ScrollRect::horizontalScrollbarPath_)
        .Field("verticalScrollbar", &ScrollRect::verticalScrollbarPath_);

    ComponentRegistry::Register<RectMask2D>("RectMask2D").Field("padding", &RectMask2D::padding_);
    ComponentRegistry::Register<Mask>("Mask").Field("showMaskGraphic", &Mask::showMaskGraphic_);
    ComponentRegistry::Register<InverseMask>("InverseMask")
        .Field("fitTarget", &InverseMask::fitTargetPath_)
        .Field("scaleFactor", &InverseMask::scaleFactor_);

    // The builder is handed over directly, as neither group has fields beyond those RowFields
    // adds.
    RowFields(ComponentRegistry::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup"));
    RowFields(ComponentRegistry::Register<VerticalLayoutGroup>("VerticalLayoutGroup"));
    auto grid = ComponentRegistry::Register<GridLayoutGroup>("GridLayoutGroup");
    // The grid takes padding and child alignment from the shared helper but registers its own
    // spacing, as it does not use RowFields and so has no force-expand or control-size settings.
    GroupFields(grid)
        .Property("cellSize", &GridLayoutGroup::cellSize, &GridLayoutGroup::SetCellSize)
        .Property("spacing", &GridLayoutGroup::spacing, &GridLayoutGroup::SetSpacing)
        .Property("startCorner", &GridLayoutGroup::startCorner, &GridLayoutGroup::SetStartCorner)
        .Property("startAxis", &GridLayoutGroup::startAxis, &GridLayoutGroup::SetStartAxis)
        .Property("constraint", &GridLayoutGroup::constraint, &GridLayoutGroup::SetConstraint)
        .Property("constraintCount", &GridLayoutGroup::constraintCount, &GridLayoutGroup::SetConstraintCount);
    ComponentRegistry::Register<ContentSizeFitter>("ContentSizeFitter")
        .Property("horizontalFit", &ContentSizeFitter::horizontalFit, &ContentSizeFitter::SetHorizontalFit)
        .Property("verticalFit", &ContentSizeFitter::verticalFit, &ContentSizeFitter::SetVerticalFit);
    // Each of these goes through its setter, so a loaded value takes the same route as one set
    // from code.
    ComponentRegistry::Register<LayoutElement>("LayoutElement")
        .Property("ignoreLayout", &LayoutElement::ignoreLayout, &LayoutElement::SetIgnoreLayout)
        .Property("minWidth", &LayoutElement::minWidth, &LayoutElement::SetMinWidth)
        .Property("minHeight", &LayoutElement::minHeight, &LayoutElement::SetMinHeight)
        .Property("preferredWidth", &LayoutElement::preferredWidth, &LayoutElement::SetPreferredWidth)
        .Property("preferredHeight", &LayoutElement::preferredHeight, &LayoutElement::SetPreferredHeight)
        .Property("flexibleWidth", &LayoutElement::flexibleWidth, &LayoutElement::SetFlexibleWidth)
        .Property("flexibleHeight", &LayoutElement::flexibleHeight, &LayoutElement::SetFlexibleHeight)
        .Property("layoutPriority", &LayoutElement::layoutPriority, &LayoutElement::SetLayoutPriority);
}

} // namespace engine::ui
