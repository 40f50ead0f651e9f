#pragma once

#include "engine/Color.h"

#include <utility>
#include <vector>

namespace engine
{
class GameObject;
}

namespace engine::ui
{

class Graphic;

// Every graphic of an object and its children, hidden ones included, with the colour each had
// when taken: faded together by scaling those colours' alpha, as a group's opacity would.
class GraphicsFade
{
public:
    void Take(GameObject& object);
    // Each graphic at its own alpha times `alpha` (0 to 1).
    void SetAlpha(float alpha);
    float alpha() const { return alpha_; }

private:
    std::vector<std::pair<Graphic*, Color>> graphics_;
    float alpha_ = 1.0f;
};

} // namespace engine::ui
