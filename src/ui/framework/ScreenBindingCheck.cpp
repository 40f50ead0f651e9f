#include "ui/framework/ScreenBindingCheck.h"

#include "data/LocalizingManager.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/TemplateLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Label.h"
#include "ui/framework/GameUI.h"
#include "ui/framework/UBaseSubUI.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/AddressbleLoadUI.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <map>
#include <set>
#include <stdexcept>
#include <utility>

namespace
{

constexpr std::string_view kScreens = "UI/";
constexpr std::string_view kScenes = "Scene/";
constexpr std::string_view kCanvas = "UI/GameUI";
// The canvas the layouts are drawn for: 2400 units wide, a 9:16 window.
constexpr float kCanvasWidth = 2400.0f;
constexpr float kCanvasHeight = kCanvasWidth * 16.0f / 9.0f;

// The templates below Templates/`folder`, by path without extension, sorted.
std::vector<std::string> TemplatesBelow(std::string_view folder)
{
    std::vector<std::string> paths;
    const auto root = engine::Resources::Root() / std::string(engine::TemplateLibrary::kFolder);
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(root / std::string(folder), ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
    {
        if (it->is_regular_file(ec) && it->path().extension() == ".json")
            paths.push_back(it->path().lexically_relative(root).replace_extension().generic_string());
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

constexpr std::array<std::pair<eLanguage, std::string_view>, 5> kLanguages = {{
    {eLanguage::English, "en"},
    {eLanguage::Korean, "ko"},
    {eLanguage::Japan, "ja"},
    {eLanguage::China1, "zh-Hant"},
    {eLanguage::China2, "zh-Hans"},
}};

std::string PathIn(const engine::GameObject& root, const engine::GameObject& go)
{
    std::string path = go.name();
    for (const engine::Transform* t = go.transform().parent(); t && &go != &root && &t->gameObject() != &root;
         t = t->parent())
        path = t->gameObject().name() + "/" + path;
    return &go == &root ? path : root.name() + "/" + path;
}

// Where each object a template built was written: the template that holds its node and the node's
// path there. A label of a row is the row's wherever a screen shows it; an object the screen's code
// adds has none.
using Origins = std::map<const engine::GameObject*, std::string>;

std::string NodeName(const nlohmann::json& node, const engine::Template& in, std::size_t next)
{
    if (const auto name = node.find("name"); name != node.end() && name->is_string())
        return name->get<std::string>();
    if (node.contains("template"))
    {
        const engine::Template& target = *in.references()[next];
        return NodeName(target.document(), target, 0);
    }
    return "GameObject";
}

// Follows the building of `node` (of template `in`, its next reference `next`) onto `go`.
void MapOrigins(const engine::GameObject& go, const nlohmann::json& node, const engine::Template& in,
                std::size_t& next, const std::string& path, Origins& out)
{
    if (node.contains("template"))
    {
        const engine::Template& target = *in.references()[next++];
        std::size_t inner = 0;
        MapOrigins(go, target.document(), target, inner, NodeName(target.document(), target, 0), out);
        return;
    }
    out[&go] = fmt::format("{}:{}", in.source(), path);
    const auto children = node.find("children");
    if (children == node.end() || !children->is_array())
        return;
    for (std::size_t i = 0; i < children->size() && static_cast<int>(i) < go.transform().childCount(); ++i)
    {
        const nlohmann::json& child = (*children)[i];
        MapOrigins(go.transform().GetChild(static_cast<int>(i)).gameObject(), child, in, next,
                   path + "/" + NodeName(child, in, next), out);
    }
}

// The layout sizes the label's box to its text: a fitter on it, or a row or column that sets its
// children's heights.
bool SizedToItsText(const engine::ui::Label& label)
{
    if (const auto* fitter = label.gameObject().GetComponent<engine::ui::ContentSizeFitter>();
        fitter && fitter->verticalFit() != engine::ui::ContentSizeFitter::FitMode::Unconstrained)
        return true;
    const engine::Transform* parent = label.transform().parent();
    const auto* group =
        parent ? parent->gameObject().GetComponent<engine::ui::HorizontalOrVerticalLayoutGroup>() : nullptr;
    return group && group->childControlHeight();
}

// A label that cuts its text at its box (Ellipsis, Truncate) where the box is lower than one line
// of its font: it draws nothing.
struct ShortLabel
{
    std::string key;  // where it was written, with its font and height
    std::string what; // the problem, named by the template it was built in
};

std::vector<ShortLabel> ShortLabels(const engine::GameObject& root, const Origins& origins)
{
    std::vector<ShortLabel> found;
    for (const engine::ui::Label* label : root.GetComponentsInChildren<engine::ui::Label>(true))
    {
        if (label->overflow() == engine::ui::TextOverflow::Overflow || SizedToItsText(*label))
            continue;
        const float height = label->rectTransform().rect().height;
        const float line = label->lineHeight();
        // As the label counts the lines its box holds.
        if (std::floor((height + 0.01f) / line) >= 1.0f)
            continue;
        // What the screen's code built (rows from their own templates) is measured in its template.
        const auto origin = origins.find(&label->gameObject());
        if (origin == origins.end())
            continue;
        const std::string what = fmt::format("label '{}' (font {:g}) is {:g} high, one line takes {:g}",
                                             PathIn(root, label->gameObject()), label->fontSize(),
                                             std::round(height), std::ceil(line));
        found.push_back(
            {fmt::format("{} {:g} {:g}", origin->second, label->fontSize(), std::round(height)), what});
    }
    return found;
}

// The built root as the game places it: a canvas over the whole screen, anything else in the
// canvas's rectangle.
void PlaceAsShown(engine::GameObject& built)
{
    auto* rt = built.transform().AsRectTransform();
    const auto* canvas = built.GetComponent<engine::ui::Canvas>();
    if (!rt || !canvas || canvas->renderMode() == engine::ui::RenderMode::WorldSpace)
        return;
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    rt->SetSizeDelta({0, 0});
    rt->SetAnchoredPosition({0, 0});
}

// Binds a template's root as its owner does (a root that is neither a screen nor the loading
// panel binds nothing of its own).
void Bind(engine::GameObject& root)
{
    if (auto* screen = root.GetComponent<UBaseSubUI>())
        screen->Initialize();
    else if (auto* loading = root.GetComponent<AddressbleLoadUI>())
        loading->Initialize();
}

// The game canvas as the game builds it: the interface's root binds its screens in order.
std::vector<std::string> CanvasProblems()
{
    const std::string where = fmt::format("{}{}", engine::TemplateLibrary::kFolder, kCanvas);
    std::vector<std::string> problems;
    // Assets without screens (a folder of tables) have no canvas to build.
    if (!engine::Resources::Exists(where + ".json"))
        return problems;
    try
    {
        const GameUI* game = UIManager::Instance().GameUIRoot();
        // A canvas that does not build is the template check's to report.
        for (int i = 1; game && i <= GameUI::kRowCount; ++i)
        {
            const auto row = static_cast<GameUI::Row>(i);
            if (!game->Screen(row))
                problems.push_back(
                    fmt::format("{}: no screen '{}' under 'USafeArea'", where, GameUI::ChildName(row)));
        }
    }
    catch (const std::exception& e)
    {
        problems.push_back(fmt::format("{}: {}", where, e.what()));
    }
    return problems;
}

} // namespace

std::vector<std::string> ScreenBindingCheck::Run()
{
    std::vector<std::string> problems;
    const bool hadInterface = UIManager::HasInstance();
    const std::vector<std::string> canvas = CanvasProblems();
    // Each template on its own, so a failure names the template that lacks the path. Those that
    // name fewer templates come first, and a failure met before is not repeated: a row's problem
    // is reported at the row, not again at every screen that shows it (nor at the overlay that
    // builds the row from its own template). Built under a hidden holder the canvas's size: the
    // binding runs, and the rectangles are those the game gives them.
    std::vector<const engine::Template*> screens;
    for (std::string_view folder : {kScreens, kScenes})
        for (const std::string& path : TemplatesBelow(folder))
            if (const engine::Template* screen = engine::TemplateLibrary::Get(path))
                screens.push_back(screen); // one that does not parse is the template check's
    std::stable_sort(screens.begin(), screens.end(),
                     [](const engine::Template* a, const engine::Template* b)
                     { return a->chainLength() < b->chainLength(); });
    engine::GameObject& holder = engine::GameObject::Create("ScreenBindingCheck", nullptr, true);
    holder.SetActive(false);
    holder.transform().AsRectTransform()->SetSizeDelta({kCanvasWidth, kCanvasHeight});
    std::set<std::string> met;
    const std::string screenFolder = fmt::format("{}{}", engine::TemplateLibrary::kFolder, kScreens);
    // Texts and layouts may differ by language: each is bound and measured in every one. A label
    // too low in some languages names them.
    struct Short
    {
        std::string what;
        std::vector<std::string_view> languages;
    };
    std::map<std::string, Short> shortIn;
    std::vector<std::string> shortOrder;
    const std::optional<eLanguage> runLanguage = LocalizingManager::GetRunLanguage();
    for (const auto& [language, code] : kLanguages)
    {
        LocalizingManager::SetRunLanguage(language);
        for (const engine::Template* screen : screens)
        {
            engine::GameObject& built = screen->Instantiate(&holder.transform());
            PlaceAsShown(built);
            Origins origins;
            std::size_t next = 0;
            MapOrigins(built, screen->document(), *screen, next, NodeName(screen->document(), *screen, 0),
                       origins);
            bool bound = true;
            try
            {
                if (screen->source().starts_with(screenFolder))
                    Bind(built);
            }
            catch (const std::exception& e)
            {
                bound = false;
                if (met.insert(e.what()).second)
                    problems.push_back(fmt::format("{}: {}", screen->source(), e.what()));
            }
            // A screen that does not bind is not measured: what the game shows is not known.
            for (const ShortLabel& label : bound ? ShortLabels(built, origins) : std::vector<ShortLabel>{})
            {
                auto [at, first] = shortIn.try_emplace(label.key);
                if (first)
                {
                    at->second.what = fmt::format("{}: {}", screen->source(), label.what);
                    shortOrder.push_back(label.key);
                }
                if (at->second.languages.empty() || at->second.languages.back() != code)
                    at->second.languages.push_back(code);
            }
            engine::GameObject::DestroyImmediate(&built);
        }
    }
    LocalizingManager::SetRunLanguage(runLanguage);
    engine::GameObject::DestroyImmediate(&holder);
    for (const std::string& key : shortOrder)
    {
        const Short& label = shortIn[key];
        problems.push_back(label.languages.size() == kLanguages.size()
                               ? label.what
                               : fmt::format("{} (in {})", label.what, fmt::join(label.languages, ", ")));
    }
    // What only the whole canvas meets: a screen missing under the safe area, a binding that needs
    // the others.
    for (const std::string& problem : canvas)
    {
        const bool seen = std::any_of(
            met.begin(), met.end(), [&](const std::string& what) { return problem.ends_with(": " + what); });
        if (!seen)
            problems.push_back(problem);
    }
    if (!hadInterface && UIManager::HasInstance())
        engine::GameObject::DestroyImmediate(&UIManager::Instance().gameObject());
    return problems;
}
