#pragma once

#include "app/headless/HeadlessMove.h"

#include <string>

namespace engine
{
class RectTransform;
}

namespace app
{

// Answers what the game puts in the player's way by itself, before the other moves take their
// turns: declines the review request, closes a result left showing (a side mode's clear), reads on
// through the tutorial's dialogue and taps where the tutorial's hand points.
class InterruptionsMove final : public HeadlessMove
{
public:
    bool Step(HeadlessTapper& tapper) override;
    MoveTally Tally() const override;
    // The close button ("Btn_Exit") of the result panel showing now, as a tap path; empty when none.
    static std::string_view ResultExit();

private:
    // What the last tap answered, counted once the game shows it went: the popup or result gone,
    // the tutorial moved on.
    enum class Answer
    {
        None,
        Review,
        Result,
        Guide,
    };
    void Settle();

    int declined_ = 0;
    int guideSteps_ = 0;
    int resultsClosed_ = 0;
    int wait_ = 0;
    int taps_ = 0;
    Answer answer_ = Answer::None;
    std::string tapped_;
    const engine::RectTransform* guideTarget_ = nullptr;
};

} // namespace app
