#pragma once

#include "engine/Renderer.h"

namespace engine
{

// Stand-in for a trail drawn behind a moving object: how long a point of the trail lasts, and
// clearing the trail (so a reused object does not draw a streak from where it was before).
class TrailRenderer : public Renderer
{
public:
    DrawRole drawRole() const override { return DrawRole::Trail; }
    float time = 0.2f;

    void Clear() { ++clearCount_; }
    // How many times the trail was cleared (for tests and the renderer).
    int clearCount() const { return clearCount_; }

private:
    int clearCount_ = 0;
};

} // namespace engine
