/*
 * Plays the narration as a row of cut objects of which one is active at a time. Show binds the
 * children once, fills the captions and starts at cut 1; Next moves on, Update fades the current
 * cut in, and Finish hands over to the after-action. Cut numbers start at 1, while the fades and
 * caption keys are indexed from 0.
 */
#include "flow/OpeningNarration.h"

#include "data/LocalizingManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "flow/SceneChild.h"

#include <string>

namespace
{
std::string CutName(int cut)
{
    return "Cut_" + std::to_string(cut);
}

void Caption(engine::GameObject& root, const std::string& path, std::int32_t key)
{
    // Key 0 means no text is assigned, and the label keeps what the template holds.
    if (key == 0)
        return;
    if (auto* label = SceneChild::Get<engine::ui::Label>(root, path))
        label->SetText(LocalizingManager::GetLocalizing(key));
}
} // namespace

void OpeningNarration::Bind()
{
    if (_bound)
        return;
    _bound = true;
    // Counting stops at the first missing number: with Cut_1, Cut_2 and Cut_4 there are two cuts.
    // Each counted cut adds one fade, so _cutFades always has _cuts entries.
    while (engine::GameObject* cut = SceneChild::Object(gameObject(), CutName(_cuts + 1)))
    {
        ++_cuts;
        _cutFades.emplace_back().Take(*cut);
    }
    if (auto* next = SceneChild::Get<engine::ui::Button>(gameObject(), "Btn_Next"))
        next->onClick.Add([this] { Next(); });
    if (auto* skip = SceneChild::Get<engine::ui::Button>(gameObject(), "Btn_Skip"))
        skip->onClick.Add([this] { Finish(); });
}

void OpeningNarration::Show(std::function<void()> afterAction)
{
    // Must come first, since the caption loop and ShowCut depend on the number of cuts found here.
    Bind();
    // In the player's language, read when shown.
    for (int i = 1; i <= _cuts && static_cast<std::size_t>(i) <= CaptionKeys.size(); ++i)
        Caption(gameObject(), CutName(i) + "/Caption/Text", CaptionKeys[static_cast<std::size_t>(i - 1)]);
    Caption(gameObject(), "Text_Hint", HintKey);
    Caption(gameObject(), "Btn_Skip/Text", SkipKey);
    _after = std::move(afterAction);
    _finished = false;
    _cut = 1;
    gameObject().SetActive(true);
    for (const char* control : {"Btn_Skip", "Text_Hint"})
        if (engine::GameObject* shown = SceneChild::Object(gameObject(), control))
            shown->SetActive(true);
    ShowCut();
}

void OpeningNarration::ShowCut()
{
    for (int i = 1; i <= _cuts; ++i)
        if (engine::GameObject* cut = SceneChild::Object(gameObject(), CutName(i)))
            cut->SetActive(i == _cut);
    // Restarts the fade and makes the cut transparent at once, so it is not seen at full strength
    // before the next Update.
    _fading = 0.0f;
    if (_cut >= 1 && _cut <= _cuts)
        _cutFades[static_cast<std::size_t>(_cut - 1)].SetAlpha(0.0f);
}

void OpeningNarration::Update()
{
    if (_fading >= kFadeSeconds || _cut < 1 || _cut > _cuts)
        return;
    // Unscaled time keeps the fade running while the game's time is stopped. After 0.125 s of the
    // 0.5 s the alpha is 0.25.
    _fading += engine::Time::unscaledDeltaTime();
    _cutFades[static_cast<std::size_t>(_cut - 1)].SetAlpha(_fading / kFadeSeconds);
}

void OpeningNarration::Next()
{
    if (_finished)
        return;
    // A tap during a fade moves on without waiting for it. With no cuts at all, the first tap
    // finishes the narration.
    if (_cut >= _cuts)
    {
        Finish();
        return;
    }
    ++_cut;
    ShowCut();
}

void OpeningNarration::Finish()
{
    if (_finished)
        return;
    _finished = true;
    // The picture stays while the title covers itself: no glimpse of the title between the
    // narration and the opening.
    for (const char* control : {"Btn_Skip", "Text_Hint"})
        if (engine::GameObject* shown = SceneChild::Object(gameObject(), control))
            shown->SetActive(false);
    // The action is moved out before it is called, so it runs once, and a Show called from inside
    // it can store a new action without losing it.
    if (auto after = std::exchange(_after, {}))
        after();
}
