/*
 * Makes one summon per visit to the store, by taps: open the store, bring up the summon tab, press
 * a summon button, leave the result, close the store. Step runs this as a phase machine, one phase
 * step per call, and pauses after each tap so the screen can react. Choice reads the player's
 * gems, guide bits and summon experience to name the button, and is asked again just before the
 * press because the save may have changed since the store opened. The gem count taken before the
 * press then tells a real summon from a missed tap.
 */
#include "app/StoreSummonMove.h"

#include "app/HeadlessTapper.h"
#include "player/Player.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UMainUI.h"
#include "ui/screens/store/UStoreSummonElement.h"
#include "ui/screens/store/UStoreUI.h"

#include <array>
#include <fmt/format.h>

namespace app
{

namespace
{
constexpr const char* kMenuStore = "UIManager/GameUI/USafeArea/UMenuButtonUI/Layout/Btn_Store";
constexpr const char* kSummonTab = "UIManager/GameUI/USafeArea/UMainUI/StoreRect/Tabs/Btn_Summon";
constexpr const char* kStoreExit = "UIManager/GameUI/USafeArea/UMainUI/StoreRect/Btn_Exit";
// Shown while the summon tab is open.
constexpr const char* kFirstOdds =
    "UIManager/GameUI/USafeArea/UMainUI/StoreRect/SummonContents/Viewport/Content/SkillSummon/Icon_Highlight";
constexpr const char* kCards =
    "UIManager/GameUI/USafeArea/UMainUI/StoreRect/SummonContents/Viewport/Content/";
constexpr const char* kResultExit = "UIManager/GameUI/USafeArea/UResultUI/SummonResult/ButtonLayer/Btn_Exit";
// Frames a phase may wait for its tap (a minute of frames) before the move gives up.
constexpr int kPatience = 3600;

// A summon the move can choose: its card's name in the store's hierarchy, the guide bit that must
// be set before it is considered, and the getter for its experience.
struct Kind
{
    const char* card;
    std::int64_t guideBit;
    std::int64_t (SnapshotData::*exp)() const;
};
constexpr std::array<Kind, 3> kKinds{{
    {"EquipSummon", 0x100, &SnapshotData::EquipmentDrawEXP},
    {"SkillSummon", 0x200, &SnapshotData::SkillDrawEXP},
    {"PartnerSummon", 0x400, &SnapshotData::PartnerDrawEXP},
}};
} // namespace

// Returns the button path and sets the cost, or returns an empty string and leaves the cost
// untouched when there is no player data, too few gems or no kind with its guide bit set.
std::string StoreSummonMove::Choice(std::int64_t& cost)
{
    if (!Player::SnapshotDataProperty().HasData())
        return {};
    const SnapshotData& data = Player::Data();
    if (data.Gem() < UStoreSummonElement::kSmallCost)
        return {};
    const Kind* best = nullptr;
    // The kind with the least experience wins, which keeps the three level with each other. The
    // comparison is strict, so a tie goes to the earlier entry: with 30, 10 and 10 the skill
    // summon is taken.
    for (const Kind& kind : kKinds)
        if ((data.GuideBitMask() & kind.guideBit) != 0 &&
            (best == nullptr || (data.*kind.exp)() < (data.*best->exp)()))
            best = &kind;
    if (best == nullptr)
        return {};
    // The large summon is preferred as soon as the gems cover it; the small cost was already
    // checked above.
    const bool large = data.Gem() >= UStoreSummonElement::kLargeCost;
    cost = large ? UStoreSummonElement::kLargeCost : UStoreSummonElement::kSmallCost;
    return fmt::format("{}{}/{}", kCards, best->card,
                       large ? UStoreSummonElement::kLarge : UStoreSummonElement::kSmall);
}

bool StoreSummonMove::Sliding()
{
    if (!UIManager::HasInstance() || UIManager::Instance().Main() == nullptr)
        return false;
    const auto* store =
        dynamic_cast<const UStoreUI*>(UIManager::Instance().Main()->GetSubUI(UMainUI::eSubUI::Store));
    return store != nullptr && store->IsSliding();
}

// Starts the pause only when the tap was accepted. On false nothing has changed, so the caller may
// try again on its next step.
bool StoreSummonMove::Tap(HeadlessTapper& tapper, const std::string& path)
{
    if (!HeadlessTapper::CanTap(path) || !tapper.TapNow(path))
        return false;
    // Down this frame, up the next, handled the one after.
    wait_ = 3;
    return true;
}

bool StoreSummonMove::Step(HeadlessTapper& tapper)
{
    if (wait_ > 0)
    {
        --wait_;
        return true;
    }
    std::int64_t cost = 0;
    // Every phase change goes through here, so each phase starts with its patience count at zero.
    const auto next = [this](Phase phase)
    {
        phase_ = phase;
        spent_ = 0;
    };
    // Steps spent in the pause after a tap return earlier and are not counted, and Idle has no
    // limit. The phase is given up on its 3601st counted step.
    if (phase_ != Phase::Idle && ++spent_ > kPatience)
    {
        // Something holds the screen (a tutorial, a popup): try again next round.
        next(Phase::Idle);
        return false;
    }
    switch (phase_)
    {
    case Phase::Idle:
        if (Choice(cost).empty() || !Tap(tapper, kMenuStore))
            return false;
        next(Phase::Opening);
        return true;
    case Phase::Opening:
        // A button that still slides is not where the finger lands.
        if (Sliding())
            return true;
        // The summon tab first, when the store opened on another.
        if (!HeadlessTapper::CanTap(kFirstOdds))
        {
            Tap(tapper, kSummonTab);
            return true;
        }
        // Reached only when the tab's odds icon can be tapped, which serves as the sign that the
        // summon cards are showing.
        next(Phase::Summoning);
        return true;
    case Phase::Summoning:
    {
        const std::string button = Choice(cost);
        if (button.empty())
        {
            next(Phase::Closing);
            return true;
        }
        // Must be read before the tap: the Result phase compares against it.
        gemsBefore_ = Player::Data().Gem();
        if (Tap(tapper, button))
            next(Phase::Result);
        return true;
    }
    case Phase::Result:
        // Until the result's exit can be tapped, an unchanged gem count sends the move back to
        // choose again, while a changed one means the summon went through and its result is still
        // to come.
        if (!Tap(tapper, kResultExit))
        {
            // The tap missed (nothing was taken): again.
            if (Player::Data().Gem() == gemsBefore_)
                next(Phase::Summoning);
            return true;
        }
        // Counted from the gems that really left, not from the expected cost. If gems came in
        // meanwhile and outweigh the price, the summon is left out of the summary.
        if (const std::int64_t spent = gemsBefore_ - Player::Data().Gem(); spent > 0)
        {
            gemsSpent_ += spent;
            ++summons_;
        }
        next(Phase::Closing);
        return true;
    case Phase::Closing:
        // The exit is tapped again after each pause until it can no longer be tapped; that is what
        // marks the store as closed.
        if (!HeadlessTapper::CanTap(kStoreExit))
        {
            next(Phase::Idle);
            return false;
        }
        Tap(tapper, kStoreExit);
        return true;
    }
    return false;
}

std::string StoreSummonMove::Summary() const
{
    if (summons_ == 0)
        return {};
    return fmt::format("summons {} for {} gems", summons_, gemsSpent_);
}

} // namespace app
