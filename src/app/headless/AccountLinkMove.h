#pragma once

#include "app/headless/HeadlessMove.h"

#include <string>

namespace app
{

// Ties the guest to the game-services account once, ten seconds into the run, as a player would:
// the options panel from the menu bar, its account layer, the Google button; when the account has
// a save of its own, answers the choice as it was told (keep this save, load the other, cancel,
// or leave it with the back key). Prints a line as the link starts, is asked and ends, so a run
// killed in between can be told apart.
class AccountLinkMove final : public HeadlessMove
{
public:
    enum class Answer
    {
        Keep,
        Load,
        Cancel,
        Leave,
    };
    static bool Parse(const std::string& text, Answer& answer);

    explicit AccountLinkMove(Answer answer) : answer_(answer) {}

    bool Step(HeadlessTapper& tapper) override;
    MoveTally Tally() const override;

private:
    enum class Stage
    {
        OpenOptions,
        OpenAccount,
        TapGoogle,
        Waiting,
        PickCard,
        Select,
        Confirm,
        Ending,
        Close,
        Done,
    };
    // Taps `path` when a tap reaches it and moves on to `next` after the tap has landed.
    bool TapThen(HeadlessTapper& tapper, const std::string& path, Stage next);

    Answer answer_;
    Stage stage_ = Stage::OpenOptions;
    int wait_ = 0;
    int tries_ = 0;
    bool linkSeen_ = false;
    std::string guest_;
    std::string outcome_;
};

} // namespace app
