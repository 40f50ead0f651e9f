/*
 * Visits the plunder screen: collects, then goes through the buildings to assign characters and
 * buy levels, and closes up again. Step is a state machine making at most one tap a call, and Next
 * moves it on and restarts the patience count. A tap that misses mostly leaves the phase as it is,
 * to be tried again until patience runs out. The save decides what a building wants and whether a
 * collection, an assignment or an upgrade took effect.
 */
#include "app/headless/PlunderMove.h"

#include "app/headless/HeadlessTapper.h"
#include "engine/Time.h"
#include "player/Player.h"
#include "player/PlayerPlunder.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"
#include "ui/screens/content/extension/UExtensionContentsUI.h"
#include "ui/screens/content/plunder/UPlunderDetailUI.h"

#include <fmt/format.h>

namespace app
{

namespace
{
const std::string kSafe = "UIManager/GameUI/USafeArea/";
const std::string kMenuHub = kSafe + "UMenuButtonUI/Layout/Btn_ExtensionContents";
const std::string kHub = kSafe + "UMainUI/ExtensionContentsRect/";
const std::string kEntry = kHub + "Plunder/Btn_RectOpen";
const std::string kScreen = kHub + "PlunderRect/";
const std::string kReceiveAll = kScreen + "ReceiveButtonRect/Btn_ReceiveAll";
const std::string kDetail = kScreen + "DetailRect/";
const std::string kCharacterRect = kDetail + "CharacterRect";
const std::string kSelect = kDetail + "CharacterSelectRect/SelectRect/";
const std::string kEquip = kSelect + "Btn_Equip";
const std::string kSelectExit = kSelect + "Btn_Exit";
const std::string kUpgrade = kDetail + "DescriptionRect/Btn_Upgrade";
const std::string kDetailExit = kDetail + "Btn_Exit";
const std::string kScreenExit = kScreen + "Btn_Exit";
const std::string kHubExit = kHub + "Btn_Exit";
const std::string kResultExits[] = {kSafe + "UResultUI/PlunderResult/ImageRect/Btn_Exit",
                                    kSafe + "UResultUI/RewardBoxResult/Btn_Exit"};
// Game seconds between visits made only to collect, and at least between any two.
constexpr double kCollectEvery = 300.0;
constexpr double kLeastGap = 60.0;
// Frames for the map's 0.2 s zoom to finish, with room to spare.
constexpr int kZoomFrames = 30;
// Frames without a result to close before the collection counts as shown (the level panels come
// one after another).
constexpr int kQuietFrames = 60;
// Frames a phase may wait for its tap before the visit gives up.
constexpr int kPatience = 1800;

std::string Row(std::int64_t building)
{
    return fmt::format("{}ElementsItemsRect/Building{}/BGButton", kScreen, building);
}

std::string Tile(std::int64_t character)
{
    return fmt::format("{}Scroll View/Viewport/Content/Character{}", kSelect, character);
}

bool Playing()
{
    const SnapshotDataProperty& owner = Player::SnapshotDataProperty();
    return owner.HasData() && owner.HasModules();
}

bool Built(std::int64_t building)
{
    // A building counts as built when the save has a level entry for it, whatever the level.
    const auto& levels = Player::Data().PlunderBuildingLevelDictionary();
    return levels.contains(std::to_string(building));
}

std::int64_t Level(std::int64_t building)
{
    const auto& levels = Player::Data().PlunderBuildingLevelDictionary();
    const auto level = levels.find(std::to_string(building));
    return level == levels.end() ? 0 : level->second;
}

std::int64_t At(std::int64_t building)
{
    // Buildings count from 1 and the list from 0. The callers pass 1 to 8; a 0 would wrap round to
    // a huge index.
    return Player::Data().PlunderCharacters()[static_cast<std::size_t>(building - 1)];
}
} // namespace

std::int64_t PlunderMove::FreeCharacter()
{
    // Picks the highest level among characters not at a building. With levels 5, 9 and 9 and one
    // of the 9s at work, the other 9 is chosen. Starting from -1 lets a level 0 character win, a
    // tie keeps the one met first, and 0 means nobody is free. Keys must be numbers, or std::stoll
    // throws.
    const SnapshotData& data = Player::Data();
    std::int64_t best = 0;
    std::int64_t bestLevel = -1;
    for (const auto& [key, level] : data.CharacterLevelDictionary())
    {
        const std::int64_t character = std::stoll(key);
        bool working = false;
        for (const std::int64_t at : data.PlunderCharacters())
            working = working || at == character;
        if (!working && level > bestLevel)
        {
            best = character;
            bestLevel = level;
        }
    }
    return best;
}

bool PlunderMove::WantsCharacter(std::int64_t building)
{
    return Built(building) && At(building) == 0 && FreeCharacter() != 0;
}

bool PlunderMove::WantsUpgrade(std::int64_t building)
{
    // A building without a character is not upgraded, so assigning comes first.
    return Built(building) && Level(building) < UPlunderDetailUI::kMaxLevel && At(building) != 0 &&
           Player::SnapshotDataProperty().Plunder().IsAffordableToUpgrade(building);
}

double PlunderMove::Treasure()
{
    const SnapshotData& data = Player::Data();
    return data.TreasureBronze() + data.TreasureSilver() + data.TreasureGold();
}

std::int64_t PlunderMove::NextBuilding() const
{
    // Starts after the current building, so a visit moves upwards and comes to an end: from 3 it
    // looks at 4 to 8. 0 means none is left.
    for (std::int64_t building = building_ + 1; building <= 8; ++building)
        if (WantsCharacter(building) || WantsUpgrade(building))
            return building;
    return 0;
}

bool PlunderMove::Due() const
{
    if (!Playing())
        return false;
    const double now = engine::Time::time();
    // A negative time stands for no visit yet and makes the first one due at once. Later, 45
    // seconds after a visit nothing is due, at 100 it takes a building that wants something, and
    // from 300 collecting is reason enough.
    if (lastVisit_ < 0.0)
        return true;
    if (now - lastVisit_ < kLeastGap)
        return false;
    for (std::int64_t building = 1; building <= 8; ++building)
        if (WantsCharacter(building) || WantsUpgrade(building))
            return true;
    return now - lastVisit_ >= kCollectEvery;
}

bool PlunderMove::Tap(HeadlessTapper& tapper, const std::string& path, int frames)
{
    if (!tapper.TapNow(path))
        return false;
    // Down this frame, up the next, handled the one after (longer where the screen moves).
    wait_ = frames;
    return true;
}

void PlunderMove::StartUpgrade()
{
    // Kept so that the end of the upgrade phase can count the levels gained.
    levelBefore_ = Level(building_);
    Next(Phase::Upgrade);
}

void PlunderMove::Next(Phase phase)
{
    phase_ = phase;
    // Gives each phase its own patience, and starts the quiet count that the results phase reads
    // from the same field.
    spent_ = 0;
}

bool PlunderMove::Step(HeadlessTapper& tapper)
{
    // Frames spent here do not count against the patience, since spent_ grows further down.
    if (wait_ > 0)
    {
        --wait_;
        return true;
    }
    if (phase_ != Phase::Idle && (!Playing() || ++spent_ > kPatience))
    {
        // Something holds the screen (a tutorial, a popup): close what can be closed.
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
        if (!Due() || !HeadlessTapper::CanTap(kMenuHub))
            return false;
        // The tap before this one may still be settling: keep the turn until this one lands.
        if (!Tap(tapper, kMenuHub, UExtensionContentsUI::kSlideFrames))
            return true;
        // Taken when the visit starts, so the gaps in Due run from start to start.
        lastVisit_ = engine::Time::time();
        building_ = 0;
        Next(Phase::Hub);
        return true;
    case Phase::Hub:
        if (Tap(tapper, kEntry))
            Next(Phase::Collect);
        return true;
    case Phase::Collect:
        // Noted again on each try, so the value compared later is the one from just before the tap
        // that landed.
        treasureBefore_ = Treasure();
        if (Tap(tapper, kReceiveAll))
            Next(Phase::Results);
        return true;
    case Phase::Results:
        for (const std::string& exit : kResultExits)
            if (Tap(tapper, exit))
            {
                // Starts the quiet count over, so the phase ends 60 steps after the last closed
                // panel and not after the first.
                spent_ = 0;
                return true;
            }
        if (spent_ < kQuietFrames)
            return true;
        // Counts only when the treasure grew; a tap that brought nothing is no collection.
        if (Treasure() > treasureBefore_)
            ++collections_;
        Next(Phase::Building);
        return true;
    case Phase::Building:
        building_ = NextBuilding();
        if (building_ == 0)
        {
            Next(Phase::Closing);
            return true;
        }
        if (Tap(tapper, Row(building_), kZoomFrames))
        {
            // Fixed here for the whole assignment, because the free character changes as soon as
            // this one is at work. 0 means the building was chosen for an upgrade alone.
            character_ = WantsCharacter(building_) ? FreeCharacter() : 0;
            selected_ = false;
            if (character_ != 0)
                Next(Phase::Assign);
            else
                StartUpgrade();
        }
        else
            Next(Phase::Closing);
        return true;
    case Phase::Assign:
        // The panel opens, the tile is chosen and assigned, and the panel closes.
        if (!HeadlessTapper::CanTap(kSelectExit))
        {
            if (At(building_) == character_)
                StartUpgrade();
            else
                Tap(tapper, kCharacterRect);
            return true;
        }
        if (At(building_) != character_)
        {
            // Equip needs a chosen tile. The mark is dropped once equip is tapped, so if the save
            // still shows no change, the tile is chosen again.
            if (!selected_)
                selected_ = Tap(tapper, Tile(character_));
            else if (Tap(tapper, kEquip))
                selected_ = false;
            return true;
        }
        // Counted on the tap that closes the panel, by which time the save shows the character at
        // the building.
        if (Tap(tapper, kSelectExit))
            ++assignments_;
        return true;
    case Phase::Upgrade:
        // One level a tap, while the treasure allows.
        if (WantsUpgrade(building_) && Tap(tapper, kUpgrade))
            return true;
        // Reached when nothing more is wanted or the button cannot be tapped. Going from level 3
        // to 6 adds 3, however many taps were made.
        upgrades_ += Level(building_) - levelBefore_;
        Next(Phase::Leave);
        return true;
    case Phase::Leave:
        if (Tap(tapper, kDetailExit, kZoomFrames))
            Next(Phase::Building);
        return true;
    case Phase::Closing:
        // One exit a step, with the plunder screen before the hub that holds it. When none can be
        // tapped, the visit is over.
        if (Tap(tapper, kDetailExit, kZoomFrames) || Tap(tapper, kSelectExit) || Tap(tapper, kScreenExit) ||
            Tap(tapper, kHubExit))
            return true;
        Next(Phase::Idle);
        return false;
    }
    return false;
}

MoveTally PlunderMove::Tally() const
{
    return {{"plunder collections", collections_},
            {"characters assigned", assignments_},
            {"building levels", upgrades_}};
}

} // namespace app
