#pragma once

#include "engine/Behaviour.h"

// Spins its object about z, speeding up by RotateSpeed each frame up to 3,600 degrees a second.
class TransformRotator : public engine::Behaviour
{
public:
    static constexpr float kMaxSpeed = 3600.0f;

    bool UsePreferenceDeltaTime = true;
    bool RotateZToMinus = true;
    float RotateSpeed = 0.0f;
    float InitSpeed = 0.0f;
    float currentSpeed() const { return _currentSpeed; }

    // Turns `transform` about z by `degrees` (negated when `toMinus`).
    static void TurnZ(engine::Transform& transform, float degrees, bool toMinus);
    // The frame's delta: game time or the engine's.
    static float FrameDelta(bool gameTime);

protected:
    void OnEnable() override;
    void Update() override;

private:
    float _currentSpeed = 0.0f;
};
