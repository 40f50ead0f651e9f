/*
 * Converts vectors and colours to and from JSON arrays through the overloads the JSON library
 * finds by argument type. Each reader fills a local array with defaults, lets ReadNumbers
 * overwrite the elements present and only then assigns the target, so a throw leaves the target
 * unchanged.
 */
#include "engine/JsonMath.h"

#include <stdexcept>
#include <string>

namespace engine
{

namespace
{
// Reads an array of 2 to 4 numbers; a missing z reads as 0 and a missing alpha as 1.
void ReadNumbers(const nlohmann::json& j, float* out, std::size_t minimum, std::size_t maximum)
{
    // The upper bound also protects `out`, since callers pass its capacity as the maximum.
    if (!j.is_array() || j.size() < minimum || j.size() > maximum)
        throw std::invalid_argument("expected an array of " + std::to_string(minimum) + " to " +
                                    std::to_string(maximum) + " numbers");
    for (std::size_t i = 0; i < j.size(); ++i)
    {
        if (!j[i].is_number())
            throw std::invalid_argument("expected a number at index " + std::to_string(i));
        out[i] = j[i].get<float>();
    }
}
} // namespace

void to_json(nlohmann::json& j, const Vector2& v)
{
    j = nlohmann::json::array({v.x, v.y});
}

void from_json(const nlohmann::json& j, Vector2& v)
{
    float n[2] = {0, 0};
    ReadNumbers(j, n, 2, 2);
    v = {n[0], n[1]};
}

void to_json(nlohmann::json& j, const Vector3& v)
{
    j = nlohmann::json::array({v.x, v.y, v.z});
}

void from_json(const nlohmann::json& j, Vector3& v)
{
    float n[3] = {0, 0, 0};
    ReadNumbers(j, n, 2, 3);
    v = {n[0], n[1], n[2]};
}

void to_json(nlohmann::json& j, const Color& c)
{
    j = nlohmann::json::array({c.r, c.g, c.b, c.a});
}

void from_json(const nlohmann::json& j, Color& c)
{
    // Alpha starts at 1, so [1, 0, 0] becomes (1, 0, 0, 1).
    float n[4] = {0, 0, 0, 1};
    ReadNumbers(j, n, 3, 4);
    c = {n[0], n[1], n[2], n[3]};
}

} // namespace engine
