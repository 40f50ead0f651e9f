/*
 * Runs a library visit as a small state machine, Idle to Hub to Play to Closing and back to Idle,
 * with at most one tap landed per Step. Step returns true while the visit goes on and false to
 * pass the turn. The tap paths lead through the menu, the hub and the library screen, and pace_
 * both spaces the taps and ends a phase that gets nowhere.
 */
#include "app/LibraryMove.h"

#include "app/HeadlessTapper.h"
#include "battle/stages/library/LibraryPatternSequencer.h"
#include "engine/Time.h"
#include "player/Player.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UMainUI.h"
#include "ui/screens/content/extension/UExtensionContentsUI.h"
#include "ui/screens/content/library/ULibraryRectUI.h"

#include <fmt/format.h>

namespace app
{

namespace
{
const std::string kSafe = "UIManager/GameUI/USafeArea/";
const std::string kMenuHub = kSafe + "UMenuButtonUI/Layout/Btn_ExtensionContents";
const std::string kHub = kSafe + "UMainUI/ExtensionContentsRect/";
const std::string kEntry = kHub + "Library/Btn_RectOpen";
const std::string kScreen = kHub + "LibraryRect/";
const std::string kNextFloor = kScreen + "NextPatternBtn/Button";
const std::string kScreenExit = kScreen + "Btn_Exit";
const std::string kHubExit = kHub + "Btn_Exit";
// Game seconds at least between two visits, the tools a visit wants and the taps it makes.
constexpr double kLeastGap = 180.0;
constexpr std::int64_t kLeastTools = 10;
constexpr int kTapsPerVisit = 8;
constexpr int kBlocks = 40;

// Has to hold before Player::Data() is read for the tool count; Step also ends a visit when it
// stops holding.
bool Playing()
{
    const SnapshotDataProperty& owner = Player::SnapshotDataProperty();
    return owner.HasData() && owner.HasModules();
}

// The shown shelf is broken far enough for the next floor.
bool FloorOpen()
{
    UMainUI* main = UIManager::HasInstance() ? UIManager::Instance().Main() : nullptr;
    auto* hub = main ? dynamic_cast<UExtensionContentsUI*>(main->GetSubUI(UMainUI::eSubUI::ExtensionContents))
                     : nullptr;
    auto* library =
        hub ? dynamic_cast<ULibraryRectUI*>(hub->GetSubUI(UExtensionContentsUI::eSubUI::Library)) : nullptr;
    const LibraryPatternSequencer* sequencer = library ? library->Sequencer() : nullptr;
    // Counts broken blocks as 40 minus those alive. The cast drops a fraction, so a share worth
    // 20.5 blocks would be met at 20.
    return sequencer && sequencer->HasCurrentPattern() &&
           kBlocks - sequencer->GetCurrentPattern().CurrentAliveBlocksCount >=
               static_cast<int>(ULibraryRectUI::kNextFloorShare * kBlocks);
}

std::string Block(int block)
{
    // Indexes start at 0 but the names at 1: block 0 is "Block1" and block 39 is "Block40".
    return fmt::format("{}ElementsRect/ElementsView/Content/ShelfElement/Block{}", kScreen, block + 1);
}
} // namespace

bool LibraryMove::Due() const
{
    // A negative lastVisit_ skips the gap test. After a visit begun at 100 s, the next is due from
    // 280 s.
    if (!Playing() || (lastVisit_ >= 0.0 && engine::Time::time() - lastVisit_ < kLeastGap))
        return false;
    return Player::Data().VoidnessCount() >= kLeastTools;
}

void LibraryMove::Next(Phase phase)
{
    phase_ = phase;
    pace_.NewStep();
}

bool LibraryMove::Step(HeadlessTapper& tapper)
{
    if (pace_.Landing())
        return true;
    if (phase_ != Phase::Idle && (!Playing() || pace_.Exhausted()))
    {
        // An exhausted phase first moves to Closing, so opened screens still get their exits
        // tapped; if Closing is exhausted too, the visit is dropped rather than holding the turn
        // for good.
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
        // Stamped only once the menu tap was accepted, so a failed attempt does not start the gap.
        lastVisit_ = engine::Time::time();
        tapsLeft_ = kTapsPerVisit;
        Next(Phase::Hub);
        return true;
    case Phase::Hub:
        if (pace_.Tap(tapper, kEntry))
            Next(Phase::Play);
        return true;
    case Phase::Play:
        // Tried before the blocks, and not charged to tapsLeft_.
        if (FloorOpen() && pace_.Tap(tapper, kNextFloor))
        {
            ++floors_;
            return true;
        }
        // A broken block takes no taps: the first standing one.
        for (int block = 0; tapsLeft_ > 0 && block < kBlocks; ++block)
            if (pace_.Tap(tapper, Block(block)))
            {
                --tapsLeft_;
                ++blocks_;
                return true;
            }
        // Reached when the visit's taps are spent or none of the blocks took one.
        Next(Phase::Closing);
        return true;
    case Phase::Closing:
        // The inner screen goes first, then the hub. The phase stays Closing until neither exit
        // takes a tap, and that is what ends the visit.
        if (pace_.Tap(tapper, kScreenExit) || pace_.Tap(tapper, kHubExit, UExtensionContentsUI::kSlideFrames))
            return true;
        Next(Phase::Idle);
        return false;
    }
    return false;
}

std::string LibraryMove::Summary() const
{
    if (blocks_ == 0)
        return {};
    return fmt::format("library taps {}, floors {}", blocks_, floors_);
}

} // namespace app
