#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

class GameObject;
class Transform;

// An object template ("prefab"): a JSON tree of objects, each with
//   "name", "active" (default true), "layer" (default 0),
//   "transform": {"position": [x, y, z], "rotation": [x, y, z] degrees, "scale": [x, y, z]},
//   "rect": {"anchorMin", "anchorMax", "pivot", "anchoredPosition", "sizeDelta"} (a UI node),
//   "components": [{"type": registered name, "enabled": bool, "fields": {name: value}}],
//   "children": [objects...].
// Parsing checks every type and field up front and reports each problem with the source and a
// JSON pointer; instantiating a checked template cannot fail.
class Template
{
public:
    struct Loaded;

    // Objects nested deeper are refused (building and checking them recurses).
    static constexpr int kMaxDepth = 64;

    static Loaded FromJson(nlohmann::json root, std::string source);
    static Loaded Parse(std::string_view text, std::string source);

    const std::string& source() const { return source_; }
    const nlohmann::json& root() const { return root_; }

    // A deep copy of the tree under `parent` (nullptr: a root of the active scene). Hooks of the
    // new objects run once the whole tree is built, so Awake sees every child and field.
    GameObject& Instantiate(Transform* parent = nullptr) const;
    // A deep copy of a live object, through the registered fields of its components.
    static GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);
    // The template form of a live object.
    static nlohmann::json Serialize(const GameObject& object);

private:
    Template(nlohmann::json root, std::string source) : root_(std::move(root)), source_(std::move(source)) {}
    static void Check(const nlohmann::json& node, const std::string& pointer, int depth,
                      std::vector<std::string>& errors);

    nlohmann::json root_;
    std::string source_;
};

struct Template::Loaded
{
    std::optional<Template> value;
    std::vector<std::string> errors; // "source: /pointer: what"
};

} // namespace engine
