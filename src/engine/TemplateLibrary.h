#pragma once

#include "engine/Template.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

class GameObject;
class Transform;

// Object templates by path under "Templates/" of the packaged resources, parsed once and kept.
class TemplateLibrary
{
public:
    // The checked template, or nullptr (with the problems logged as errors) when it is missing
    // or broken; a broken template is reported once, not on every request.
    static const Template* Get(std::string_view path);
    // Get + Instantiate; nullptr when the template is not usable.
    static GameObject* Instantiate(std::string_view path, Transform* parent = nullptr);
    // Loads every template below "Templates/" and returns every problem (the data checker uses it).
    static std::vector<std::string> CheckAll();
    static void Clear();

    static constexpr std::string_view kFolder = "Templates/";

private:
    struct Entry
    {
        std::optional<Template> value;
        std::vector<std::string> errors;
    };
    static const Entry& Load(const std::string& path);
    static std::map<std::string, Entry, std::less<>>& Cache();
};

} // namespace engine
