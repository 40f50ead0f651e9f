/*
 * Declares the conversions through which nlohmann::json reads and writes the toolkit's
 * enumerations and RectOffset. The library finds each pair by argument-dependent lookup, so the
 * functions must stay in engine::ui, the namespace of their types. Reading a value with the
 * library's get default-constructs it first and then passes it to the matching from_json to be
 * filled.
 */
#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/SliderDirection.h"
#include "engine/ui/TextAnchor.h"

#include <nlohmann/json.hpp>

// Template forms of the toolkit's value types, by name ("Sliced"). Every file that reads one
// from a template includes this, so all read it the same way.
namespace engine::ui
{

// An enumeration whose pair is not visible still compiles, because the library then falls back to
// the underlying integer. A new enumeration therefore needs its pair here before templates can
// spell it by name.
void to_json(nlohmann::json& j, const RenderMode& v);
void from_json(const nlohmann::json& j, RenderMode& v);
void to_json(nlohmann::json& j, const ImageType& v);
void from_json(const nlohmann::json& j, ImageType& v);
void to_json(nlohmann::json& j, const FillMethod& v);
void from_json(const nlohmann::json& j, FillMethod& v);
void to_json(nlohmann::json& j, const TextAlignment& v);
void from_json(const nlohmann::json& j, TextAlignment& v);
void to_json(nlohmann::json& j, const TextOverflow& v);
void from_json(const nlohmann::json& j, TextOverflow& v);
void to_json(nlohmann::json& j, const Transition& v);
void from_json(const nlohmann::json& j, Transition& v);
void to_json(nlohmann::json& j, const SliderDirection& v);
void from_json(const nlohmann::json& j, SliderDirection& v);
void to_json(nlohmann::json& j, const MovementType& v);
void from_json(const nlohmann::json& j, MovementType& v);
void to_json(nlohmann::json& j, const TextAnchor& v);
void from_json(const nlohmann::json& j, TextAnchor& v);
// For this lookup a type nested in a class belongs to the namespace around that class, so these
// overloads are found here too.
void to_json(nlohmann::json& j, const GridLayoutGroup::Corner& v);
void from_json(const nlohmann::json& j, GridLayoutGroup::Corner& v);
void to_json(nlohmann::json& j, const GridLayoutGroup::StartAxis& v);
void from_json(const nlohmann::json& j, GridLayoutGroup::StartAxis& v);
void to_json(nlohmann::json& j, const GridLayoutGroup::Constraint& v);
void from_json(const nlohmann::json& j, GridLayoutGroup::Constraint& v);
void to_json(nlohmann::json& j, const ContentSizeFitter::FitMode& v);
void from_json(const nlohmann::json& j, ContentSizeFitter::FitMode& v);
void to_json(nlohmann::json& j, const RectOffset& o);
void from_json(const nlohmann::json& j, RectOffset& o);

} // namespace engine::ui
