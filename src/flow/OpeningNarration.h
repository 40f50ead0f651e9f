#pragma once

#include "engine/Behaviour.h"

#include <functional>

// The narration before the first opening: its cut scenes ("Cut_1", "Cut_2", ...) one after another
// on each tap of "Btn_Next"; after the last one, or on "Btn_Skip", the after-action runs once.
class OpeningNarration final : public engine::Behaviour
{
public:
    void Show(std::function<void()> afterAction);
    int CurrentCut() const { return _cut; }

private:
    void Bind();
    void Next();
    void Finish();
    void ShowCut();

    std::function<void()> _after;
    int _cut = 0;
    int _cuts = 0;
    bool _bound = false;
};
