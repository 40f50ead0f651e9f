/*
 * Equips better weapons and armor and levels them through the character tab. Wanted decides from
 * the save and the screens whether a kind has work, and BeginTurn picks the kind, weapons first,
 * and notes the level sum. Work then makes at most one tap a call, choosing it from which screen
 * is active and which button can be tapped, so it needs no record of its last step. Once nothing
 * is wanted it hands over to Close, which backs out and books the levels gained.
 */
#include "app/headless/EquipmentMove.h"

#include "app/headless/HeadlessTapper.h"
#include "core/ClientConst.h"
#include "engine/GameObject.h"
#include "player/Player.h"
#include "player/PlayerEquipment.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/UMainUI.h"
#include "ui/screens/character/CharacterLooks.h"
#include "ui/screens/character/UCharacterUI.h"
#include "ui/screens/character/UEquipmentUI.h"
#include "ui/screens/character/UInformationUI.h"

#include <fmt/format.h>

namespace app
{

namespace
{
constexpr const char* kCharacterTab = "UIManager/GameUI/USafeArea/UMenuButtonUI/Layout/Btn_Character";
constexpr const char* kTab = "UIManager/GameUI/USafeArea/UMainUI/CharacterRect/InformationRect/";
constexpr const char* kInformationTab = "UIManager/GameUI/USafeArea/UMainUI/CharacterRect/Btn_Information";
constexpr const char* kResultExit = "UIManager/GameUI/USafeArea/UResultUI/UpgradeResult/Btn_Exit";

std::string TabPath(std::string_view path)
{
    return kTab + std::string(path);
}

// Kind 1 is weapons and any other value armor: ScreenPath(1, "X") ends in
// "InformationRect/WeaponRect/X".
std::string ScreenPath(int kind, std::string_view path)
{
    return TabPath(std::string(kind == 1 ? "WeaponRect/" : "ArmorRect/") + std::string(path));
}

// Null while the main UI or its character screen is not there, or that screen is of another type;
// callers use this to tell that there is nothing to play on yet.
UEquipmentUI* Screen(int kind)
{
    auto* tab = CharacterLooks::Screen<UMainUI>(GameUI::Row::Main);
    auto* character = tab ? tab->GetSubUI(UMainUI::eSubUI::Character) : nullptr;
    auto* info = character ? dynamic_cast<UCharacterUI*>(character) : nullptr;
    return info ? info->Information().EquipmentScreen(kind) : nullptr;
}

std::int64_t Equipped(int kind)
{
    return kind == 1 ? Player::Data().EquipWeapon() : Player::Data().EquipArmor();
}
} // namespace

bool EquipmentMove::Wanted(int kind)
{
    const UEquipmentUI* screen = Screen(kind);
    if (!screen)
        return false;
    // An index of 0 means there is no candidate, and the best item already worn is no work either;
    // without both tests the turn would never run out of work.
    if (const std::int64_t best = screen->AutoEquipIndex(); best != 0 && best != Equipped(kind))
        return true;
    const PlayerEquipment& equipment = Player::SnapshotDataProperty().Equipment();
    // The level dictionary is keyed by text and holds weapons and armors together, so each key is
    // turned into an index and sorted by kind before its own level-up test is asked.
    for (const auto& [key, level] : Player::Record().EquipmentLevelDictionary())
    {
        const std::int64_t index = ClientConst::StringToLong(key);
        if (PlayerEquipment::IsWeapon(index) == (kind == 1) &&
            (kind == 1 ? equipment.IsPossibleWeaponLevelUpper(index)
                       : equipment.IsPossibleArmorLevelUpper(index)))
            return true;
    }
    return false;
}

bool EquipmentMove::Playable() const
{
    return Player::SnapshotDataProperty().HasModules() && Screen(1);
}

EquipmentMove::ePhase EquipmentMove::BeginTurn()
{
    if (!Wanted(1) && !Wanted(2))
        return ePhase::Idle;
    if (!HeadlessTapper::CanTap(kCharacterTab) && !HeadlessTapper::CanTap(TabPath("Btn_Exit")))
        return ePhase::Idle; // a tutorial or a popup holds the menu: the turn passes on
    // Weapons go first when both kinds have work; Work switches to armor later in the same turn.
    _kind = Wanted(1) ? 1 : 2;
    // Taken before the first tap, as Close subtracts it from the sum at the end.
    _levelsBefore = LevelSum(Player::Data().EquipmentLevelDictionary());
    return ePhase::Working;
}

std::string_view EquipmentMove::ResultExit() const
{
    return kResultExit;
}

// Needs the equipment screens to exist, which Playable tests. The order within a screen is equip,
// level up, then back; the back tap makes the screen inactive, and the next call decides where to
// go.
bool EquipmentMove::Work(HeadlessTapper& tapper)
{
    UEquipmentUI& screen = *Screen(_kind);
    if (!screen.IsActive())
    {
        if (!Wanted(_kind))
        {
            // Only weapons lead on to the other kind. Armor ends the turn, so the two cannot
            // alternate without end.
            if (_kind == 1 && Wanted(2))
            {
                _kind = 2;
                return true;
            }
            _phase = ePhase::Closing;
            return true;
        }
        const std::string button = TabPath(_kind == 1 ? "ProfileRect/Btn_Weapon" : "ProfileRect/Btn_Armor");
        // Tried from the innermost button outwards: the weapon or armor button if it shows, else
        // the information tab, else the menu's character tab. Each call gets one level deeper.
        if (HeadlessTapper::CanTap(button))
            return tapper.TapNow(button);
        if (HeadlessTapper::CanTap(kInformationTab))
            return tapper.TapNow(kInformationTab); // the panel is open on another tab
        return tapper.TapNow(kCharacterTab);
    }
    if (const std::int64_t best = screen.AutoEquipIndex();
        best != 0 && best != Equipped(_kind) &&
        HeadlessTapper::CanTap(ScreenPath(_kind, UEquipmentUI::kAutoPath)))
    {
        if (!tapper.TapNow(ScreenPath(_kind, UEquipmentUI::kAutoPath)))
            return false;
        // Counts auto-equip taps that landed, not items read back from the save.
        ++_equips;
        return true;
    }
    if (Wanted(_kind))
        return tapper.TapNow(ScreenPath(_kind, UEquipmentUI::kUpgradeAllPath));
    return tapper.TapNow(ScreenPath(_kind, UEquipmentUI::kBackPath));
}

bool EquipmentMove::Close(HeadlessTapper& tapper)
{
    // Innermost first: an equipment screen still open is left before the panel's own exit is
    // tried.
    for (int kind : {1, 2})
        if (Screen(kind)->IsActive())
            return tapper.TapNow(ScreenPath(kind, UEquipmentUI::kBackPath));
    if (HeadlessTapper::CanTap(TabPath("Btn_Exit")))
        return tapper.TapNow(TabPath("Btn_Exit"));
    // Reached once no exit is left to tap. With a sum of 8 before and 11 now, 3 levels are added
    // to the tally.
    _levelsGained += LevelSum(Player::Data().EquipmentLevelDictionary()) - _levelsBefore;
    _phase = ePhase::Idle;
    return true;
}

MoveTally EquipmentMove::Tally() const
{
    return {{"equipment equipped", _equips}, {"levelled", _levelsGained}};
}

} // namespace app
