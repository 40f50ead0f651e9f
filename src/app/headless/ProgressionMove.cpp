/*
 * Picks one tap at a time to spend mastery points, trait points and collection upgrades. NextTap
 * keeps no plan: on each call it reads the player data and the open screens again and answers with
 * one path, or with nothing when there is no tap to make, so a tap has to show in that state
 * before the answer moves on. MasteryTarget, TraitWork and CollectionWork say whether there is
 * work, and the tab functions turn it into a path. BeginTurn stores a snapshot of the counts, and
 * the void Tally adds what has grown since to the totals.
 */
#include "app/headless/ProgressionMove.h"

#include "app/headless/HeadlessTapper.h"
#include "data/MasteryTable.h"
#include "data/TraitData.h"
#include "data/TraitTable.h"
#include "data/loader/DataManager.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/ui/ScrollRect.h"
#include "player/Player.h"
#include "player/PlayerMastery.h"
#include "player/PlayerTrait.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/UAttentionButton.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UMainUI.h"
#include "ui/framework/UMenuButtonUI.h"
#include "ui/screens/character/UCharacterUI.h"
#include "ui/screens/character/UEncyclopediaRectUI.h"
#include "ui/screens/character/UEncyclopediaTypeRect.h"
#include "ui/screens/character/UMasteryRectUI.h"
#include "ui/screens/character/UTraitRectUI.h"

#include <algorithm>
#include <fmt/format.h>
#include <string>

namespace app
{

namespace
{
constexpr const char* kSafe = "UIManager/GameUI/USafeArea/";
constexpr const char* kPanel = "UIManager/GameUI/USafeArea/UMainUI/";
constexpr const char* kMastery = "CharacterRect/MasteryRect/";
constexpr const char* kTraits = "CharacterRect/TraitRect/";
constexpr const char* kConfirm = "UIManager/GameUI/USafeArea/UResultUI/TraitResult/";
// Traits of this grade and above are kept.
constexpr eTraitGrade kKeptGrade = eTraitGrade::A;

std::string Panel(std::string_view path)
{
    return fmt::format("{}{}", kPanel, path);
}

// ---- mastery ----

// The first node the points buy a level of; 0 when none.
std::int64_t MasteryTarget()
{
    const PlayerMastery& mastery = Player::SnapshotDataProperty().Mastery();
    // The first match in the table's own order wins, with no comparison of prices. Callers read 0
    // as no target, so a node must not have index 0.
    for (const auto& [index, row] : DataManager::Get<MasteryTable>().GetDataDic())
        if (mastery.IsPossibleMasteryLevelup(index))
            return index;
    return 0;
}

// The node's tap, with the tree scrolled so that a finger reaches it.
std::string NodeTap(std::int64_t index)
{
    const std::string tap = Panel(
        fmt::format("{}{}/{}_{}", kMastery, UMasteryRectUI::kContent, UMasteryRectUI::kNodeName, index));
    // The tree moves only when the node is out of reach. The path is returned either way, so the
    // caller may still get a tap that cannot land, for instance when the tree or the screen is not
    // there.
    if (!HeadlessTapper::CanTap(tap))
        if (auto* tree = OnPanel<engine::ui::ScrollRect>(fmt::format("{}TreeLayer", kMastery)))
            if (auto* screen = OnPanel<UMasteryRectUI>(kMastery))
            {
                const auto* content = static_cast<const engine::RectTransform*>(
                    &tree->transform().Find("Viewport/Content")->transform());
                // The floor of 1 keeps the division below defined while the content has no height
                // yet. A node at y 300 in content 1200 high gives a scroll position of 0.25, and
                // positions outside the content are clamped to its ends.
                const float height = std::max(1.0f, content->sizeDelta().y);
                tree->SetVerticalNormalizedPosition(
                    std::clamp(screen->PositionOf(index).y / height, 0.0f, 1.0f));
            }
    return tap;
}

std::string MasteryTabTap(bool closing)
{
    // Closing counts as having no target. The empty answer then lets ScreenTap fall through to the
    // exit button.
    const std::int64_t target = closing ? 0 : MasteryTarget();
    const auto* screen = OnPanel<UMasteryRectUI>(kMastery);
    if (target == 0 || !screen)
        return {};
    // An upgrade takes two calls: the first selects the node, and the second, once the screen
    // reports it as selected, presses the upgrade button. Without the check the points could go to
    // whichever node was selected before.
    if (screen->SelectedIndex() != target)
        return NodeTap(target);
    return Panel(fmt::format("{}{}", kMastery, UMasteryRectUI::kUpgrade));
}

// ---- traits ----

bool IsKept(std::int64_t trait)
{
    const Data::TraitData* row = DataManager::Get<TraitTable>().Item(trait);
    // A trait without a row counts as not kept, so its slot is open to a re-roll. The comparison
    // by number needs the enumerators of eTraitGrade to rise with the grade.
    return row && static_cast<int>(row->Grade) >= static_cast<int>(kKeptGrade);
}

// A slot that holds a trait worth keeping and is not locked yet; -1 when none.
int SlotToLock()
{
    const SnapshotData& save = Player::Data();
    for (int i = 0; i < UTraitRectUI::kSlots; ++i)
    {
        const auto slot = static_cast<std::size_t>(i);
        if (!save.TraitLock()[slot] && IsKept(save.TraitArray()[slot]))
            return i;
    }
    return -1;
}

// Whether a re-roll is both useful and affordable. Locking has no turn of its own: when every
// unlocked slot holds a kept trait, rerollable is 0 and the tab is left alone.
bool TraitWork()
{
    const SnapshotData& save = Player::Data();
    const PlayerTrait& traits = Player::SnapshotDataProperty().Trait();
    int rerollable = 0;
    for (int i = 0; i < UTraitRectUI::kSlots; ++i)
        rerollable += !save.TraitLock()[static_cast<std::size_t>(i)] &&
                              !IsKept(save.TraitArray()[static_cast<std::size_t>(i)])
                          ? 1
                          : 0;
    // Locking the kept ones first must leave a slot and the points for the dearer re-roll.
    const int toLock = SlotToLock() >= 0 ? 1 : 0;
    // Each lock makes the re-roll dearer by one step, so that step is added before the lock is
    // made. If the re-roll cost 10 and a step 5, a kept trait still to be locked would raise the
    // points needed to 15.
    return rerollable > 0 &&
           save.TraitPoint() >= traits.GetRequireTraitResetPoint() + PlayerTrait::ResetPointPerStep * toLock;
}

std::string TraitTabTap(bool closing)
{
    if (closing || !TraitWork())
        return {};
    // Locks come before the re-roll, one per call, because an unlocked trait would be replaced by
    // it. Slots count from 0 and the cards from 1, so slot 2 is tapped as Trait_3.
    if (const int slot = SlotToLock(); slot >= 0)
        return Panel(fmt::format("{}{}/Trait_{}", kTraits, UTraitRectUI::kCards, slot + 1));
    return Panel(fmt::format("{}{}", kTraits, UTraitRectUI::kChange));
}

// ---- collection ----

bool CollectionWork()
{
    // The attention mark on the menu button answers without the collection screen being open. A
    // missing manager, bar or button counts as no work.
    const UMenuButtonUI* bar = UIManager::HasInstance() ? UIManager::Instance().MainMenu() : nullptr;
    const UAttentionButton* button = bar ? bar->GetButton(UMainUI::eSubUI::Encyclopedia) : nullptr;
    return button && button->IsAttention();
}

std::string CollectionTap(bool closing)
{
    const auto* screen = OnPanel<UEncyclopediaRectUI>("EncyclopediaRect");
    if (!screen || screen->SubUI() == UEncyclopediaRectUI::eSubUI::End)
        return {};
    // The result of the search is used without a check, so kTabs needs an entry for each tab the
    // screen can show. The End value, which stands for no tab, has been turned away above.
    const auto& open =
        *std::ranges::find(UEncyclopediaRectUI::kTabs, screen->SubUI(), &UEncyclopediaRectUI::Tab::tab);
    const std::string list = fmt::format("EncyclopediaRect/{}/", open.list);
    if (!closing)
    {
        const UEncyclopediaTypeRect& rect = screen->List(screen->SubUI());
        // The open list is emptied first, then the first other tab with an upgrade is chosen, and
        // only when no tab has one is the list closed. The index counts from 0 and the cards from
        // 1.
        if (rect.Upgradable())
            return Panel(fmt::format("{}{}/Card_{}/Btn_UpgradeAll", list, UEncyclopediaTypeRect::kContent,
                                     rect.UpgradableIndex() + 1));
        for (const auto& tab : UEncyclopediaRectUI::kTabs)
            if (screen->List(tab.tab).Upgradable())
                return Panel(fmt::format("EncyclopediaRect/{}", tab.button));
    }
    return Panel(list + "Btn_Exit");
}

std::int64_t LevelSum(const SnapshotData::LongMap& levels)
{
    std::int64_t sum = 0;
    for (const auto& [key, level] : levels)
        sum += level;
    return sum;
}
} // namespace

// The order of the checks matters: the confirmation of a re-roll is answered before anything else,
// then the open screen is worked through, and a menu button is offered only when no screen is
// open.
std::string_view ProgressionMove::NextTap(bool closing) const
{
    // These strings are static because the answer is a view: the text has to outlive the call.
    static const std::string change = fmt::format("{}Btn_Change", kConfirm);
    static const std::string cancel = fmt::format("{}Btn_Cancel", kConfirm);
    static const std::string character = fmt::format("{}UMenuButtonUI/Layout/Btn_Character", kSafe);
    static const std::string collection = fmt::format("{}UMenuButtonUI/Btn_Collection", kSafe);
    if (HeadlessTapper::CanTap(change))
        return closing ? cancel : change;
    const UMainUI* main = Main();
    if (!main)
        return {};
    if (main->SubUI() != UMainUI::eSubUI::None)
    {
        // The built path is stored in the member for the same reason. The view given out holds
        // until the next call that writes it.
        _tap = ScreenTap(main->SubUI(), closing);
        return _tap;
    }
    if (closing)
        return {};
    // Mastery and traits share the character menu, so either one opens it, and both go ahead of
    // the collection.
    if (MasteryTarget() != 0 || TraitWork())
        return character;
    if (CollectionWork())
        return collection;
    return {};
}

std::string ProgressionMove::ScreenTap(UMainUI::eSubUI open, bool closing)
{
    switch (open)
    {
    case UMainUI::eSubUI::Character:
    {
        const auto* menu = OnPanel<UCharacterUI>("CharacterRect");
        if (!menu)
            return {};
        // An empty answer from a tab means it has nothing left to do. Control then falls to the
        // other tab's button if there is work for it, and at last to the exit.
        if (menu->SubUI() == UCharacterUI::eSubUI::Mastery)
            if (std::string tap = MasteryTabTap(closing); !tap.empty())
                return tap;
        if (menu->SubUI() == UCharacterUI::eSubUI::Trait)
            if (std::string tap = TraitTabTap(closing); !tap.empty())
                return tap;
        if (!closing && menu->SubUI() != UCharacterUI::eSubUI::Mastery && MasteryTarget() != 0)
            return Panel("CharacterRect/Btn_Mastery");
        if (!closing && menu->SubUI() != UCharacterUI::eSubUI::Trait && TraitWork())
            return Panel("CharacterRect/Btn_Trait");
        // The tab's enum value is the index here, so kTabs must stay in the order of
        // UCharacterUI::eSubUI.
        const auto& open = UCharacterUI::kTabs[static_cast<std::size_t>(menu->SubUI())];
        return Panel(fmt::format("CharacterRect/{}/Btn_Exit", open.screen));
    }
    case UMainUI::eSubUI::Encyclopedia:
        return CollectionTap(closing);
    default:
        // Another screen is open: not this move's.
        return {};
    }
}

ProgressionMove::Counts ProgressionMove::Count()
{
    const SnapshotData& data = Player::Data();
    Counts counts{LevelSum(data.MasteryLevelDictionary()),
                  LevelSum(data.EncyclopediaLevelDictionary()),
                  std::ranges::count(data.TraitLock(), true),
                  {}};
    // The traits become one text to compare, with the synergy beside each trait: traits 12 and 7
    // with synergies 3 and 0 give "12:3,7:0,". A re-roll that brings back the same trait with
    // another synergy is therefore still seen.
    for (std::size_t i = 0; i < data.TraitArray().size(); ++i)
        fmt::format_to(std::back_inserter(counts.traits), "{}:{},", data.TraitArray()[i],
                       data.TraitSynergy()[i]);
    return counts;
}

void ProgressionMove::Tally()
{
    Counts now = Count();
    // A sum that fell adds 0 instead of taking away from the total. Re-rolls are seen only as a
    // changed text, so one call adds at most 1.
    _masteryLevels += std::max<std::int64_t>(0, now.masteryLevels - _counts.masteryLevels);
    _collectionLevels += std::max<std::int64_t>(0, now.collectionLevels - _counts.collectionLevels);
    _locks += std::max<std::int64_t>(0, now.locks - _counts.locks);
    _rerolls += now.traits != _counts.traits ? 1 : 0;
    // The new counts become the baseline, so a later call does not add the same gain twice.
    _counts = std::move(now);
}

bool ProgressionMove::Playable() const
{
    return Player::SnapshotDataProperty().HasModules() && Main();
}

void ProgressionMove::BeginTurn()
{
    // Without a fresh baseline, levels gained outside the turn would be counted as this move's.
    _counts = Count();
}

bool ProgressionMove::Waiting() const
{
    // A closed trait tab counts as not waiting, so the other screens are not held up.
    const auto* traits = OnPanel<UTraitRectUI>(kTraits);
    return traits && traits->IsRerolling();
}

MoveTally ProgressionMove::Tally() const
{
    return {{"mastery levels", _masteryLevels},
            {"trait re-rolls", _rerolls},
            {"trait locks", _locks},
            {"collection levels", _collectionLevels}};
}

} // namespace app
