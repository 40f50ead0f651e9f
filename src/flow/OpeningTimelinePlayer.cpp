#include "flow/OpeningTimelinePlayer.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "flow/OpeningManager.h"
#include "flow/SceneChild.h"
#include "flow/TitleScene.h"

#include <string>

namespace
{
engine::GameObject* SceneRoot(engine::GameObject& object)
{
    engine::Transform* t = &object.transform();
    while (t->parent())
        t = t->parent();
    return &t->gameObject();
}
} // namespace

void OpeningTimelinePlayer::Play(int entry)
{
    if (!_bound)
    {
        _bound = true;
        if (auto* tap = SceneChild::Get<engine::ui::Button>(*SceneRoot(gameObject()), "Btn_Timeline"))
            tap->onClick.Add([this] { Skip(); });
    }
    TitleScene::Report("opening: timeline " + std::to_string(entry + 1));
    StartCoroutine(IEPlay(entry), "timeline");
}

void OpeningTimelinePlayer::Show(int entry, bool on)
{
    engine::GameObject* root = SceneRoot(gameObject());
    if (engine::GameObject* shown =
            SceneChild::Object(*root, "Timelines/Timeline_" + std::to_string(entry + 1)))
        shown->SetActive(on);
    if (engine::GameObject* tap = SceneChild::Object(*root, "Btn_Timeline"))
        tap->SetActive(on);
}

engine::Routine OpeningTimelinePlayer::IEPlay(int entry)
{
    _playing = entry;
    _skipped = false;
    Show(entry, true);
    const double end = engine::Time::realtimeSinceStartup() + SequenceSeconds;
    co_await engine::WaitUntil{[this, end]
                               { return _skipped || engine::Time::realtimeSinceStartup() >= end; }};
    Show(entry, false);
    _playing = -1;
    // The sequence's last signal.
    if (_manager)
        _manager->NextOpeningProcess();
}
