#pragma once

#include "engine/Behaviour.h"
#include "engine/ui/GraphicsFade.h"

#include <cstdint>
#include <functional>
#include <vector>

// The narration before the first opening: its cut scenes ("Cut_1", "Cut_2", ...), each a picture
// with its caption, one after another on each tap of "Btn_Next", each fading in; after the last
// one, or on "Btn_Skip", the after-action runs once, and the last cut stays on screen (its hint and
// skip gone) until the title that shows it is covered and put away.
class OpeningNarration final : public engine::Behaviour
{
public:
    static constexpr float kFadeSeconds = 0.5f;

    void Show(std::function<void()> afterAction);
    int CurrentCut() const { return _cut; }
    bool Finished() const { return _finished; }

    // Set on the object template: per cut the text key of its "Text" caption, the hint's
    // ("Text_Hint") and the skip button's ("Btn_Skip/Text").
    std::vector<std::int32_t> CaptionKeys;
    std::int32_t HintKey = 0;
    std::int32_t SkipKey = 0;

protected:
    void Update() override;

private:
    void Bind();
    void Next();
    void Finish();
    void ShowCut();

    std::function<void()> _after;
    std::vector<engine::ui::GraphicsFade> _cutFades;
    int _cut = 0;
    int _cuts = 0;
    float _fading = kFadeSeconds;
    bool _bound = false;
    bool _finished = false;
};
