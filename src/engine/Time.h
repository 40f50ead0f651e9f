#pragma once

#include <cstdint>

namespace engine
{

// The values of one frame, kept apart so that the loop can reset them at once.
struct TimeState
{
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1.0f;
    std::int64_t frameCount = 0;
    double realtimeSinceStartup = 0.0;
    double time = 0.0;
    std::int64_t droppedFixedSteps = 0;
    bool inFixedStep = false;
};

// Frame timing as the game reads it. Written only by the frame loop (and by the time scale
// setter); the values hold for the whole current frame.
class Time
{
public:
    static float deltaTime() { return state_.deltaTime; }
    static float unscaledDeltaTime() { return state_.unscaledDeltaTime; }
    static float fixedDeltaTime() { return state_.fixedDeltaTime; }
    static float timeScale() { return state_.timeScale; }
    static void SetTimeScale(float scale);
    static std::int64_t frameCount() { return state_.frameCount; }
    // Unscaled seconds accumulated over the frames since start-up.
    static double realtimeSinceStartup() { return state_.realtimeSinceStartup; }
    // Scaled seconds since start-up; inside a fixed step, the time of that step.
    static double time() { return state_.time; }
    // Fixed steps dropped because a frame had more backlog than the catch-up cap.
    static std::int64_t droppedFixedSteps() { return state_.droppedFixedSteps; }
    static bool inFixedTimeStep() { return state_.inFixedStep; }

private:
    friend class Engine;
    static TimeState state_;
};

} // namespace engine
