/*
 * Picks the headless player's next tap for skills, partners and relics, working afresh each time
 * from what the UI shows and what the save holds. NextTap deals first with a result panel, then
 * with a guide mask, then with the open screen through ScreenTap; with no screen open it looks for
 * work and answers with the menu button leading there. Because the choice keeps no stage of its
 * own, an unexpected panel merely changes the next answer. Gains are measured apart from the taps:
 * BeginTurn stores the save's counts and the non-const Tally adds what has changed since.
 */
#include "app/headless/SkillPartnerRelicMove.h"

#include "app/headless/HeadlessTapper.h"
#include "data/RelicEnhanceTable.h"
#include "data/RelicTable.h"
#include "data/loader/DataManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "player/Player.h"
#include "player/PlayerRelic.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UMainUI.h"
#include "ui/hud/UGuideUI.h"
#include "ui/screens/character/PartnerSlotModel.h"
#include "ui/screens/character/SkillSlotModel.h"
#include "ui/screens/character/UCharacterUI.h"
#include "ui/screens/character/URelicUI_ItemDetail.h"
#include "ui/screens/character/USlotInventoryUI.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>
#include <optional>
#include <string>
#include <vector>

namespace app
{

namespace
{
constexpr const char* kSafe = "UIManager/GameUI/USafeArea/";
constexpr const char* kPanel = "UIManager/GameUI/USafeArea/UMainUI/";
constexpr const char* kSkills = "CharacterRect/SkillRect/";
constexpr const char* kPartners = "PartnerRect/";
constexpr const char* kRelics = "CharacterRect/RelicRect/";
// Kinds are walked from 1 to 7, and the same number names the kind's cell on the tab, Relic_1 to
// Relic_7.
constexpr int kKinds = 7;

// Joins the parts without adding a separator, so a screen followed by a path must end in a slash:
// kPartners with "Btn_Equip" ends in UMainUI/PartnerRect/Btn_Equip.
std::string Panel(std::string_view screen, std::string_view path = {})
{
    return fmt::format("{}{}{}", kPanel, screen, path);
}

// The result panels the screens open: the tap that closes the one showing.
const std::string* OpenResult()
{
    // Asked every frame of the move's turn: the paths are made once.
    static const std::array<std::string, 2> exits{fmt::format("{}UResultUI/UpgradeResult/Btn_Exit", kSafe),
                                                  fmt::format("{}UResultUI/RelicResult/Btn_Exit", kSafe)};
    for (const std::string& exit : exits)
        if (HeadlessTapper::CanTap(exit))
            return &exit;
    return nullptr;
}

// While a tutorial mask shows over the screens (the second slot's guide), the one tap that reaches
// anything: the hole over its target.
const std::string* GuideTarget()
{
    const UGuideUI* guide = UIManager::HasInstance() ? UIManager::Instance().Guide() : nullptr;
    if (!guide || !guide->IsActive())
        return nullptr;
    static const std::string hole = fmt::format("{}GuideUI/Mask/Unmask", kSafe);
    return &hole;
}

// ---- skills and partners ----

// The switch of the first owned item out of every slot that a tap reaches, while an open slot is
// free; empty when there is none.
std::string EquipTap(const SlotInventoryModel& model, std::string_view screen)
{
    if (model.BlankSlot() < 0)
        return {};
    const std::vector<SlotInventoryModel::Row> rows = model.Rows();
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        // A negative SlotOf means the item sits in no slot.
        if (!model.OwnedOf(rows[i].index) || model.SlotOf(rows[i].index) >= 0)
            continue;
        // Cells are numbered from 1 and rows from 0, so rows[0] is tapped through the cell
        // numbered 1.
        const std::string tap =
            Panel(fmt::format("{}{}/{}{}/{}", screen, USlotInventoryUI::kInventoryGrid,
                              USlotInventoryUI::kCellName, i + 1, USlotInventoryUI::kSwitch));
        if (HeadlessTapper::CanTap(tap))
            return tap;
    }
    return {};
}

// EquipTap's test without the question whether a tap reaches the cell, so it can be asked before
// the screen is open. It can be true while EquipTap finds nothing to tap.
bool HasUnslottedOwned(const SlotInventoryModel& model)
{
    if (model.BlankSlot() < 0)
        return false;
    for (const SlotInventoryModel::Row& row : model.Rows())
        if (model.OwnedOf(row.index) && model.SlotOf(row.index) < 0)
            return true;
    return false;
}

// Compares the plan with the slots position by position, so order counts too: a plan of 5, 3
// against slots holding 3, 5 already differs at slot 0. The plan must have an entry for every
// slot, as it is indexed without a check.
bool AutoEquipChanges(const PartnerSlotModel& model)
{
    // Weighed at every turn of the move: the plan is written into a kept vector.
    static std::vector<std::int64_t> plan;
    model.AutoEquipSlots(plan);
    for (int slot = 0; slot < model.SlotCount(); ++slot)
        if (plan[static_cast<std::size_t>(slot)] != model.SlotItem(slot))
            return true;
    return false;
}

// ---- relics ----

RelicTable& Relics()
{
    return DataManager::Get<RelicTable>();
}

bool CanDraw()
{
    // Once the save holds as many relics as the table lists, no draw is due however many credits
    // there are.
    return Player::Record().RelicLevelDictionary().size() < Relics().RelicDataCounts() &&
           Player::SnapshotDataProperty().Relic().IsAffordableToDrawRelic();
}

// The first owned relic of a kind that has none equipped; 0 when the kind has one or owns none.
std::int64_t ToEquip(eRelicType type)
{
    // A kind that already has a relic equipped is left as it is; this move does not swap it for
    // another.
    if (Relics().GetEquippedIndexByType(type) != 0)
        return 0;
    // Takes the first owned relic in table order, without comparing strength.
    if (const RelicTable::TypeArray* rows = Relics().Item(type))
        for (const Data::RelicData* row : *rows)
            if (row && Relics().RelicExists_In_Inventory(row->Index))
                return row->Index;
    return 0;
}

// The kind's equipped relic when the credits pay its next level; 0 otherwise.
std::int64_t ToEnhance(eRelicType type)
{
    const std::int64_t equipped = Relics().GetEquippedIndexByType(type);
    std::int64_t level = 0;
    // RelicExists_In_Inventory also fills in level, so it has to stand before the comparison with
    // the cap.
    if (equipped <= 0 || !Relics().RelicExists_In_Inventory(equipped, level) ||
        level >= URelicUI_ItemDetail::kMaxLevel)
        return 0;
    const auto* enhance = DataManager::Get<RelicEnhanceTable>().GetEnhanceData(type, level);
    // Credits equal to the cost are enough. A level without an enhance row gives 0, like one that
    // is too dear.
    return enhance && Player::Data().SchoolCredit() >= enhance->EnhanceCost ? equipped : 0;
}

// Equipping comes first because ToEnhance only looks at an equipped relic. 0 means the kind needs
// nothing.
std::int64_t RelicWork(eRelicType type)
{
    const std::int64_t equip = ToEquip(type);
    return equip != 0 ? equip : ToEnhance(type);
}

bool AnyRelicWork()
{
    if (CanDraw())
        return true;
    for (int type = 1; type <= kKinds; ++type)
        if (RelicWork(static_cast<eRelicType>(type)) != 0)
            return true;
    return false;
}

// In the open detail panel: pick the relic to work on, equip it, or enhance it; else close.
std::string RelicDetailTap(const URelicUI_ItemDetail& detail, bool closing)
{
    const std::string exit = Panel(kRelics, "DetailRect/ItemsListRect/Btn_Exit");
    const Data::RelicData* shown = detail.CurrentData();
    if (closing || !shown)
        return exit;
    const std::int64_t target = RelicWork(shown->Type);
    if (target == 0)
        return exit;
    // The panel's buttons are chosen only once the target is the relic shown. Until then the tap
    // selects its cell, numbered by its place in the kind's rows: a target at index 2 is Item_3.
    if (shown->Index != target)
    {
        const RelicTable::TypeArray* rows = Relics().Item(shown->Type);
        for (std::size_t i = 0; rows && i < rows->size(); ++i)
            if ((*rows)[i] && (*rows)[i]->Index == target)
                return Panel(
                    fmt::format("{}DetailRect/ItemsListRect/ItemsRect/Item_{}/Slot", kRelics, i + 1));
        // The target is not among the kind's rows, so the panel is closed rather than acting on
        // another relic.
        return exit;
    }
    // RelicWork gave this target either from ToEquip or from ToEnhance; asking ToEquip again tells
    // which button it needs.
    return Panel(kRelics, fmt::format("DetailRect/{}{}", URelicUI_ItemDetail::kButtons,
                                      ToEquip(shown->Type) == target ? "Btn_Equip" : "Btn_Reinforce"));
}

std::string RelicTabTap(bool closing)
{
    // An open detail panel is answered before the tab's own buttons, also while closing.
    if (auto* detail = OnPanel<URelicUI_ItemDetail>(fmt::format("{}DetailRect", kRelics));
        detail && detail->IsActive())
        return RelicDetailTap(*detail, closing);
    // Drawing goes before equipping and enhancing, so enhancing gets the credits only when no draw
    // is possible.
    if (!closing && CanDraw())
        return Panel(kRelics, "ButtonsRect/Btn_FindRelics");
    for (int type = 1; !closing && type <= kKinds; ++type)
        if (RelicWork(static_cast<eRelicType>(type)) != 0)
            return Panel(fmt::format("{}ElementsItemsRect/Relic_{}/BGButton", kRelics, type));
    return Panel(kRelics, "Btn_Exit");
}

// The levels of an owned-items map together.
std::int64_t LevelSum(const SnapshotData::LongMap& levels)
{
    std::int64_t sum = 0;
    for (const auto& [key, level] : levels)
        sum += level;
    return sum;
}

std::int64_t Slotted(const SlotInventoryModel& model)
{
    std::int64_t count = 0;
    for (int slot = 0; slot < model.SlotCount(); ++slot)
        count += model.SlotItem(slot) != 0 ? 1 : 0;
    return count;
}
} // namespace

// The answer is a view into a static path or into _tap, so a later call may overwrite it. Empty
// means there is nothing to tap.
std::string_view SkillPartnerRelicMove::NextTap(bool closing) const
{
    static const std::string character = fmt::format("{}UMenuButtonUI/Layout/Btn_Character", kSafe);
    static const std::string partner = fmt::format("{}UMenuButtonUI/Layout/Btn_Partner", kSafe);
    if (const std::string* result = OpenResult())
        return *result;
    const UMainUI* main = Main();
    // The guide's hole is tapped only while a screen is open; over the bare main view the guide is
    // ignored here.
    if (const std::string* target = GuideTarget(); target && main && main->SubUI() != UMainUI::eSubUI::None)
        return *target;
    if (!main)
        return {};
    if (main->SubUI() != UMainUI::eSubUI::None)
    {
        // ScreenTap returns a temporary string; keeping it in _tap lets the returned view outlive
        // this call.
        _tap = ScreenTap(main->SubUI(), closing);
        return _tap;
    }
    if (closing)
        return {};
    // Skills and relics share the character button, and partners are weighed only when neither has
    // work.
    if (const SkillSlotModel skills; HasUnslottedOwned(skills) || skills.AnyCanLevelUp() || AnyRelicWork())
        return character;
    if (const PartnerSlotModel partners; AutoEquipChanges(partners) || partners.AnyCanLevelUp())
        return partner;
    return {};
}

std::string SkillPartnerRelicMove::ScreenTap(UMainUI::eSubUI open, bool closing) const
{
    const SkillSlotModel skills;
    const PartnerSlotModel partners;
    switch (open)
    {
    case UMainUI::eSubUI::Character:
    {
        const auto* panel = OnPanel<UCharacterUI>("CharacterRect");
        if (panel && panel->SubUI() == UCharacterUI::eSubUI::Relic)
            return RelicTabTap(closing);
        if (panel && panel->SubUI() == UCharacterUI::eSubUI::Information)
        {
            // The panel opens on its information tab: on to the tab with the work.
            if (!closing && (HasUnslottedOwned(skills) || skills.AnyCanLevelUp()))
                return Panel("CharacterRect/Btn_Skill");
            if (!closing && AnyRelicWork())
                return Panel("CharacterRect/Btn_Relic");
            return Panel("CharacterRect/InformationRect/Btn_Exit");
        }
        // A tab waiting for a slot to be chosen is backed out of first, closing or not.
        const auto* tab = OnPanel<USlotInventoryUI>("CharacterRect/SkillRect");
        if (tab && tab->InputMode() == USlotInventoryUI::eInputMode::ChangeSlot)
            return Panel(kSkills, USlotInventoryUI::kBack);
        if (!closing)
        {
            if (std::string equip = EquipTap(skills, kSkills); !equip.empty())
                return equip;
            if (skills.AnyCanLevelUp())
                return Panel(kSkills, USlotInventoryUI::kUpgradeAll);
            // With the skills done, relic work is reached straight from this tab, without closing
            // the panel.
            if (AnyRelicWork())
                return Panel("CharacterRect/Btn_Relic");
        }
        return Panel(kSkills, USlotInventoryUI::kExit);
    }
    case UMainUI::eSubUI::Partner:
    {
        const auto* screen = OnPanel<USlotInventoryUI>("PartnerRect");
        if (screen && screen->InputMode() == USlotInventoryUI::eInputMode::ChangeSlot)
            return Panel(kPartners, USlotInventoryUI::kBack);
        if (!closing)
        {
            const std::string autoEquip = Panel(kPartners, "Btn_Equip");
            // When the button cannot be tapped, the choice falls through to levelling up or the
            // exit.
            if (AutoEquipChanges(partners) && HeadlessTapper::CanTap(autoEquip))
                return autoEquip;
            if (partners.AnyCanLevelUp())
                return Panel(kPartners, USlotInventoryUI::kUpgradeAll);
        }
        return Panel(kPartners, USlotInventoryUI::kExit);
    }
    default:
        // Another screen is open: not this move's.
        return {};
    }
}

SkillPartnerRelicMove::Counts SkillPartnerRelicMove::Count()
{
    const SnapshotData& data = Player::Data();
    // The values must follow the field order of Counts; all are 64-bit integers, so a swapped pair
    // would still compile.
    return {Slotted(SkillSlotModel{}), LevelSum(data.SkillLevelDictionary()),
            LevelSum(data.PartnerLevelDictionary()),
            static_cast<std::int64_t>(data.RelicLevelDictionary().size()),
            LevelSum(data.RelicLevelDictionary())};
}

void SkillPartnerRelicMove::Tally()
{
    const Counts now = Count();
    // A slot that was emptied adds nothing instead of lowering the total.
    _skillsEquipped += std::max<std::int64_t>(0, now.slottedSkills - _counts.slottedSkills);
    _skillLevels += now.skillLevels - _counts.skillLevels;
    _partnerLevels += now.partnerLevels - _counts.partnerLevels;
    // Going from 3 relics with 10 levels to 5 with 14 gives 2 drawn and 4 - 2 = 2 levels enhanced.
    const std::int64_t drawn = now.relics - _counts.relics;
    _relicsDrawn += drawn;
    // A drawn relic comes at level 1.
    _relicLevels += now.relicLevels - _counts.relicLevels - drawn;
    // Moving the base forward keeps a second call from counting the same gains again.
    _counts = now;
}

bool SkillPartnerRelicMove::Playable() const
{
    return Player::SnapshotDataProperty().HasModules() && SlotInventoryModel::Available() && Main();
}

// A fresh base each turn keeps changes made between turns out of this move's totals.
void SkillPartnerRelicMove::BeginTurn()
{
    _counts = Count();
}

// Counts holds nothing about partner slots, so auto-equips are counted by their tap. The path must
// stay equal to the one ScreenTap returns.
void SkillPartnerRelicMove::Tapped(std::string_view tap)
{
    static const std::string autoEquip = Panel(kPartners, "Btn_Equip");
    if (tap == autoEquip)
        ++_autoEquips;
}

// Only reports the totals; the non-const overload gathers them, and a call on a non-const object
// of this class picks that one.
MoveTally SkillPartnerRelicMove::Tally() const
{
    return {{"skills equipped", _skillsEquipped}, {"skill levels", _skillLevels},
            {"partner auto-equips", _autoEquips}, {"partner levels", _partnerLevels},
            {"relics drawn", _relicsDrawn},       {"relic levels", _relicLevels}};
}

} // namespace app
