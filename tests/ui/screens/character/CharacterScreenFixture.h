/*
 * Lets a test write character, equipment and stone values straight into the player's save and then
 * work the select and story screens through the UI driver. The constructor opens the game canvas,
 * so it is up before a test body runs. The save helpers change only the stored data and tell no
 * screen, which is why tests call them first and OpenSelect afterwards. OpenSelect also empties
 * the sound record, so what a test counts later comes from its own actions.
 */
#pragma once

#include "core/ClientConst.h"
#include "engine/Input.h"
#include "player/Player.h"
#include "player/SnapshotData.h"
#include "ui/framework/GameUIFixture.h"
#include "ui/screens/character/UCharacterChangeUI.h"
#include "ui/screens/character/UCharacterStoryUI.h"

#include <cstdint>
#include <string>

namespace testing_support
{

// The game canvas with the character screens reached as a player reaches them, and a save whose
// characters, levels and mana stones a test sets.
class CharacterScreenFixture : public GameUIFixture
{
protected:
    static constexpr const char* kSelect = "UCharacterChangeUI/";
    static constexpr const char* kStory = "UCharacterStoryUI/";

    CharacterScreenFixture() { Open(); }

    static std::string Select(std::string_view path) { return Safe(kSelect + std::string(path)); }
    static std::string Story(std::string_view path) { return Safe(kStory + std::string(path)); }
    static std::string Entry(std::int64_t character)
    {
        return Select(std::string(UCharacterChangeUI::kListPath) + "/UCharacterChangeElement" +
                      std::to_string(character));
    }
    // Both entries are replaced, so a loop can call this again to put a character back; leaving
    // out the experience resets it to 0.
    static void Own(std::int64_t character, std::int64_t level, std::int64_t exp = 0)
    {
        const std::string& key = ClientConst::LongToString(character);
        Player::Data().CharacterLevelDictionary().insert_or_assign(key, level);
        Player::Data().CharacterExpDictionary().insert_or_assign(key, exp);
    }
    // Throws if the character has no level entry, so call Own for it first.
    static std::int64_t Level(std::int64_t character)
    {
        return Player::Data().CharacterLevelDictionary().at(ClientConst::LongToString(character));
    }
    // A save that owns exactly the items a test gives it, nothing equipped.
    static void ClearEquipment()
    {
        Player::Data().EquipmentLevelDictionary().clear();
        Player::Data().EquipmentExpDictionary().clear();
        Player::Data().SetEquipWeapon(0);
        Player::Data().SetEquipArmor(0);
    }
    static void OwnItem(std::int64_t index, std::int64_t level, std::int64_t copies = 0)
    {
        Player::Data().EquipmentLevelDictionary().insert_or_assign(ClientConst::LongToString(index), level);
        Player::Data().EquipmentExpDictionary().insert_or_assign(ClientConst::LongToString(index), copies);
    }
    static void Stones(std::int64_t count) { Player::Data().SetLibraryManaStoneCount(count); }
    static std::int64_t Stones() { return Player::Data().LibraryManaStoneCount(); }

    UCharacterChangeUI& SelectScreen()
    {
        // The canvas must be open and the row must hold this type, since the cast result is used
        // unchecked.
        return *dynamic_cast<UCharacterChangeUI*>(
            UIManager::Instance().GameUIRoot()->Screen(GameUI::Row::CharacterChange));
    }
    UCharacterStoryUI& StoryScreen()
    {
        return *dynamic_cast<UCharacterStoryUI*>(
            UIManager::Instance().GameUIRoot()->Screen(GameUI::Row::CharacterStory));
    }

    // The character tab from the menu bar, then its change button.
    void OpenSelect()
    {
        const std::string change =
            Safe("UMainUI/CharacterRect/InformationRect/ProfileRect/Btn_ChangeCharacter");
        // After an earlier visit the character tab may still be showing; the menu is tapped only
        // when the change button is not in view.
        if (!driver.IsVisible(change))
        {
            ASSERT_TRUE(driver.Click(Menu("Btn_Character")));
        }
        ASSERT_TRUE(driver.Click(change));
        ASSERT_TRUE(SelectScreen().IsActive());
        sounds.played.clear();
    }
    // The finger stays down on the widget for `frames` frames, then lifts.
    void Hold(std::string_view path, int frames)
    {
        ASSERT_TRUE(driver.CanClick(path));
        // The position is read once before pressing, so the finger lifts where it went down.
        const engine::Vector2 at = driver.Center(path);
        engine::Input::PointerDown(0, at);
        Frames(frames);
        engine::Input::PointerUp(0, at);
        // One more frame lets the screen handle the release before the test reads the result.
        Frames(1);
    }
};

} // namespace testing_support
