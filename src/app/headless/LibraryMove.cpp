/*
 * Spends library tools in short visits and adds up what they bring. Begin notes the tools and the
 * floor, Visit makes at most one tap a call, and End turns the differences into the totals that
 * Tally reports. The counts come from the save and not from the taps, so a tap that changed
 * nothing there adds nothing. Begin has to run before Visit and End, as both rely on what it
 * stores.
 */
#include "app/headless/LibraryMove.h"

#include "app/headless/HeadlessTapper.h"
#include "battle/stages/library/LibraryPatternSequencer.h"
#include "core/KeptText.h"
#include "player/Player.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UMainUI.h"
#include "ui/screens/content/extension/UExtensionContentsUI.h"
#include "ui/screens/content/library/ULibraryRectUI.h"

#include <algorithm>
#include <fmt/format.h>

namespace app
{

namespace
{
const std::string kScreen = "UIManager/GameUI/USafeArea/UMainUI/ExtensionContentsRect/LibraryRect/";
const std::string kNextFloor = kScreen + "NextPatternBtn/Button";
// Game seconds at least between two visits, and the tools a visit wants.
constexpr double kLeastGap = 180.0;
constexpr std::int64_t kLeastTools = 10;
// Serves both as the size of the shelf in FloorOpen and as the highest block number tried in
// Visit.
constexpr int kBlocks = 40;

// The shown shelf is broken far enough for the next floor.
bool FloorOpen()
{
    UMainUI* main = UIManager::HasInstance() ? UIManager::Instance().Main() : nullptr;
    auto* hub = main ? dynamic_cast<UExtensionContentsUI*>(main->GetSubUI(UMainUI::eSubUI::ExtensionContents))
                     : nullptr;
    auto* library =
        hub ? dynamic_cast<ULibraryRectUI*>(hub->GetSubUI(UExtensionContentsUI::eSubUI::Library)) : nullptr;
    const LibraryPatternSequencer* sequencer = library ? library->Sequencer() : nullptr;
    // The cast drops the fraction of the threshold: a share of 0.33 would give 13.2, so 13 broken
    // blocks would do. A null anywhere in the chain above gives false.
    return sequencer && sequencer->HasCurrentPattern() &&
           kBlocks - sequencer->GetCurrentPattern().CurrentAliveBlocksCount >=
               static_cast<int>(ULibraryRectUI::kNextFloorShare * kBlocks);
}

// Looked up at every tap of a visit, so written into one kept text.
std::string_view Block(int block)
{
    static KeptText path;
    return path.Format("{}ElementsRect/ElementsView/Content/ShelfElement/Block{}", kScreen, block + 1);
}
} // namespace

LibraryMove::LibraryMove() : HubVisitMove("Library", {{kScreen + "Btn_Exit"}}, kLeastGap) {}

bool LibraryMove::Playing() const
{
    const SnapshotDataProperty& owner = Player::SnapshotDataProperty();
    return owner.HasData() && owner.HasModules();
}

bool LibraryMove::Wanted() const
{
    return Player::Data().VoidnessCount() >= kLeastTools;
}

void LibraryMove::Begin()
{
    tapsLeft_ = kTapsPerVisit;
    toolsBefore_ = Player::Data().VoidnessCount();
    floorBefore_ = Player::Data().CurrentLibraryFloor();
}

bool LibraryMove::Visit(HeadlessTapper& tapper)
{
    // The next floor goes first and costs none of the visit's taps, so it is still tried when
    // tapsLeft_ is 0.
    if (FloorOpen() && Tap(tapper, kNextFloor))
        return true;
    // A broken block takes no taps: the first standing one.
    for (int block = 0; tapsLeft_ > 0 && block < kBlocks; ++block)
        if (Tap(tapper, Block(block)))
        {
            --tapsLeft_;
            return true;
        }
    return false;
}

void LibraryMove::End()
{
    // 12 tools down to 5 add 7; 12 up to 15 add 0, as the clamp keeps a gain from lowering the
    // total.
    toolsUsed_ += std::max<std::int64_t>(0, toolsBefore_ - Player::Data().VoidnessCount());
    floors_ += std::max<std::int64_t>(0, Player::Data().CurrentLibraryFloor() - floorBefore_);
}

MoveTally LibraryMove::Tally() const
{
    return {{"library tools used", toolsUsed_}, {"floors", floors_}};
}

} // namespace app
