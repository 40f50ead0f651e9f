/*
 * Feeds the main character or switches to a better owned one through the select screen. BeginTurn
 * checks for work and notes the levels and the main character, Open taps towards the screen, Work
 * does the switch or the feeding, and Close backs out and adds the differences to the totals. Each
 * call makes at most one tap or phase change and reads the screen's state afresh, so a tap that
 * did not land is simply made again.
 */
#include "app/headless/CharacterChangeMove.h"

#include "app/headless/HeadlessTapper.h"
#include "data/CharacterTable.h"
#include "data/loader/DataManager.h"
#include "player/Player.h"
#include "player/PlayerCharacters.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/GameUI.h"
#include "ui/framework/UIManager.h"
#include "ui/screens/character/CharacterLooks.h"
#include "ui/screens/character/UCharacterChangeUI.h"

#include <fmt/format.h>
#include <string>

namespace app
{

namespace
{
constexpr const char* kCharacterTab = "UIManager/GameUI/USafeArea/UMenuButtonUI/Layout/Btn_Character";
constexpr const char* kChangeCharacter =
    "UIManager/GameUI/USafeArea/UMainUI/CharacterRect/InformationRect/ProfileRect/Btn_ChangeCharacter";
constexpr const char* kSelect = "UIManager/GameUI/USafeArea/UCharacterChangeUI/";
// A level that unlocks a passive or the unique skill is announced over the screen.
constexpr const char* kAnnouncementExit =
    "UIManager/GameUI/USafeArea/UResultUI/CharacterLevelResult/ImageRect/Btn_Exit";

UCharacterChangeUI* SelectScreen()
{
    return CharacterLooks::Screen<UCharacterChangeUI>(GameUI::Row::CharacterChange);
}

std::string SelectPath(std::string_view path)
{
    return kSelect + std::string(path);
}

std::string EntryPath(std::int64_t character)
{
    return fmt::format("{}{}/UCharacterChangeElement{}", kSelect, UCharacterChangeUI::kListPath, character);
}
} // namespace

// The other steps use the select screen without a null check and read player data, so both must be
// there first.
bool CharacterChangeMove::Playable() const
{
    return Player::SnapshotDataProperty().HasModules() && SelectScreen();
}

CharacterChangeMove::ePhase CharacterChangeMove::BeginTurn()
{
    // With nothing to feed and no switch to make, the turn ends before a single tap.
    if (!CanFeedMain() && BetterCharacter() == 0)
        return ePhase::Idle;
    _taps = 0;
    _levelsBefore = LevelSum(Player::Data().CharacterLevelDictionary());
    _mainBefore = Player::Data().MainCharacter();
    return ePhase::Opening;
}

std::string_view CharacterChangeMove::ResultExit() const
{
    return kAnnouncementExit;
}

bool CharacterChangeMove::Open(HeadlessTapper& tapper)
{
    // Checked from the innermost screen outwards: the select screen itself, then the button that
    // leads to it, then the tab that holds that button.
    if (SelectScreen()->IsActive())
    {
        _phase = ePhase::Working;
        return true;
    }
    if (HeadlessTapper::CanTap(kChangeCharacter))
        return tapper.TapNow(kChangeCharacter);
    if (!HeadlessTapper::CanTap(kCharacterTab))
    {
        // Its tutorial still locks the tab, or something covers it: the turn passes on at once.
        _phase = ePhase::Idle;
        return false;
    }
    return tapper.TapNow(kCharacterTab);
}

bool CharacterChangeMove::Work(HeadlessTapper& tapper)
{
    UCharacterChangeUI& screen = *SelectScreen();
    if (!screen.IsActive())
    {
        // The select button closes the screen.
        _phase = ePhase::Closing;
        return true;
    }
    if (const std::int64_t better = BetterCharacter(); better != 0)
    {
        // Switching takes two taps: the first previews the better character, and the select button
        // is pressed only once the preview shows it.
        if (screen.PreviewedCharacter() != better)
            return tapper.TapNow(EntryPath(better));
        return tapper.TapNow(SelectPath(UCharacterChangeUI::kSelectPath));
    }
    // Brings the preview back to the main character before any feeding, since CanFeedMain speaks
    // for that character alone.
    if (screen.PreviewedCharacter() != Player::Data().MainCharacter())
        return tapper.TapNow(EntryPath(Player::Data().MainCharacter()));
    // Feeding stops when the main character can take no more or after 40 accepted taps; preview
    // taps are not counted.
    if (CanFeedMain() && _taps < kTapsPerTurn)
    {
        if (!tapper.TapNow(SelectPath(UCharacterChangeUI::kUpgradePath)))
            return false;
        ++_taps;
        return true;
    }
    _phase = ePhase::Closing;
    return true;
}

bool CharacterChangeMove::Close(HeadlessTapper& tapper)
{
    if (SelectScreen()->IsActive())
        return tapper.TapNow(SelectPath(UCharacterChangeUI::kExitPath));
    // While the change button can be tapped the character tab is still open, and tapping its menu
    // button again closes it.
    if (HeadlessTapper::CanTap(kChangeCharacter))
        return tapper.TapNow(kCharacterTab);
    // Measured only after everything is closed, so that the last taps have had time to land. The
    // sum covers the levels of all characters in the dictionary, not just the main one.
    _levelsGained += LevelSum(Player::Data().CharacterLevelDictionary()) - _levelsBefore;
    if (Player::Data().MainCharacter() != _mainBefore)
        ++_switches;
    _phase = ePhase::Idle;
    return true;
}

std::int64_t CharacterChangeMove::BetterCharacter()
{
    const auto* table = DataManager::Find<CharacterTable>();
    if (!table)
        return 0;
    // Pairs compare by grade first and level second, so grade 3 at level 1 beats grade 2 at level
    // 50. A character without a table row gets grade -1 and ranks below the rest.
    const auto rank = [&](std::int64_t index)
    {
        const Data::CharacterData* row = table->Item(index);
        return std::pair{row ? static_cast<int>(row->Grade) : -1,
                         CharacterLooks::OwnedLevel(index).value_or(0)};
    };
    const std::int64_t main = Player::Data().MainCharacter();
    std::int64_t best = main;
    // Only owned characters compete. The search starts from the main one and needs a strictly
    // higher rank, so an equal character does not cause switching back and forth.
    for (const auto& [index, row] : table->GetDataDic())
        if (CharacterLooks::OwnedLevel(index) && rank(index) > rank(best))
            best = index;
    return best == main ? 0 : best;
}

bool CharacterChangeMove::CanFeedMain()
{
    return Player::SnapshotDataProperty().Characters().IsPossibleSetExp(Player::Data().MainCharacter());
}

MoveTally CharacterChangeMove::Tally() const
{
    return {{"characters levelled", _levelsGained}, {"main character switches", _switches}};
}

} // namespace app
