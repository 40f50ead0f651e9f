#include "ui/framework/ScreenBindingCheck.h"

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/TemplateLibrary.h"
#include "ui/framework/GameUI.h"
#include "ui/framework/UBaseSubUI.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/AddressbleLoadUI.h"

#include <algorithm>
#include <filesystem>
#include <fmt/format.h>
#include <set>
#include <stdexcept>

namespace
{

constexpr std::string_view kScreens = "UI/";
constexpr std::string_view kCanvas = "UI/GameUI";

// The templates below Templates/UI/, by path without extension, sorted.
std::vector<std::string> ScreenTemplates()
{
    std::vector<std::string> paths;
    const auto root = engine::Resources::Root() / std::string(engine::TemplateLibrary::kFolder);
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(root / std::string(kScreens), ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
    {
        if (it->is_regular_file(ec) && it->path().extension() == ".json")
            paths.push_back(
                std::filesystem::relative(it->path(), root, ec).replace_extension().generic_string());
    }
    std::sort(paths.begin(), paths.end());
    return paths;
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
    // builds the row from its own template). Built under a hidden holder: only the binding runs.
    std::vector<const engine::Template*> screens;
    for (const std::string& path : ScreenTemplates())
        if (const engine::Template* screen = engine::TemplateLibrary::Get(path))
            screens.push_back(screen); // one that does not parse is the template check's
    std::stable_sort(screens.begin(), screens.end(),
                     [](const engine::Template* a, const engine::Template* b)
                     { return a->chainLength() < b->chainLength(); });
    engine::GameObject& holder = engine::GameObject::Create("ScreenBindingCheck");
    holder.SetActive(false);
    std::set<std::string> met;
    for (const engine::Template* screen : screens)
    {
        engine::GameObject& built = screen->Instantiate(&holder.transform());
        try
        {
            Bind(built);
        }
        catch (const std::exception& e)
        {
            if (met.insert(e.what()).second)
                problems.push_back(fmt::format("{}: {}", screen->source(), e.what()));
        }
        engine::GameObject::DestroyImmediate(&built);
    }
    engine::GameObject::DestroyImmediate(&holder);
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
