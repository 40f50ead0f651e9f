#pragma once

#include <vector>

namespace engine
{

// A curve of keys (time, value), evaluated by linear interpolation and held flat outside them.
class AnimationCurve
{
public:
    struct Key
    {
        float time = 0.0f;
        float value = 0.0f;
    };

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Key> keys);

    float Evaluate(float time) const;
    const std::vector<Key>& keys() const { return keys_; }

private:
    std::vector<Key> keys_; // sorted by time
};

} // namespace engine
