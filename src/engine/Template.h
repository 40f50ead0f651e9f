#pragma once

#include <functional>
#include <memory>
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
// A node may instead name another template, "template": "UI/Rows/QuestRect" (its path below
// Templates/), which is built in its place; the node may override the placement of that template's
// root ("name", "active", "layer" and each value of "transform" and "rect") but holds no components
// or children of its own. Parsing checks every type and field up front, resolves every reference
// and reports each problem with the source and a JSON pointer; instantiating a checked template
// cannot fail.
class Template
{
public:
    struct Loaded;
    // What a reference resolves to: the checked template, or why there is none.
    struct Reference
    {
        std::shared_ptr<const Template> value;
        std::string error;
    };
    using Resolver = std::function<Reference(const std::string& path)>;
    using References = std::vector<std::shared_ptr<const Template>>;

    // Objects nested deeper are refused (building and checking them recurses); the objects of
    // referenced templates count at the depth where they are built.
    static constexpr int kMaxDepth = 64;
    // Longer chains of references (A names B, which names C, ...) are refused.
    static constexpr int kMaxChain = 16;

    // Without a resolver a reference is a problem.
    static Loaded FromJson(nlohmann::json root, std::string source, const Resolver& resolve = {});
    static Loaded Parse(std::string_view text, std::string source, const Resolver& resolve = {});

    const std::string& source() const { return source_; }
    // The levels of objects it builds, those of its references included.
    int height() const { return height_; }
    // The templates in its longest chain of references: 1 when it names no other template.
    int chainLength() const { return chainLength_; }
    // The tree as written, and the templates its reference nodes name, in document order (each
    // reference node builds the next one, depth first).
    const nlohmann::json& document() const { return root_; }
    const References& references() const { return references_; }

    // A deep copy of the tree under `parent` (nullptr: a root of the active scene). Hooks of the
    // new objects run once the whole tree is built, so Awake sees every child and field.
    GameObject& Instantiate(Transform* parent = nullptr) const;
    // A deep copy of a live object, through the registered fields of its components.
    static GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);
    // The template form of a live object.
    static nlohmann::json Serialize(const GameObject& object);

private:
    friend class TemplateInstantiator;
    struct Checking;

    Template(nlohmann::json root, std::string source, References references, int height, int chainLength)
        : root_(std::move(root)), source_(std::move(source)), references_(std::move(references)),
          height_(height), chainLength_(chainLength)
    {
    }
    static void Check(const nlohmann::json& node, const std::string& pointer, int depth, Checking& checking);
    static void CheckReference(const nlohmann::json& node, const std::string& pointer, int depth,
                               Checking& checking);

    nlohmann::json root_;
    std::string source_;
    // The referenced templates in document order (depth first), as the builder meets them.
    References references_;
    int height_ = 1;
    int chainLength_ = 1;
};

struct Template::Loaded
{
    std::optional<Template> value;
    std::vector<std::string> errors; // "source: /pointer: what"
};

} // namespace engine
