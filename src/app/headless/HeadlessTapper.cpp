#include "app/headless/HeadlessTapper.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IPointerHandler.h"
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
    const engine::RectTransform* rt = object.transform().AsRectTransform();
    if (!rt)
        return {};
    // Two opposite corners are enough; the canvas is looked up once for both.
    const auto local = rt->GetLocalCorners();
    const engine::Vector3 lo = rt->TransformPoint(local[0]);
    const engine::Vector3 hi = rt->TransformPoint(local[2]);
    const engine::ui::Canvas* canvas = engine::ui::Canvas::Above(object);
    const auto onScreen = [canvas](engine::Vector3 world) {
        return canvas ? canvas->WorldToScreenPoint(world) : engine::Vector2{world.x, world.y};
    };
    const engine::Vector2 a = onScreen(lo);
    const engine::Vector2 b = onScreen(hi);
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

engine::GameObject* HeadlessTapper::TapTarget(engine::GameObject* object)
{
    if (!object || !object->activeInHierarchy())
        return nullptr;
    engine::GameObject* target = engine::ui::EventSystem::FindTapHandler(object);
    if (!target)
        return nullptr;
    // A selectable is a pointer handler: only those are cast.
    for (const auto& c : target->components())
        if (engine::ui::IPointerHandler* h = c->AsPointerHandler())
            if (auto* s = dynamic_cast<engine::ui::Selectable*>(h); s && !s->isDestroying())
                return s->IsInteractable() ? target : nullptr;
    return target;
}

std::optional<engine::Vector2> HeadlessTapper::Reach(std::string_view path)
{
    engine::GameObject* object = Find(path);
    engine::GameObject* target = TapTarget(object);
    if (!target)
        return std::nullopt;
    using engine::ui::EventSystem;
    const engine::Vector2 at = CenterOf(*object);
    engine::ui::Graphic* hit = EventSystem::Raycast(at);
    if (!hit || EventSystem::FindTapHandler(&hit->gameObject()) != target)
        return std::nullopt;
    return at;
}

bool HeadlessTapper::CanTap(std::string_view path)
{
    return Reach(path).has_value();
}

bool HeadlessTapper::Covered(std::string_view path)
{
    return TapTarget(Find(path)) && !CanTap(path);
}

bool HeadlessTapper::TapNow(std::string_view path)
{
    // A press in the frame of the last release would not be seen as a new tap.
    if (down_ || wait_ > 0)
        return false;
    const std::optional<engine::Vector2> at = Reach(path);
    if (!at)
        return false;
    x_ = at->x;
    y_ = at->y;
    target_ = path;
    engine::Input::PointerDown(0, *at);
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
