#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine
{

// A skeleton's animations by name, with their lengths in seconds. Every change gives the set a
// version no set had before (a copy shares its source's), so two sets of one version hold the same
// animations: a reader keeps what it looked up for as long as the version stands.
class AnimationSet
{
public:
    using Map = std::map<std::string, float, std::less<>>;

    AnimationSet() = default; // version 0: empty
    AnimationSet(std::initializer_list<Map::value_type> animations);
    explicit AnimationSet(Map animations);
    AnimationSet(const AnimationSet&) = default;
    AnimationSet& operator=(const AnimationSet&) = default;
    // The set moved from is left empty, at version 0.
    AnimationSet(AnimationSet&& other) noexcept;
    AnimationSet& operator=(AnimationSet&& other) noexcept;

    // The length of an animation; nullptr for an unknown name.
    const float* Find(std::string_view name) const;
    bool contains(std::string_view name) const { return Find(name) != nullptr; }
    bool empty() const { return map_.empty(); }
    std::size_t size() const { return map_.size(); }
    Map::const_iterator begin() const { return map_.begin(); }
    Map::const_iterator end() const { return map_.end(); }
    std::uint64_t version() const { return version_; }

    friend void from_json(const nlohmann::json& j, AnimationSet& set) { set = AnimationSet(j.get<Map>()); }
    friend void to_json(nlohmann::json& j, const AnimationSet& set) { j = set.map_; }

private:
    Map map_;
    std::uint64_t version_ = 0;
};

} // namespace engine
