/*
 * Scales alpha from the colours stored by Take, not from the current ones, so repeated calls do
 * not compound: 0.8 faded to 0.5 is 0.4 each time.
 */
#include "engine/ui/GraphicsFade.h"

#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace engine::ui
{

void GraphicsFade::Take(GameObject& object)
{
    graphics_.clear();
    for (Graphic* graphic : object.GetComponentsInChildren<Graphic>(true))
        graphics_.emplace_back(graphic, graphic->color());
    alpha_ = 1.0f;
}

void GraphicsFade::SetAlpha(float alpha)
{
    alpha_ = std::clamp(alpha, 0.0f, 1.0f);
    for (auto& [graphic, colour] : graphics_)
        graphic->SetColor({colour.r, colour.g, colour.b, colour.a * alpha_});
}

} // namespace engine::ui
