#pragma once

#include "engine/Behaviour.h"
#include "engine/Quaternion.h"
#include "engine/Random.h"
#include "engine/Vector3.h"

#include <vector>

namespace engine::ui
{
class Image;
}

// Icons that bob up and down and sway a little, each on its own random rhythm, while shown.
class HoverElement : public engine::Behaviour
{
public:
    // Degrees each way of the sway.
    static constexpr float SwayAngle = 1.0f;

    // Draws from a fixed seed (tests).
    void Seed(std::uint64_t seed) { _random.Seed(seed); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Bob(engine::ui::Image& image);
    engine::Routine Sway(engine::ui::Image& image);

    std::vector<engine::ui::Image*> _hoverItemArr;
    std::vector<engine::Vector3> _hoverImgInitPos;
    std::vector<engine::Quaternion> _hoverImgInitRot;
    engine::Random _random;
};
