#pragma once

#include "engine/Behaviour.h"
#include "engine/Color.h"

#include <cstdint>

// Gives the label on its object this outline colour when it is created.
class TMP_OutlineColor : public engine::Behaviour
{
public:
    engine::Color color{0, 0, 0, 1};

    // A channel as a byte: clamped, times 255, rounded to the nearest with halves to even.
    static std::uint8_t ToByte(float channel);

protected:
    void Awake() override;
};
