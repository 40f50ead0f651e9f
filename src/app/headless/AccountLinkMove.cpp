/*
 * Drives the account link through the options panel as a stage machine, with one stage step per
 * call and a pause between taps. The path runs from the options button to the account layer and
 * the Google button, then waits for the link to end or for the choice between saves to appear.
 * Whatever happens after the link was started passes through Ending, which names the outcome by
 * comparing the user id with the one noted beforehand. A tap that fails earlier skips to Close, so
 * no outcome is recorded and the tally stays empty.
 */
#include "app/headless/AccountLinkMove.h"

#include "app/headless/HeadlessTapper.h"
#include "app/headless/OptionsPanelPath.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "flow/NetworkManager.h"

#include <cstdio>

namespace app
{

namespace
{
using Path = OptionsPanelPath;
const std::string kAccountButton = Path::kPanel + "ButtonLayer/Btn_Sign";
const std::string kLayer = Path::kPanel + "SignInLayer/";
const std::string kGoogle = kLayer + "Btn_Google";
const std::string kChoice = kLayer + "SelectAccountLayer/";
// Long enough for the sign-in, the read of the account's save and its answer.
constexpr int kMostWaitFrames = 1200;
constexpr double kAfterSeconds = 10.0;

void Say(const std::string& what)
{
    std::printf("account link: %s\n", what.c_str());
    // Flushed at once, so the line is not lost in the buffer if the process is killed.
    std::fflush(stdout);
}

const char* Name(AccountLinkMove::Answer answer)
{
    switch (answer)
    {
    case AccountLinkMove::Answer::Keep:
        return "keep";
    case AccountLinkMove::Answer::Load:
        return "load";
    case AccountLinkMove::Answer::Cancel:
        return "cancel";
    case AccountLinkMove::Answer::Leave:
        return "leave";
    }
    return "";
}
} // namespace

// Matches the exact lower-case names given by Name. On an unknown text it returns false and leaves
// the answer as it was.
bool AccountLinkMove::Parse(const std::string& text, Answer& answer)
{
    for (const Answer a : {Answer::Keep, Answer::Load, Answer::Cancel, Answer::Leave})
        if (text == Name(a))
        {
            answer = a;
            return true;
        }
    return false;
}

bool AccountLinkMove::TapThen(HeadlessTapper& tapper, const std::string& path, Stage next)
{
    return Path::TapThen(tapper, path, next, stage_, wait_);
}

bool AccountLinkMove::Step(HeadlessTapper& tapper)
{
    if (wait_ > 0)
    {
        --wait_;
        return true;
    }
    NetworkManager& network = NetworkManager::Instance();
    switch (stage_)
    {
    case Stage::OpenOptions:
        // Both must hold before anything is tapped: ten seconds of game time and an existing user
        // to link.
        if (engine::Time::time() < kAfterSeconds || !network.IsExistUser())
            return false;
        // Tied already (a link of an earlier run): nothing to do.
        if (network.HasProvider(eSignProvider::Google))
        {
            stage_ = Stage::Done;
            return false;
        }
        if (TapThen(tapper, Path::kOptionButton, Stage::OpenAccount))
            return true;
        // Only failed taps on the options button count here; at the limit the move gives up for
        // the rest of the run.
        if (++tries_ >= Path::kMostTries)
            stage_ = Stage::Done;
        return false;
    case Stage::OpenAccount:
        if (!TapThen(tapper, kAccountButton, Stage::TapGoogle))
            stage_ = Stage::Close;
        return true;
    case Stage::TapGoogle:
        // Noted before the link starts, because loading the other save may change the user id and
        // Ending needs the old one to tell the two results apart.
        guest_ = network.UserID();
        if (!TapThen(tapper, kGoogle, Stage::Waiting))
        {
            stage_ = Stage::Close;
            return true;
        }
        Say("started");
        // The tap lands a frame later; the link runs from then on.
        wait_ = 2;
        // The count was used for failed options taps until now; from here on it counts frames of
        // waiting.
        tries_ = 0;
        return true;
    case Stage::Waiting:
        // Tested before the link's state, so a choice on screen is answered even while the link is
        // still running.
        if (HeadlessTapper::CanTap(kChoice + "Btn_Cancel"))
        {
            Say(std::string("asked, answering ") + Name(answer_));
            stage_ = Stage::PickCard;
            return true;
        }
        if (network.IsLinking())
            linkSeen_ = true;
        // The link may not be running yet on the first frames, so its absence means the end only
        // once it has been seen running. If it is never seen, the frame limit ends the wait.
        if ((linkSeen_ && !network.IsLinking()) || ++tries_ >= kMostWaitFrames)
            stage_ = Stage::Ending;
        return true;
    case Stage::PickCard:
        if (answer_ == Answer::Leave)
        {
            engine::Input::BackKey();
            stage_ = Stage::Ending;
            wait_ = 2;
            return true;
        }
        if (answer_ == Answer::Cancel)
        {
            if (!TapThen(tapper, kChoice + "Btn_Cancel", Stage::Ending))
                stage_ = Stage::Ending;
            return true;
        }
        // Keep picks the card of the current save and Load the other one. The card only marks the
        // choice; Select and Confirm still have to follow.
        if (!TapThen(tapper, kChoice + (answer_ == Answer::Keep ? "CurrentData" : "LoadData"), Stage::Select))
            stage_ = Stage::Ending;
        return true;
    case Stage::Select:
        if (!TapThen(tapper, kChoice + "Btn_Select", Stage::Confirm))
            stage_ = Stage::Ending;
        return true;
    case Stage::Confirm:
        if (!TapThen(tapper, kChoice + "ConfirmLayer/Btn_Yes", Stage::Ending))
            stage_ = Stage::Ending;
        return true;
    case Stage::Ending:
        // The count carries on from Waiting, so both stages share one budget of 1200. After 500
        // frames of waiting, about 700 are left here, and after a timeout there the outcome is
        // taken at once.
        if (network.IsLinking() && ++tries_ < kMostWaitFrames)
            return true;
        // Being tied with the same user id means the guest kept its save; being tied with another
        // id means play goes on under the account.
        outcome_ = network.HasProvider(eSignProvider::Google)
                       ? (network.UserID() == guest_ ? "tied to the guest" : "goes on as the account")
                       : "the guest plays on";
        Say("ended: " + outcome_);
        stage_ = Stage::Close;
        return true;
    case Stage::Close:
        if (TapThen(tapper, Path::kExit, Stage::Done))
            return true;
        // If the exit cannot be tapped the move still finishes, so it does not hang on a panel
        // that is already gone.
        stage_ = Stage::Done;
        return false;
    case Stage::Done:
        return false;
    }
    return false;
}

MoveTally AccountLinkMove::Tally() const
{
    MoveTally tally;
    if (!outcome_.empty())
        tally.Add("account links (" + outcome_ + ")", 1);
    return tally;
}

} // namespace app
