#pragma once

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Vector2.h"

namespace engine
{
class RectTransform;
}

// Fits its rectangle to the device's safe area (anchors as fractions of the screen) and announces
// every fit; fits again when the screen turns.
class USafeArea : public engine::Behaviour
{
public:
    void ApplySafeArea();

    // (min, max): the safe area's corners as fractions of the screen.
    static engine::Event<engine::Vector2, engine::Vector2>& onChangeSafeArea();
    static bool lastOrientationLandscape() { return lastLandscape_; }

    int ExecutionOrder() const override { return -100; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::RectTransform* safeAreaTransform_ = nullptr;
    static inline bool lastLandscape_ = true;
};
