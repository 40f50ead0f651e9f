#pragma once

#include "engine/Behaviour.h"

// Spins its object about z at a speed that swings between InitSpeed and InitSpeed + MaxSpeed.
class TransformRotator_Pingpong : public engine::Behaviour
{
public:
    float _lerpSpeed = 0.0f;
    bool _slowlyDecreaseSpeed = false;
    bool UsePreferenceDeltaTime = true;
    bool RotateZToMinus = true;
    float RotateSpeed = 0.0f;
    float DecreaseSpeed = 0.0f;
    float InitSpeed = 0.0f;
    float MaxSpeed = 0.0f;
    float currentSpeed() const { return _currentSpeed; }

    // t bounced back and forth over 0..length.
    static float PingPong(float t, float length);

protected:
    void OnEnable() override;
    void Update() override;

private:
    float _currentSpeed = 0.0f;
};
