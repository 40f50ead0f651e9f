#pragma once

#include <cstdint>

namespace engine
{
class Transform;
}
class SpineGraphicController;

// The animated figure of a character that an offer (or the library's store bubble) borrows from the
// shared figure pool: placed under the screen's pivot, looping "idle" at the screen's scale, and
// given back at scale 1 under its own holder, hidden, so the next screen that borrows it finds it as
// the pool keeps it.
class OfferFigure
{
public:
    // Gives back a figure held before, then borrows the one of the character; none when the pool
    // has no figure for it.
    void Place(std::int64_t characterIndex, engine::Transform& pivot, float scale = 1.0f);
    void Return();

    SpineGraphicController* Controller() const { return _controller; }

private:
    SpineGraphicController* _controller = nullptr;
};
