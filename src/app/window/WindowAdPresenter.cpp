/*
 * Shows a simulated ad as an overlay made from a template, with a countdown component that closes
 * it when real time reaches the end. Present keeps the overlay and the caller's callback; Close
 * gives up both and posts the callback to the main-thread dispatcher, after the focus event. A
 * request that cannot get an overlay posts its callback straight away and sends no focus events.
 */
#include "app/window/WindowAdPresenter.h"

#include "data/LocalizingManager.h"
#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MainThreadDispatcher.h"
#include "engine/TemplateLibrary.h"
#include "engine/Time.h"
#include "engine/ui/Label.h"

#include <cmath>

namespace app
{
namespace
{
constexpr std::int32_t kClosesInKey = 9962;
constexpr std::int32_t kRewardedVideoKey = 9963;
} // namespace

// Counts the ad's seconds down on its screen and closes it at the end.
class WindowAdPresenter::Countdown : public engine::Behaviour
{
public:
    WindowAdPresenter* presenter = nullptr;
    double endsAt = 0.0;
    engine::Ref<engine::ui::Label> label;

protected:
    void Update() override
    {
        const double left = endsAt - engine::Time::realtimeSinceStartup();
        if (left <= 0.0)
        {
            // Close destroys the object this component sits on, so nothing here is touched after
            // the call.
            presenter->Close();
            return;
        }
        // The seconds are rounded up: 4.0 left reads 4, and 0.2 left still reads 1, so the count
        // does not show 0.
        if (engine::ui::Label* text = label.Get())
            text->SetText(
                LocalizingManager::GetLocalizing(kClosesInKey, static_cast<std::int64_t>(std::ceil(left))));
    }
};

namespace
{
// Tells the running game it lost or regained the focus, from the dispatcher's turn of the frame.
void SendFocus(bool focus)
{
    if (engine::Engine::HasCurrent())
        engine::Engine::Current().SendApplicationFocus(focus);
}
} // namespace

WindowAdPresenter::~WindowAdPresenter()
{
    // The countdown holds a bare pointer to the presenter, so the overlay has to be gone before
    // the presenter is. A callback still waiting in closed_ is not called.
    if (engine::GameObject* overlay = overlay_.Get())
        engine::GameObject::DestroyImmediate(overlay);
}

void WindowAdPresenter::Present(const std::string& placement, double seconds, std::function<void()> closed)
{
    engine::GameObject* overlay = overlay_.Get() ? nullptr : engine::TemplateLibrary::Instantiate(kTemplate);
    if (!overlay)
    {
        // Already showing one, or no screen to show it on: the ad ends at once, as headless.
        engine::Log::Warning("ads: the simulated ad cannot be shown; closing it at once");
        // This posts the new request's callback; closed_ is left alone because it may belong to
        // the ad on screen.
        engine::MainThreadDispatcher::Shared().Post(std::move(closed));
        return;
    }
    engine::GameObject::DontDestroyOnLoad(*overlay);
    overlay_ = overlay;
    closed_ = std::move(closed);
    auto* placementLabel = overlay->transform().Find("Panel/Placement");
    if (auto* label =
            placementLabel ? placementLabel->gameObject().GetComponent<engine::ui::Label>() : nullptr)
        label->SetText(placement.empty() ? LocalizingManager::GetLocalizing(kRewardedVideoKey) : placement);
    auto& countdown = overlay->AddComponent<Countdown>();
    countdown.presenter = this;
    countdown.endsAt = engine::Time::realtimeSinceStartup() + seconds;
    if (auto* at = overlay->transform().Find("Panel/Countdown"))
        countdown.label = at->gameObject().GetComponent<engine::ui::Label>();
    engine::MainThreadDispatcher::Shared().Post([] { SendFocus(false); });
}

void WindowAdPresenter::Close()
{
    if (engine::GameObject* overlay = overlay_.Get())
        engine::GameObject::Destroy(overlay);
    // Cleared before the callback is posted, so a callback that asks for another ad finds the
    // place free.
    overlay_ = nullptr;
    // The task owns the callback and holds no pointer to the presenter, so it can run after the
    // presenter is gone.
    engine::MainThreadDispatcher::Shared().Post(
        [closed = std::move(closed_)]
        {
            SendFocus(true);
            if (closed)
                closed();
        });
    // A moved-from std::function has no specified content, so it is emptied explicitly.
    closed_ = nullptr;
}

} // namespace app
