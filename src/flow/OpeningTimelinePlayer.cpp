/*
 * Plays one opening sequence at a time as a coroutine. Play hooks up the tap button and starts
 * IEPlay, which shows the entry's object, drives its fade and zoom from real time, and ends when
 * the time is up or Skip has set the shared flag. It then hides the entry and signals the opening
 * manager.
 */
#include "flow/OpeningTimelinePlayer.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/GraphicsFade.h"
#include "flow/OpeningManager.h"
#include "flow/SceneChild.h"
#include "flow/TitleScene.h"

#include <algorithm>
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
    // The handler is added on the first Play only; adding it on each one would stack another
    // handler per sequence.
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
    // A tap left over from the previous sequence would otherwise end this one at its first check.
    _skipped = false;
    Show(entry, true);
    engine::GameObject* root = SceneRoot(gameObject());
    engine::GameObject* shown = SceneChild::Object(*root, "Timelines/Timeline_" + std::to_string(entry + 1));
    engine::GameObject* picture = shown ? SceneChild::Object(*shown, "Picture") : nullptr;
    engine::ui::GraphicsFade fade;
    if (shown)
        fade.Take(*shown);
    // The sequence fades in and its picture draws slowly nearer, until its time is up or a tap.
    const double start = engine::Time::realtimeSinceStartup(), end = start + SequenceSeconds;
    co_await engine::WaitUntil{[&]
                               {
                                   const double now = engine::Time::realtimeSinceStartup();
                                   const float played = static_cast<float>(now - start);
                                   fade.SetAlpha(played / kFadeSeconds);
                                   if (picture)
                                   {
                                       // Grows linearly with time: 1.5 s into a 3 s sequence gives
                                       // 1 + 0.08 * 0.5 = 1.04. The 0.01 floor keeps a zero length
                                       // from dividing by zero.
                                       const float near =
                                           1.0f + kZoom * played / std::max(0.01f, SequenceSeconds);
                                       picture->transform().SetLocalScale({near, near, 1.0f});
                                   }
                                   return _skipped || now >= end;
                               }};
    // A tap 0.3 s into the 0.6 s fade stops it at alpha 0.5, so full alpha is put back before
    // hiding.
    fade.SetAlpha(1.0f);
    Show(entry, false);
    // Cleared before the signal, so that a Play made from inside that call does not get its entry
    // overwritten here.
    _playing = -1;
    // The sequence's last signal.
    if (_manager)
        _manager->NextOpeningProcess();
}
