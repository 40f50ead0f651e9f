#pragma once

#include "engine/Resources.h"
#include "engine/Template.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

class GameObject;
class Transform;

// Object templates by path under "Templates/" of the packaged resources, parsed once and kept.
// The templates one refers to are read first (depth first, without recursion) into the same
// cache, so a template used by many is parsed once.
class TemplateLibrary
{
public:
    // The checked template, or nullptr (with the problems logged as errors) when it is missing
    // or broken; a broken template is reported once, not on every request.
    static const Template* Get(std::string_view path);
    // Get + Instantiate; nullptr when the template is not usable.
    static GameObject* Instantiate(std::string_view path, Transform* parent = nullptr);
    // What a reference to `path` stands for: the template, or why it cannot be used (missing,
    // broken, or part of a cycle of templates being read). Templates parsed outside the library
    // resolve their references with it.
    static Template::Reference Resolve(const std::string& path);
    // Loads every template below "Templates/" and returns every problem (the data checker uses it).
    static std::vector<std::string> CheckAll();
    static void Clear();

    static constexpr std::string_view kFolder = "Templates/";

private:
    struct Entry
    {
        std::shared_ptr<const Template> value;
        std::vector<std::string> errors;
        bool missing = false; // no such file
        // What first made it unusable, followed through the templates it refers to.
        std::string cause;
    };
    // A template being read: its document and the references still to read before it is checked.
    struct Pending
    {
        std::string path;
        Resources::Result<nlohmann::json> document;
        std::vector<std::string> references;
        std::size_t next = 0;
        std::vector<std::string> causes; // of the broken templates it refers to
    };

    static const Entry& Load(const std::string& path);
    static void Push(const std::string& path);
    // Checks the innermost template being read (its references are read) and caches it.
    static void Finish();
    static std::map<std::string, Entry, std::less<>>& Cache();
    // The templates being read, outermost first: a reference back into it is a cycle.
    static std::vector<Pending>& Loading();
};

} // namespace engine
