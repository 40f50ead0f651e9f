/*
 * Runs a visit to the research screen as three phases, one step per call of Visit: clear the
 * result of a finished research, choose a node, press start. Visit returns true while more steps
 * are to come and false once it is done or cannot go on. Begin sets the first phase and notes the
 * sum of all levels, and End compares against it, so the two must enclose the visit.
 */
#include "app/headless/ResearchMove.h"

#include "app/headless/HeadlessTapper.h"
#include "data/ResearchTable.h"
#include "data/loader/DataManager.h"
#include "player/Player.h"
#include "player/PlayerResearch.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"

#include <algorithm>
#include <fmt/format.h>
#include <utility>

namespace app
{

namespace
{
// The paths below are built from this string, so it must stay ahead of them: strings in one file
// are initialised in the order they are written.
const std::string kScreen = "UIManager/GameUI/USafeArea/UMainUI/ExtensionContentsRect/ResearchRect/";
const std::string kStart = kScreen + "DescriptionRect/Btn_reinforce";
const std::string kResultExit = "UIManager/GameUI/USafeArea/UResultUI/ResearchResult/ImageRect/Btn_Exit";
// Game seconds at least between two visits.
constexpr double kLeastGap = 90.0;
// Frames for the result's closing clip.
constexpr int kResultFrames = 40;

std::string Node(std::int64_t research)
{
    return fmt::format("{}ElementsRect/Scroll View/Viewport/Content/ResearchElement{}/BGButton", kScreen,
                       research);
}

PlayerResearch& Research()
{
    return Player::SnapshotDataProperty().Research();
}
} // namespace

std::int64_t ResearchMove::Cheapest()
{
    const PlayerResearch& research = Research();
    std::int64_t best = 0;
    std::int64_t bestPrice = 0;
    for (const auto& [index, row] : DataManager::Get<ResearchTable>().GetDataDic())
    {
        // The node must also be reachable by a tap, which makes the answer depend on the screen
        // being open and on how it is scrolled.
        if (!research.IsRequirementMet(index) || research.GetLevel(index) >= row.MaxLevel ||
            !research.IsValidResearchPoint(index) || !HeadlessTapper::CanTap(Node(index)))
            continue;
        const std::int64_t price = row.GetRequiredPoint(research.GetNextLevel(index));
        // The strict comparison keeps the first of equal prices: with 30, 20 and 20 the second row
        // wins. The test for 0 lets the first candidate in whatever it costs.
        if (best == 0 || price < bestPrice)
        {
            best = index;
            bestPrice = price;
        }
    }
    return best;
}

ResearchMove::ResearchMove()
    : HubVisitMove("Research", {{kResultExit, kResultFrames}, {kScreen + "Btn_Exit"}}, kLeastGap)
{
}

bool ResearchMove::Playing() const
{
    const SnapshotDataProperty& owner = Player::SnapshotDataProperty();
    return owner.HasData() && owner.HasModules() && DataManager::Find<ResearchTable>() != nullptr;
}

bool ResearchMove::Wanted() const
{
    const PlayerResearch& research = Research();
    // While a research runs, points are of no interest: only its end calls for a visit.
    if (research.IsResearching())
        return research.GetRemainedSeconds() <= 0.0;
    // The conditions are those of Cheapest without the tap test, since the nodes cannot be reached
    // before the screen is open. A visit can thus find nothing to choose, and Visit then ends it.
    for (const auto& [index, row] : DataManager::Get<ResearchTable>().GetDataDic())
        if (research.IsRequirementMet(index) && research.GetLevel(index) < row.MaxLevel &&
            research.IsValidResearchPoint(index))
            return true;
    return false;
}

void ResearchMove::Next(Phase phase)
{
    phase_ = phase;
    NewStep();
}

bool ResearchMove::Visit(HeadlessTapper& tapper)
{
    switch (phase_)
    {
    case Phase::Result:
        // A research that was due completes as the screen opens, with its result.
        if (Research().IsResearching() && Research().GetRemainedSeconds() <= 0.0)
            return true;
        // The phase stays here as long as the exit can be tapped, and moves on only when no result
        // is left over the nodes.
        if (Tap(tapper, kResultExit, kResultFrames))
            return true;
        Next(Phase::Choose);
        return true;
    case Phase::Choose:
        // With a research still running the choice is 0 and the visit ends without a start.
        chosen_ = Research().IsResearching() ? 0 : Cheapest();
        if (chosen_ == 0 || !Tap(tapper, Node(chosen_)))
            return false;
        Next(Phase::Start);
        return true;
    case Phase::Start:
        // This records only that the tap landed. Whether a research really began is judged in End.
        asked_ = Tap(tapper, kStart);
        return false;
    }
    return false;
}

std::int64_t ResearchMove::Levels()
{
    std::int64_t levels = 0;
    for (const auto& [index, row] : DataManager::Get<ResearchTable>().GetDataDic())
        levels += Research().GetLevel(index);
    return levels;
}

void ResearchMove::Begin()
{
    // The last visit may have stopped in any phase, so each one is set back to the first.
    phase_ = Phase::Result;
    levelsBefore_ = Levels();
}

void ResearchMove::End()
{
    // The exchange clears the flag as it reads it, so a later visit that ends before the start
    // button does not count this start again.
    if (std::exchange(asked_, false) && Research().IsResearching())
        ++started_;
    // A research due completes as the screen opens: a level gained.
    completed_ += std::max<std::int64_t>(0, Levels() - levelsBefore_);
}

MoveTally ResearchMove::Tally() const
{
    return {{"researches started", started_}, {"completed", completed_}};
}

} // namespace app
