/*
 * Sorts a curve's keys once on construction, so that each evaluation can find the two keys around
 * a time by binary search.
 */
#include "engine/AnimationCurve.h"

#include <algorithm>

namespace engine
{

AnimationCurve::AnimationCurve(std::vector<Key> keys) : keys_(std::move(keys))
{
    std::stable_sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

float AnimationCurve::Evaluate(float time) const
{
    if (keys_.empty())
        return 0.0f;
    if (time <= keys_.front().time)
        return keys_.front().value;
    if (time >= keys_.back().time)
        return keys_.back().value;
    auto next =
        std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Key& k) { return t < k.time; });
    const Key& b = *next;
    const Key& a = *(next - 1);
    const float span = b.time - a.time;
    // Keys (0, 0) and (2, 10) at time 0.5 give u = 0.25 and the value 2.5.
    const float u = span > 0.0f ? (time - a.time) / span : 0.0f;
    return a.value + (b.value - a.value) * u;
}

} // namespace engine
