#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::ui
{

// The shader name and float properties a graphic draws with ("_FadeAmount", "_ShineLocation").
// Each graphic has its own copy, so setting a float on one never changes another.
class Material
{
public:
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    void SetFloat(std::string_view property, float value);
    float GetFloat(std::string_view property, float fallback = 0.0f) const;
    bool HasFloat(std::string_view property) const;
    const std::vector<std::pair<std::string, float>>& floats() const { return floats_; }

    bool operator==(const Material&) const = default;

private:
    std::string name_;
    std::vector<std::pair<std::string, float>> floats_;
};

} // namespace engine::ui
