/*
 * Turns JSON trees into checked templates, builds live objects from them, and writes live objects
 * back as JSON. FromJson runs Check over the whole tree, which gathers problems and resolves
 * references; a Template comes out only when no problem was found. TemplateInstantiator then
 * builds without testing again, so whatever it reads has to be covered by Check. Both walk depth
 * first in the same order, because the builder takes the resolved references by position, not by
 * path. Copying a live object goes through Serialize and the same builder.
 */
#include "engine/Template.h"

#include "engine/Behaviour.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/JsonMath.h"
#include "engine/JsonText.h"
#include "engine/Log.h"
#include "engine/QuotedText.h"
#include "engine/RectTransform.h"

#include <algorithm>
#include <fmt/format.h>

namespace engine
{

namespace
{
using nlohmann::json;

// The pointer leads into the node and lasts no longer than it. In nlohmann::json, find on anything
// but an object yields end, so a "transform" of 5 reads as one without members instead of
// throwing.
const json* Member(const json& node, const char* key)
{
    auto it = node.find(key);
    return it == node.end() ? nullptr : &*it;
}

// Tries the conversion the builder will make later and turns its exception into a message under
// the value's pointer. An absent key passes, since what a node leaves out keeps the value the
// object has.
template <typename T>
void CheckValue(const json& node, const char* key, const std::string& pointer,
                std::vector<std::string>& errors)
{
    if (const json* v = Member(node, key))
    {
        try
        {
            (void)v->get<T>();
        }
        catch (const std::exception& e)
        {
            errors.push_back(fmt::format("{}/{}: {}", pointer, key, e.what()));
        }
    }
}
} // namespace

// Builds objects from checked template nodes; a friend of GameObject for the deferred hooks.
class TemplateInstantiator
{
public:
    // The root's name and kind of transform are needed to create it, so they are looked up with
    // index 0 before Fill consumes any reference from that same index.
    static GameObject& Build(const json& node, const Template::References& references, Transform* parent)
    {
        GameObject& root =
            GameObject::Create(NameOf(node, references, 0), parent, HasRect(node, references, 0));
        // Hold the hooks until the whole tree and every field are in place.
        root.constructing_ = true;
        root.RefreshActive();
        std::size_t next = 0;
        Fill(root, node, references, next);
        root.constructing_ = false;
        // Place writes activeSelf_ directly, so this refresh comes after the flag is down and the
        // whole tree is filled.
        root.RefreshActive();
        return root;
    }

private:
    // The template a reference node names (the next one in document order), else nullptr.
    static const Template* Target(const json& node, const Template::References& references, std::size_t next)
    {
        // The index is used only for a reference node, so a tree without references may come with
        // an empty list. It is not advanced here: NameOf and HasRect look at the same entry before
        // Fill consumes it.
        return node.contains("template") ? references[next].get() : nullptr;
    }

    // Follows the chain until a node gives a name, the nearest one winning. Index 0 fits the
    // target because its root, if itself a reference, is the first in that template's own list.
    static std::string NameOf(const json& node, const Template::References& references, std::size_t next)
    {
        if (const json* name = Member(node, "name"))
            return name->get<std::string>();
        if (const Template* target = Target(node, references, next))
            return NameOf(target->root_, target->references_, 0);
        return "GameObject";
    }

    // Whether the object must be created with a RectTransform. Fill places the referenced root's
    // values on this same object, so a "rect" at any link of the chain is enough, even when the
    // node itself has none.
    static bool HasRect(const json& node, const Template::References& references, std::size_t next)
    {
        if (node.contains("rect"))
            return true;
        const Template* target = Target(node, references, next);
        return target && HasRect(target->root_, target->references_, 0);
    }

    // Works on an object that already exists, so a referenced root lands on it instead of adding a
    // level. The recursion over one document shares next, which must advance in the order in which
    // Check recorded the references.
    static void Fill(GameObject& go, const json& node, const Template::References& references,
                     std::size_t& next)
    {
        if (const Template* target = Target(node, references, next))
        {
            // The target's references are counted by inner over its own list. If a document names
            // B and then C, and B names D, next goes 0, 1, 2 while the fill of B takes D at inner
            // 0.
            ++next;
            std::size_t inner = 0;
            Fill(go, target->root_, target->references_, inner);
            // The reference's own values win over the root's.
            Place(go, node);
            return;
        }
        Place(go, node);
        if (const json* components = Member(node, "components"))
        {
            for (const json& c : *components)
            {
                // The lookups of type and field go untested because Check has refused unknown
                // names and entries without a type.
                const auto* type = ComponentRegistry::Find(c.at("type").get<std::string>());
                Component& component = type->add(go);
                if (const json* fields = Member(c, "fields"))
                    for (const auto& [name, value] : fields->items())
                        type->FindField(name)->set(component, value);
                // Applied after the fields are set, and only to a Behaviour; on other components
                // the key has no effect.
                if (auto* b = dynamic_cast<Behaviour*>(&component))
                    b->SetEnabled(c.value("enabled", true));
            }
        }
        if (const json* children = Member(node, "children"))
        {
            for (const json& child : *children)
            {
                // Here next still points at this child's reference, if it is one; the Fill that
                // follows consumes it.
                GameObject& c = GameObject::Create(NameOf(child, references, next), &go.transform(),
                                                   HasRect(child, references, next));
                Fill(c, child, references, next);
            }
        }
    }

    // The values a node gives; what it leaves out keeps the value the object has.
    static void Place(GameObject& go, const json& node)
    {
        if (const json* active = Member(node, "active"))
            go.activeSelf_ = active->get<bool>();
        if (const json* layer = Member(node, "layer"))
            go.layer_ = layer->get<int>();
        Transform& t = go.transform();
        if (const json* tr = Member(node, "transform"))
        {
            // Each value is replaced whole and on its own: a reference that gives just "position"
            // keeps the rotation and scale of the template's root.
            if (const json* p = Member(*tr, "position"))
                t.SetLocalPosition(p->get<Vector3>());
            if (const json* r = Member(*tr, "rotation"))
                t.SetLocalEulerAngles(r->get<Vector3>());
            if (const json* s = Member(*tr, "scale"))
                t.SetLocalScale(s->get<Vector3>());
        }
        if (const json* rect = Member(node, "rect"))
        {
            // The cast is unchecked and relies on HasRect having been true when the object was
            // created, as it is for a node with a "rect".
            auto& rt = static_cast<RectTransform&>(t);
            if (const json* v = Member(*rect, "anchorMin"))
                rt.SetAnchorMin(v->get<Vector2>());
            if (const json* v = Member(*rect, "anchorMax"))
                rt.SetAnchorMax(v->get<Vector2>());
            if (const json* v = Member(*rect, "pivot"))
                rt.SetPivot(v->get<Vector2>());
            if (const json* v = Member(*rect, "anchoredPosition"))
                rt.SetAnchoredPosition(v->get<Vector2>());
            if (const json* v = Member(*rect, "sizeDelta"))
                rt.SetSizeDelta(v->get<Vector2>());
        }
    }
};

// What one check gathers: the problems, and the references with the size of what they build.
struct Template::Checking
{
    // This and errors refer to what FromJson holds, so a Checking must not outlive that call.
    const Resolver& resolve;
    std::vector<std::string>& errors;
    References references;
    int height = 1;
    int chainLength = 1;
};

// On any problem value stays empty, which also discards a reference list with gaps where a
// reference failed. The source is moved into the template only after the messages have used it.
Template::Loaded Template::FromJson(json root, std::string source, const Resolver& resolve)
{
    Loaded loaded;
    std::vector<std::string> problems;
    Checking checking{resolve, problems, {}};
    Check(root, "", 1, checking);
    for (auto& p : problems)
        loaded.errors.push_back(fmt::format("{}: {}", source, p));
    if (loaded.errors.empty())
        loaded.value = Template(std::move(root), std::move(source), std::move(checking.references),
                                checking.height, checking.chainLength);
    return loaded;
}

// Text that does not parse gives a single error, as there is no tree to check. Only the success
// branch moves source, so the message can still name it.
Template::Loaded Template::Parse(std::string_view text, std::string source, const Resolver& resolve)
{
    auto parsed = JsonText::Parse(text, source);
    if (parsed.Ok())
        return FromJson(std::move(parsed.value), std::move(source), resolve);
    Loaded loaded;
    loaded.errors.push_back(fmt::format("{}: {}", source, parsed.error));
    return loaded;
}

// Carries on after most problems so that one run reports many; a node that is too deep or not an
// object ends its own branch. The depth test comes first because the function recurses: level 64
// is checked, level 65 is refused and not entered.
void Template::Check(const json& node, const std::string& pointer, int depth, Checking& checking)
{
    std::vector<std::string>& errors = checking.errors;
    if (depth > kMaxDepth)
    {
        errors.push_back(fmt::format("{}: objects nest deeper than {} levels", pointer, kMaxDepth));
        return;
    }
    if (!node.is_object())
    {
        errors.push_back(fmt::format("{}: an object was expected", pointer.empty() ? "/" : pointer));
        return;
    }
    CheckValue<std::string>(node, "name", pointer, errors);
    CheckValue<bool>(node, "active", pointer, errors);
    CheckValue<int>(node, "layer", pointer, errors);
    if (const json* tr = Member(node, "transform"))
    {
        const std::string at = pointer + "/transform";
        for (const char* key : {"position", "rotation", "scale"})
            CheckValue<Vector3>(*tr, key, at, errors);
    }
    if (const json* rect = Member(node, "rect"))
    {
        const std::string at = pointer + "/rect";
        for (const char* key : {"anchorMin", "anchorMax", "pivot", "anchoredPosition", "sizeDelta"})
            CheckValue<Vector2>(*rect, key, at, errors);
    }
    // The placement values are checked by now, since a reference may override them. The height is
    // left to CheckReference, because the referenced tree decides it.
    if (node.contains("template"))
    {
        CheckReference(node, pointer, depth, checking);
        return;
    }
    checking.height = std::max(checking.height, depth);
    if (const json* components = Member(node, "components"))
    {
        if (!components->is_array())
            errors.push_back(fmt::format("{}/components: an array was expected", pointer));
        else
        {
            for (std::size_t i = 0; i < components->size(); ++i)
            {
                const json& c = (*components)[i];
                const std::string at = fmt::format("{}/components/{}", pointer, i);
                const json* typeName = c.is_object() ? Member(c, "type") : nullptr;
                // Without a known type there are no fields to compare with, so the entry is given
                // up and the next one is looked at.
                if (!typeName || !typeName->is_string())
                {
                    errors.push_back(at + ": a component needs a \"type\" name");
                    continue;
                }
                const auto* type = ComponentRegistry::Find(typeName->get<std::string>());
                if (!type)
                {
                    errors.push_back(fmt::format("{}/type: unknown component type '{}'", at,
                                                 QuotedText::Of(typeName->get<std::string>())));
                    continue;
                }
                CheckValue<bool>(c, "enabled", at, errors);
                if (const json* fields = Member(c, "fields"))
                {
                    for (const auto& [name, value] : fields->items())
                    {
                        const auto* field = type->FindField(name);
                        if (!field)
                        {
                            const std::string shown = QuotedText::Of(name);
                            errors.push_back(fmt::format("{}/fields/{}: '{}' has no field '{}'", at, shown,
                                                         type->name, shown));
                            continue;
                        }
                        try
                        {
                            // What passes here is later handed to the field's set with no further
                            // test.
                            field->check(value);
                        }
                        catch (const std::exception& e)
                        {
                            errors.push_back(
                                fmt::format("{}/fields/{}: {}", at, QuotedText::Of(name), e.what()));
                        }
                    }
                }
            }
        }
    }
    if (const json* children = Member(node, "children"))
    {
        // Children go in array order, and the references below one are recorded before those of
        // its next sibling; Fill counts on that.
        if (!children->is_array())
            errors.push_back(fmt::format("{}/children: an array was expected", pointer));
        else
            for (std::size_t i = 0; i < children->size(); ++i)
                Check((*children)[i], fmt::format("{}/children/{}", pointer, i), depth + 1, checking);
    }
}

// The caller has made sure "template" is present, which the const lookup below requires. Each
// return leaves an error behind, so the unrecorded reference never reaches the builder.
void Template::CheckReference(const json& node, const std::string& pointer, int depth, Checking& checking)
{
    std::vector<std::string>& errors = checking.errors;
    const std::string at = pointer + "/template";
    // No reason to stop: the path is still examined, so both problems show in one run.
    if (node.contains("components") || node.contains("children"))
        errors.push_back(fmt::format("{}: a reference to a template holds no components or children (it may "
                                     "set name, active, layer, transform and rect)",
                                     pointer.empty() ? "/" : pointer));
    const json& path = node["template"];
    if (!path.is_string() || path.get_ref<const std::string&>().empty())
    {
        errors.push_back(at + ": the path of a template was expected");
        return;
    }
    if (!checking.resolve)
    {
        errors.push_back(
            fmt::format("{}: '{}' is not looked up here (references to templates need the library)", at,
                        QuotedText::Of(path.get_ref<const std::string&>())));
        return;
    }
    Reference reference = checking.resolve(path.get<std::string>());
    if (!reference.value)
    {
        errors.push_back(fmt::format("{}: {}", at, reference.error));
        return;
    }
    // The referenced root takes this node's place, one level below its parent.
    const int height = depth - 1 + reference.value->height();
    // A reference at depth 3 to a template of height 4 reaches level 3 - 1 + 4 = 6. At depth 62 a
    // height of 3 just fits the 64 levels, and a height of 4 is refused.
    if (height > kMaxDepth)
    {
        errors.push_back(fmt::format("{}: objects nest deeper than {} levels with '{}'", at, kMaxDepth,
                                     QuotedText::Of(path.get_ref<const std::string&>())));
        return;
    }
    // Naming a template adds one link: a target of length 15 makes this one 16, which is allowed,
    // while a target of 16 would make 17.
    if (reference.value->chainLength() >= kMaxChain)
    {
        errors.push_back(fmt::format("{}: references to templates chain deeper than {} through '{}'", at,
                                     kMaxChain, QuotedText::Of(path.get_ref<const std::string&>())));
        return;
    }
    checking.height = std::max(checking.height, height);
    checking.chainLength = std::max(checking.chainLength, 1 + reference.value->chainLength());
    // Shared ownership keeps the referenced template alive for as long as this one may build from
    // it.
    checking.references.push_back(std::move(reference.value));
}

GameObject& Template::Instantiate(Transform* parent) const
{
    return TemplateInstantiator::Build(root_, references_, parent);
}

// Writes what the object holds now, so anything built from a reference appears expanded and no
// node carries a "template" key.
json Template::Serialize(const GameObject& object)
{
    json node;
    node["name"] = object.name();
    node["active"] = object.activeSelf();
    node["layer"] = object.layer();
    const Transform& t = object.transform();
    node["transform"] = {
        {"position", t.localPosition()}, {"rotation", t.localEulerAngles()}, {"scale", t.localScale()}};
    // Whether "rect" is written also decides whether a copy is created with a RectTransform.
    if (const auto* rt = dynamic_cast<const RectTransform*>(&t))
        node["rect"] = {{"anchorMin", rt->anchorMin()},
                        {"anchorMax", rt->anchorMax()},
                        {"pivot", rt->pivot()},
                        {"anchoredPosition", rt->anchoredPosition()},
                        {"sizeDelta", rt->sizeDelta()}};
    json components = json::array();
    for (const auto& c : object.components())
    {
        // The transform's values are already in the node under their own keys, so it gets no entry
        // among the components.
        if (dynamic_cast<const Transform*>(c.get()))
            continue;
        const auto* type = ComponentRegistry::FindFor(*c);
        if (!type)
        {
            Log::Error("'{}' has a component of an unregistered type; the copy leaves it out", object.name());
            continue;
        }
        json fields = json::object();
        for (const auto& f : type->fields)
            fields[f.name] = f.get(*c);
        json entry = {{"type", type->name}, {"fields", std::move(fields)}};
        // Written for each component listed, though the builder reads it for Behaviours only.
        entry["enabled"] = c->enabled();
        components.push_back(std::move(entry));
    }
    node["components"] = std::move(components);
    json children = json::array();
    for (int i = 0; i < t.childCount(); ++i)
        children.push_back(Serialize(t.GetChild(i).gameObject()));
    node["children"] = std::move(children);
    return node;
}

// No check runs on this tree, as its type and field names come from the registry the builder looks
// them up in. The reference list is empty because Serialize writes no reference nodes. Both
// temporaries last until Build returns.
GameObject& Template::Instantiate(const GameObject& original, Transform* parent)
{
    return TemplateInstantiator::Build(Serialize(original), {}, parent);
}

} // namespace engine
