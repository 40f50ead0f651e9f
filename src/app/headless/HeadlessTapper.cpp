#include "app/headless/HeadlessTapper.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Selectable.h"

#include <algorithm>

namespace app
{

namespace
{
// Frames between taps, so a screen that opens on a tap has drawn once before the next.
constexpr int kFramesBetweenTaps = 3;
} // namespace

engine::Vector2 HeadlessTapper::CenterOf(const engine::GameObject& object)
{
    auto* rt = dynamic_cast<engine::RectTransform*>(&object.transform());
    if (!rt)
        return {};
    const auto corners = rt->GetWorldCorners();
    const engine::Vector2 a = engine::ui::RectTransformUtility::WorldToScreenPoint(*rt, corners[0]);
    const engine::Vector2 b = engine::ui::RectTransformUtility::WorldToScreenPoint(*rt, corners[2]);
    return {(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f};
}

HeadlessTapper::HeadlessTapper(std::vector<std::string> paths) : paths_(std::move(paths)) {}

HeadlessTapper HeadlessTapper::BootChain(bool gameServicesSignIn)
{
    std::vector<std::string> paths = {
        // Accept before the toggle: it only takes a tap once the toggle is on.
        "TitleScene/ConsentPreference/Dialog/Btn_Accept",
        "TitleScene/ConsentPreference/Dialog/Toggle_All",
    };
    if (gameServicesSignIn)
        paths.emplace_back("TitleScene/LoginRect/GoogleRect/Btn_GoogleLogin");
    else
    {
        paths.emplace_back("TitleScene/LoginRect/NotifyGuestLogin/Btn_Confirm");
        paths.emplace_back("TitleScene/LoginRect/GoogleRect/Btn_GuestLogin");
    }
    for (const char* path :
         {"TitleScene/Btn_SceneChangeRect", "TitleScene/OpeningUI/Btn_Next", "OpeningScene/Btn_Timeline",
          // A step that failed is tried again (the run gives up at its boot limit).
          "TitleScene/NotifyStartupRect/Btn_Retry"})
        paths.emplace_back(path);
    return HeadlessTapper(std::move(paths));
}

engine::GameObject* HeadlessTapper::Find(std::string_view path)
{
    const auto slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    engine::Engine& engine = engine::Engine::Current();
    for (const engine::Scene* scene : {&engine.activeScene(), &engine.dontDestroyOnLoadScene()})
        for (std::size_t i = 0; i < scene->rootCount(); ++i)
            if (engine::GameObject* root = scene->rootAt(i); root->name() == rootName)
                if (engine::Transform* t = root->transform().Find(rest))
                    return &t->gameObject();
    return nullptr;
}

bool HeadlessTapper::CanTap(std::string_view path)
{
    engine::GameObject* object = Find(path);
    if (!object || !object->activeInHierarchy())
        return false;
    using engine::ui::EventSystem;
    engine::GameObject* target = EventSystem::FindTapHandler(object);
    if (!target)
        return false;
    if (auto* s = target->GetComponent<engine::ui::Selectable>(); s && !s->IsInteractable())
        return false;
    const engine::ui::Canvas* canvas = nullptr;
    engine::ui::Graphic* hit = EventSystem::Raycast(CenterOf(*object), &canvas);
    return hit && EventSystem::FindTapHandler(&hit->gameObject()) == target;
}

bool HeadlessTapper::Covered(std::string_view path)
{
    engine::GameObject* object = Find(path);
    if (!object || !object->activeInHierarchy())
        return false;
    engine::GameObject* target = engine::ui::EventSystem::FindTapHandler(object);
    if (!target)
        return false;
    if (auto* s = target->GetComponent<engine::ui::Selectable>(); s && !s->IsInteractable())
        return false;
    return !CanTap(path);
}

bool HeadlessTapper::TapNow(std::string_view path)
{
    // A press in the frame of the last release would not be seen as a new tap.
    if (down_ || wait_ > 0 || !CanTap(path))
        return false;
    const engine::Vector2 at = CenterOf(*Find(path));
    x_ = at.x;
    y_ = at.y;
    target_ = path;
    engine::Input::PointerDown(0, at);
    down_ = true;
    return true;
}

void HeadlessTapper::Step()
{
    if (down_)
    {
        // A finger lifts where the button is now: a panel that still slides carries it along.
        if (engine::GameObject* target = Find(target_))
        {
            const engine::Vector2 at = CenterOf(*target);
            x_ = at.x;
            y_ = at.y;
        }
        engine::Input::PointerUp(0, {x_, y_});
        down_ = false;
        ++taps_;
        wait_ = kFramesBetweenTaps;
        return;
    }
    if (wait_ > 0)
    {
        --wait_;
        return;
    }
    for (const std::string& path : paths_)
        if (TapNow(path))
            return;
}

} // namespace app
