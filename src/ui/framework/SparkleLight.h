#pragma once

#include "engine/Behaviour.h"
#include "engine/Random.h"

#include <vector>

namespace engine::ui
{
class Image;
}

// Little lights that appear at random places of the component's rectangle, fade in and out, and
// come back elsewhere, on unscaled time.
class SparkleLight : public engine::Behaviour
{
public:
    float MinScale = 10.0f;
    float MaxScale = 30.0f;
    float WaitMinTime = 0.5f;
    float WaitMaxTime = 1.5f;
    float FadeMinTime = 1.0f;
    float FadeMaxTime = 2.0f;

    void Seed(std::uint64_t seed) { _random.Seed(seed); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Twinkle(engine::ui::Image& light);

    std::vector<engine::ui::Image*> _lightImgArr;
    engine::Random _random;
};
