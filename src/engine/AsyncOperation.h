#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace engine
{

// Progress of a piece of work that finishes on a later frame (a scene load, a service call).
// Owners complete it on the main thread; routines can co_await it.
class AsyncOperation
{
public:
    virtual ~AsyncOperation() = default;

    bool isDone() const { return done_; }
    float progress() const { return progress_; }
    bool allowSceneActivation = true;

    // Runs when the operation completes; at once when it already has.
    void OnCompleted(std::function<void(AsyncOperation&)> callback);

    void SetProgress(float progress) { progress_ = progress; }
    // Marks the operation done (progress 1) and runs the completion callbacks.
    void Complete();

private:
    bool done_ = false;
    float progress_ = 0.0f;
    std::vector<std::function<void(AsyncOperation&)>> completed_;
};

} // namespace engine
