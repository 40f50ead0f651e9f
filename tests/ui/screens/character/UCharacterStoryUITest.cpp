/*
 * Tests the story screen of the character menu by tapping through the built UI and reading back
 * what its widgets show. A test first puts a hero's level into the player save, then OpenStory
 * goes through the select screen to that hero's story, and the small readers of the fixture turn
 * widget paths into an entry's state or the portrait's sprite. Expected texts and numbers come
 * from the story table and the localizer, with a few text keys written out. The last test swaps
 * the character table, so it has to rebuild the UI, the tables and the player before it opens
 * anything.
 */
#include "ui/screens/character/UCharacterStoryUI.h"

#include "data/CharacterTable.h"
#include "data/StoryTable.h"
#include "data/loader/DataManager.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/TemplateLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/screens/character/CharacterPanelFixture.h"
#include "ui/screens/character/CharacterScreenFixture.h"
#include "ui/screens/character/UStoryElementUI.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{

// Widget paths depend on the screen's own path constants, so the readers below follow a change of
// those constants but not a renamed child such as LockedObj or Img_Cornor.
class UCharacterStoryUITest : public testing_support::CharacterScreenFixture
{
protected:
    UCharacterStoryUITest() { Player::Data().SetMainCharacter(1); }

    // The story of a character as the select screen opens it.
    void OpenStory(std::int64_t character)
    {
        // The story button acts on the previewed hero, so the entry is tapped first unless that
        // hero is already in preview. A failed ASSERT here leaves just this helper, and the
        // calling test runs on.
        OpenSelect();
        if (SelectScreen().PreviewedCharacter() != character)
        {
            ASSERT_TRUE(driver.Click(Entry(character)));
        }
        ASSERT_TRUE(driver.Click(Select(UCharacterChangeUI::kStoryPath)));
        ASSERT_TRUE(StoryScreen().IsActive());
    }
    static std::string Gallery(int i)
    {
        return Story(std::string(UCharacterStoryUI::kGalleryPath) + "/StoryElement" + std::to_string(i));
    }
    // An entry counts as unlocked when its cover object is switched off; whether it takes taps is
    // a separate question that the tests ask the driver.
    bool Unlocked(int i) const { return !driver.Find(Gallery(i) + "/LockedObj")->activeSelf(); }
    bool Cornered(int i) const { return driver.Find(Gallery(i) + "/Img_Cornor")->activeSelf(); }
    std::string Portrait() const
    {
        return driver.Find(Story(UCharacterStoryUI::kPortraitPath))
            ->GetComponent<engine::ui::Image>()
            ->sprite();
    }
    static const StoryTable& Stories() { return *DataManager::Find<StoryTable>(); }
    // The packaged character table with `character`'s story index set to 0.
    static std::string WithoutStory(std::int64_t character)
    {
        // The predicate accepts each row, so the copy differs from the packaged table in one cell.
        std::string table =
            testing_support::FixtureAssets::Rows("CharacterTable", [](const std::string&) { return true; });
        // The line break in front ties the match to the start of a row: for hero 2 it finds the
        // row "2," but not "12," or a 2 in a later column.
        const std::string start = "\r\n" + std::to_string(character) + ",";
        std::size_t cell = table.find(start);
        // Without such a row the table comes back unchanged; the test that uses it checks the
        // loaded index before going on.
        if (cell == std::string::npos)
            return table;
        cell += start.size();
        // The story index is the fifth column (Index, ResourcePath, NameKey, Grade, StoryDataIndex).
        for (int column = 1; column < 4; ++column)
            cell = table.find(',', cell) + 1;
        return table.replace(cell, table.find(',', cell) - cell, "0");
    }
};

TEST_F(UCharacterStoryUITest, TheGalleryOpensWithTheCharactersLevel)
{
    struct Case
    {
        std::int64_t level; // 0: not owned
        int unlocked;
    };
    // The stories open their pictures at levels 1, 25, 50 and 100.
    const Case cases[] = {{0, 0}, {1, 1}, {24, 1}, {25, 2}, {60, 3}, {100, 4}};
    // The levels sit on both sides of a threshold: 24 still has one picture and 25 has two, while
    // 60 is past 1, 25 and 50 but short of 100 and has three.
    for (const Case& c : cases)
    {
        if (c.level > 0)
            Own(2, c.level);
        else
            Player::Data().CharacterLevelDictionary().erase("2");
        OpenStory(2);
        EXPECT_EQ(StoryScreen().CurrentCharacter(), 2);
        for (int i = 0; i < 4; ++i)
        {
            EXPECT_EQ(Unlocked(i), i < c.unlocked) << "level " << c.level << ", entry " << i;
            EXPECT_EQ(driver.IsInteractable(Gallery(i)), i < c.unlocked)
                << "level " << c.level << ", entry " << i;
        }
        // The select screen is still open under the story. Both are closed, because the next pass
        // begins by opening the select screen again.
        ASSERT_TRUE(driver.Click(Story(UCharacterStoryUI::kExitPath)));
        ASSERT_TRUE(driver.Click(Select(UCharacterChangeUI::kExitPath)));
    }
}

TEST_F(UCharacterStoryUITest, ALockedEntryTellsWhatUnlocksItAndNeverReachesThePopup)
{
    // Level 1 opens entry 0 alone, so entries 1 to 3 are covered for the taps below.
    Own(1, 1);
    OpenStory(1);
    const std::string notice = Safe("USlideNotificationViewer/UOnlyLetterSlideViewer");
    // The entry itself is under its cover: a tap lands on the cover.
    EXPECT_FALSE(driver.CanClick(Gallery(2)));
    ASSERT_TRUE(driver.Click(Gallery(2) + "/LockedObj/lock"));
    EXPECT_EQ(driver.Text(notice + "/Text_Information"), LocalizingManager::GetLocalizing(487));
    Frames(30);
    EXPECT_TRUE(driver.IsVisible(notice + "/Text_Information")) << "the notice slides in over the popup";
    // The tap on the cover must leave the selection where it was, on entry 0 with its corner mark.
    EXPECT_EQ(StoryScreen().SelectedEntry(), 0);
    EXPECT_TRUE(Cornered(0));
    EXPECT_FALSE(Cornered(2));
    // Every entry has its own notice: 485 + its position.
    for (int i = 1; i < 4; ++i)
    {
        // The long wait gives the earlier notice time to leave, so that the text read next belongs
        // to this tap.
        Frames(600);
        ASSERT_TRUE(driver.Click(Gallery(i) + "/LockedObj/lock"));
        EXPECT_EQ(driver.Text(notice + "/Text_Information"), LocalizingManager::GetLocalizing(485 + i)) << i;
    }
}

TEST_F(UCharacterStoryUITest, AnUnlockedEntryShowsItsPictureAndReopeningStartsOnTheFirst)
{
    // At level 100 all four pictures are open, so entry 2 can be tapped directly.
    Own(3, 100);
    OpenStory(3);
    const auto& portraits = Stories().GetPortraitArray(3);
    EXPECT_EQ(Portrait(), portraits[0]);
    EXPECT_EQ(driver.Find(Story(UCharacterStoryUI::kPortraitPath))
                  ->GetComponent<engine::RectTransform>()
                  ->sizeDelta(),
              (engine::Vector2{900.0f, 1200.0f}));
    ASSERT_TRUE(driver.Click(Gallery(2)));
    EXPECT_EQ(StoryScreen().SelectedEntry(), 2);
    EXPECT_EQ(Portrait(), portraits[2]);
    EXPECT_TRUE(Cornered(2));
    EXPECT_FALSE(Cornered(0));
    // Past the story's two lines the last one stays.
    EXPECT_EQ(driver.Text(Story(UCharacterStoryUI::kBubblePath)), LocalizingManager::GetLocalizing(510332));
    // Leaving and returning drops the selection of entry 2: the corner mark, the portrait index
    // and the bubble line start again from entry 0.
    ASSERT_TRUE(driver.Click(Story(UCharacterStoryUI::kExitPath)));
    ASSERT_TRUE(driver.Click(Select(UCharacterChangeUI::kStoryPath)));
    EXPECT_EQ(StoryScreen().SelectedEntry(), 0);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Cornered(i), i == 0) << i;
    EXPECT_EQ(driver.Text(Story(UCharacterStoryUI::kBubblePath)), LocalizingManager::GetLocalizing(510331));
}

TEST_F(UCharacterStoryUITest, TheProfileAndTheStoryComeFromTheStoryTable)
{
    Own(4, 10);
    OpenStory(4);
    // The row is looked up with the hero's number, so these checks hold as long as hero 4's story
    // index is also 4.
    const Data::StoryData& story = *Stories().Item(4);
    EXPECT_EQ(driver.Text(Story("ProfileRect/NameRect/NameTxt")),
              LocalizingManager::GetLocalizing(story.NameKey));
    EXPECT_EQ(driver.Text(Story("ProfileRect/descriptionRect/agevalue")), std::to_string(story.Age));
    // The widget called clubvalue shows the height, with its unit appended as plain text.
    EXPECT_EQ(driver.Text(Story("ProfileRect/descriptionRect/clubvalue")),
              std::to_string(story.Height) + "cm");
    EXPECT_EQ(driver.Text(Story("ProfileRect/descriptionRect/habitvalue")),
              LocalizingManager::GetLocalizing(story.Habit));
    EXPECT_EQ(driver.Text(Story("DetailRect/ProfileRect/gradeTxt")),
              LocalizingManager::GetLocalizing(465, story.Grade) + " / " +
                  LocalizingManager::GetLocalizing(story.TypeKey));
    // The scroll holds the whole story and a margin below it.
    const std::string text = Story(std::string(UCharacterStoryUI::kStoryContentPath) + "/InfoTxt");
    EXPECT_EQ(driver.Text(text), LocalizingManager::GetLocalizing(story.StoryKey));
    const auto& content =
        *driver.Find(Story(UCharacterStoryUI::kStoryContentPath))->GetComponent<engine::RectTransform>();
    // The label's height depends on where its lines wrap, so it is measured at the content's
    // width. A text 800 high must give a content 900 high.
    const float height =
        driver.Find(text)->GetComponent<engine::ui::Label>()->GetPreferredValues(content.sizeDelta().x).y;
    // An empty label could measure zero and still satisfy the next check with 100, so the height
    // is tested first.
    EXPECT_GT(height, 0.0f);
    EXPECT_FLOAT_EQ(content.sizeDelta().y, height + 100.0f);
    EXPECT_EQ(sounds.played.back(), 20003);
    ASSERT_TRUE(driver.Click(Story(UCharacterStoryUI::kExitPath)));
    EXPECT_EQ(sounds.played.back(), 20002);
}

// A hero whose row names no story (story index 0; every shipped hero has one, so a table of the
// test gives hero 2 none): its story button opens nothing and plays nothing, and the next hero's
// story still opens.
TEST_F(UCharacterStoryUITest, ACharacterWithoutAStoryOpensNothing)
{
    // The resource root is set to this object's path below, so it is kept in a local for the whole
    // test.
    const testing_support::FixtureAssets assets({{"CharacterTable", WithoutStory(2)}});
    if (UIManager::HasInstance())
        engine::GameObject::DestroyImmediate(&UIManager::Instance().gameObject());
    // The order matters: the old UI and tables go first, then the root moves, then the tables
    // load. Loading before SetRoot would read the packaged rows again.
    DataManager::UnloadTables();
    engine::Resources::SetRoot(assets.Path());
    engine::TemplateLibrary::Clear();
    DataManager::LoadTables();
    // Stops the test if the replacement missed its row or column, since the checks below would
    // then say nothing about a hero without a story.
    ASSERT_EQ(DataManager::Find<CharacterTable>()->Item(2)->StoryDataIndex, 0);
    NewPlayer({});
    // The main hero chosen in the constructor belonged to the earlier player, so it is set again
    // on the new one.
    Player::Data().SetMainCharacter(1);
    Own(2, 30);
    Open();

    OpenSelect();
    ASSERT_TRUE(driver.Click(Entry(2)));
    ASSERT_EQ(SelectScreen().PreviewedCharacter(), 2);
    // Tapping the entry may have played a sound; the list is emptied so that it holds what the
    // story button does.
    sounds.played.clear();
    ASSERT_TRUE(driver.Click(Select(UCharacterChangeUI::kStoryPath)));
    EXPECT_FALSE(StoryScreen().IsActive());
    EXPECT_TRUE(sounds.played.empty());

    // The select screen must still work after the tap that opened nothing.
    ASSERT_TRUE(driver.Click(Entry(1)));
    ASSERT_TRUE(driver.Click(Select(UCharacterChangeUI::kStoryPath)));
    EXPECT_TRUE(StoryScreen().IsActive());
    EXPECT_EQ(StoryScreen().CurrentCharacter(), 1);
}

} // namespace
