/*
 * Holds animation lengths under a version drawn from one counter shared by all sets. Building a
 * set takes a new version, while a move hands the old one over with the map.
 */
#include "engine/AnimationSet.h"

#include <utility>

namespace engine
{
namespace
{
std::uint64_t NextVersion()
{
    // The first version given out is 1, which leaves 0 to the empty set.
    static std::uint64_t last = 0;
    return ++last;
}
} // namespace

AnimationSet::AnimationSet(std::initializer_list<Map::value_type> animations)
    : map_(animations), version_(NextVersion())
{
}

AnimationSet::AnimationSet(Map animations) : map_(std::move(animations)), version_(NextVersion()) {}

AnimationSet::AnimationSet(AnimationSet&& other) noexcept
    : map_(std::move(other.map_)), version_(std::exchange(other.version_, 0))
{
    // A moved-from map has unspecified contents, so it is cleared to match version 0.
    other.map_.clear();
}

AnimationSet& AnimationSet::operator=(AnimationSet&& other) noexcept
{
    if (this != &other)
    {
        map_ = std::move(other.map_);
        version_ = std::exchange(other.version_, 0);
        other.map_.clear();
    }
    return *this;
}

const float* AnimationSet::Find(std::string_view name) const
{
    auto found = map_.find(name);
    return found == map_.end() ? nullptr : &found->second;
}

} // namespace engine
