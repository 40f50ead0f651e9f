#pragma once

#include "engine/Behaviour.h"

#include <cstdint>
#include <functional>

class OpeningTimelineLink;

// The opening story: the scripts of the opening table in row order, each followed by the animated
// sequence its row names, until a row whose sequence key is 0 changes to the game scene. A row
// that is missing ends the opening with an error instead of leaving it stuck.
class OpeningManager final : public engine::Behaviour
{
public:
    // The timeline player (not owned) and the change to the game scene.
    void Initialize(std::function<void()> sceneChangeAction, OpeningTimelineLink* director);
    // Runs the script of the next row, then its sequence.
    void NextOpeningProcess();
    // The script's after-action: key 0 ends the opening, any other plays sequence key − 1.
    void ExecuteTimelineByIndex(std::int32_t timelineKey);
    // The white fade over the screen and the interface, called by the sequences.
    void FadeEffectOn(float effectTime);
    void FadeEffectOff(float effectTime);

    std::int32_t OpeningIndex() const { return _openingIndex; }

private:
    void EndOpening();

    OpeningTimelineLink* _director = nullptr;
    std::function<void()> _sceneChangeAction;
    std::int32_t _openingIndex = 1;
    bool _ended = false;
};
