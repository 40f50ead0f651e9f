/*
 * Runs the research visit as a state machine that Step advances by at most one phase per call. Due
 * decides in Idle whether to set out, Cheapest picks the node once the screen is up, and taps go
 * through pace_, which also limits how long a phase may last. Phases run Idle, Hub, Result,
 * Choose, Start, Closing and back to Idle; a visit with nothing to start or with a phase that runs
 * out of time goes to Closing early. Phase changes go through Next, so that each new phase gets a
 * fresh time limit.
 */
#include "app/ResearchMove.h"

#include "app/HeadlessTapper.h"
#include "data/ResearchTable.h"
#include "data/loader/DataManager.h"
#include "engine/Time.h"
#include "player/Player.h"
#include "player/PlayerResearch.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"
#include "ui/screens/content/extension/UExtensionContentsUI.h"

#include <fmt/format.h>
#include <utility>

namespace app
{

namespace
{
// These strings are built at startup in the order they are written, so a path must stay below the
// prefix it is made from; moved above it, it would read a string that is not constructed yet.
const std::string kSafe = "UIManager/GameUI/USafeArea/";
const std::string kMenuHub = kSafe + "UMenuButtonUI/Layout/Btn_ExtensionContents";
const std::string kHub = kSafe + "UMainUI/ExtensionContentsRect/";
const std::string kEntry = kHub + "Research/Btn_RectOpen";
const std::string kScreen = kHub + "ResearchRect/";
const std::string kStart = kScreen + "DescriptionRect/Btn_reinforce";
const std::string kScreenExit = kScreen + "Btn_Exit";
const std::string kHubExit = kHub + "Btn_Exit";
const std::string kResultExit = kSafe + "UResultUI/ResearchResult/ImageRect/Btn_Exit";
// Game seconds at least between two visits.
constexpr double kLeastGap = 90.0;
// Frames for the result's closing clip.
constexpr int kResultFrames = 40;

// Research 7, for example, gives a path ending in "ResearchElement7/BGButton" under the research
// screen.
std::string Node(std::int64_t research)
{
    return fmt::format("{}ElementsRect/Scroll View/Viewport/Content/ResearchElement{}/BGButton", kScreen,
                       research);
}

// Step, Due and Cheapest read the player's modules and the research table without checks of their
// own, so this has to hold first.
bool Playing()
{
    const SnapshotDataProperty& owner = Player::SnapshotDataProperty();
    return owner.HasData() && owner.HasModules() && DataManager::Find<ResearchTable>() != nullptr;
}

PlayerResearch& Research()
{
    return Player::SnapshotDataProperty().Research();
}
} // namespace

// Needs the research screen open, since a node counts only if it can be tapped now. Returns 0 when
// nothing qualifies, so 0 cannot serve as a research index.
std::int64_t ResearchMove::Cheapest()
{
    const PlayerResearch& research = Research();
    std::int64_t best = 0;
    std::int64_t bestPrice = 0;
    for (const auto& [index, row] : DataManager::Get<ResearchTable>().GetDataDic())
    {
        if (!research.IsRequirementMet(index) || research.GetLevel(index) >= row.MaxLevel ||
            !research.IsValidResearchPoint(index) || !HeadlessTapper::CanTap(Node(index)))
            continue;
        const std::int64_t price = row.GetRequiredPoint(research.GetNextLevel(index));
        // best == 0 lets the first candidate in whatever it costs. The strict comparison keeps the
        // earlier of two equal prices: 30, 20, 20 ends on the second entry.
        if (best == 0 || price < bestPrice)
        {
            best = index;
            bestPrice = price;
        }
    }
    return best;
}

// Does not ask whether a node can be tapped, as the screen is still closed here. It can therefore
// say yes to a visit on which Cheapest then finds nothing; the gap between visits keeps that from
// repeating at once.
bool ResearchMove::Due() const
{
    // A negative lastVisit_ means no visit yet, so the first one needs no gap. After a visit begun
    // at 100 s the next can begin from 190 s.
    if (!Playing() || (lastVisit_ >= 0.0 && engine::Time::time() - lastVisit_ < kLeastGap))
        return false;
    const PlayerResearch& research = Research();
    // A running research settles the answer alone: the visit is worth making only when its time is
    // up, whatever the points would buy.
    if (research.IsResearching())
        return research.GetRemainedSeconds() <= 0.0;
    for (const auto& [index, row] : DataManager::Get<ResearchTable>().GetDataDic())
        if (research.IsRequirementMet(index) && research.GetLevel(index) < row.MaxLevel &&
            research.IsValidResearchPoint(index))
            return true;
    return false;
}

void ResearchMove::Next(Phase phase)
{
    phase_ = phase;
    pace_.NewStep();
}

bool ResearchMove::Step(HeadlessTapper& tapper)
{
    if (pace_.Landing())
        return true;
    // A phase that runs out of time goes to Closing, so the opened panels still get shut. If
    // Closing itself runs out, or play has stopped, the visit is dropped to Idle, which keeps the
    // move from hanging. Idle has no limit to run into.
    if (phase_ != Phase::Idle && (!Playing() || pace_.Exhausted()))
    {
        if (phase_ == Phase::Closing || !Playing())
        {
            Next(Phase::Idle);
            return false;
        }
        Next(Phase::Closing);
        return true;
    }
    switch (phase_)
    {
    case Phase::Idle:
        if (!Due() || !pace_.Tap(tapper, kMenuHub, UExtensionContentsUI::kSlideFrames))
            return false;
        // Noted as the visit begins, not when it succeeds, so a visit that fails halfway also
        // waits out the gap.
        lastVisit_ = engine::Time::time();
        Next(Phase::Hub);
        return true;
    case Phase::Hub:
        if (pace_.Tap(tapper, kEntry))
            Next(Phase::Result);
        return true;
    case Phase::Result:
        // A research that was due completes as the screen opens, with its result.
        if (Research().IsResearching() && Research().GetRemainedSeconds() <= 0.0)
            return true;
        // Stays in Result after the tap; a later step finds no exit button to tap and goes on to
        // Choose. With no result on show that happens straight away.
        if (pace_.Tap(tapper, kResultExit, kResultFrames))
        {
            ++completed_;
            return true;
        }
        Next(Phase::Choose);
        return true;
    case Phase::Choose:
        // A research still running leaves nothing to choose, so 0 sends the visit to Closing.
        chosen_ = Research().IsResearching() ? 0 : Cheapest();
        if (chosen_ == 0 || !pace_.Tap(tapper, Node(chosen_)))
        {
            Next(Phase::Closing);
            return true;
        }
        Next(Phase::Start);
        return true;
    case Phase::Start:
        // The tap takes effect later, so asked_ only records that it was made; Closing counts the
        // start once the research is seen running.
        asked_ = pace_.Tap(tapper, kStart);
        Next(Phase::Closing);
        return true;
    case Phase::Closing:
        // The exchange clears asked_ on the first look, so the several steps spent in Closing
        // count a start once.
        if (std::exchange(asked_, false) && Research().IsResearching())
            ++started_;
        // Tried from the innermost panel outwards, one tap a step. When none of the three can be
        // tapped all is shut and the visit ends.
        if (pace_.Tap(tapper, kResultExit, kResultFrames) || pace_.Tap(tapper, kScreenExit) ||
            pace_.Tap(tapper, kHubExit, UExtensionContentsUI::kSlideFrames))
            return true;
        Next(Phase::Idle);
        return false;
    }
    return false;
}

std::string ResearchMove::Summary() const
{
    if (started_ == 0 && completed_ == 0)
        return {};
    return fmt::format("researches started {}, completed {}", started_, completed_);
}

} // namespace app
