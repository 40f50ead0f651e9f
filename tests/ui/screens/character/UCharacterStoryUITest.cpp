#include "ui/screens/character/UCharacterStoryUI.h"

#include "data/StoryTable.h"
#include "engine/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/screens/character/CharacterScreenFixture.h"
#include "ui/screens/character/UStoryElementUI.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{

class UCharacterStoryUITest : public testing_support::CharacterScreenFixture
{
protected:
    UCharacterStoryUITest() { Player::Data().SetMainCharacter(1); }

    // The story of a character as the select screen opens it.
    void OpenStory(std::int64_t character)
    {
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
    bool Unlocked(int i) const { return !driver.Find(Gallery(i) + "/LockedObj")->activeSelf(); }
    bool Cornered(int i) const { return driver.Find(Gallery(i) + "/Img_Cornor")->activeSelf(); }
    std::string Portrait() const
    {
        return driver.Find(Story(UCharacterStoryUI::kPortraitPath))
            ->GetComponent<engine::ui::Image>()
            ->sprite();
    }
    static const StoryTable& Stories() { return *DataManager::Find<StoryTable>(); }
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
        ASSERT_TRUE(driver.Click(Story(UCharacterStoryUI::kExitPath)));
        ASSERT_TRUE(driver.Click(Select(UCharacterChangeUI::kExitPath)));
    }
}

TEST_F(UCharacterStoryUITest, ALockedEntryTellsWhatUnlocksItAndNeverReachesThePopup)
{
    Own(1, 1);
    OpenStory(1);
    const std::string notice = Safe("USlideNotificationViewer/UOnlyLetterSlideViewer");
    // The entry itself is under its cover: a tap lands on the cover.
    EXPECT_FALSE(driver.CanClick(Gallery(2)));
    ASSERT_TRUE(driver.Click(Gallery(2) + "/LockedObj/lock"));
    EXPECT_EQ(driver.Text(notice + "/Text_Information"), LocalizingManager::GetLocalizing(487));
    Frames(30);
    EXPECT_TRUE(driver.IsVisible(notice + "/Text_Information")) << "the notice slides in over the popup";
    EXPECT_EQ(StoryScreen().SelectedEntry(), 0);
    EXPECT_TRUE(Cornered(0));
    EXPECT_FALSE(Cornered(2));
    // Every entry has its own notice: 485 + its position.
    for (int i = 1; i < 4; ++i)
    {
        Frames(600);
        ASSERT_TRUE(driver.Click(Gallery(i) + "/LockedObj/lock"));
        EXPECT_EQ(driver.Text(notice + "/Text_Information"), LocalizingManager::GetLocalizing(485 + i)) << i;
    }
}

TEST_F(UCharacterStoryUITest, AnUnlockedEntryShowsItsPictureAndReopeningStartsOnTheFirst)
{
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
    const Data::StoryData& story = *Stories().Item(4);
    EXPECT_EQ(driver.Text(Story("ProfileRect/NameRect/NameTxt")),
              LocalizingManager::GetLocalizing(story.NameKey));
    EXPECT_EQ(driver.Text(Story("ProfileRect/descriptionRect/agevalue")), std::to_string(story.Age));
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
    const float height =
        driver.Find(text)->GetComponent<engine::ui::Label>()->GetPreferredValues(content.sizeDelta().x).y;
    EXPECT_GT(height, 0.0f);
    EXPECT_FLOAT_EQ(content.sizeDelta().y, height + 100.0f);
    EXPECT_EQ(sounds.played.back(), 20003);
    ASSERT_TRUE(driver.Click(Story(UCharacterStoryUI::kExitPath)));
    EXPECT_EQ(sounds.played.back(), 20002);
}

TEST_F(UCharacterStoryUITest, ACharacterWithoutAStoryOpensNothing)
{
    StoryScreen().Enable(99);
    EXPECT_FALSE(StoryScreen().IsActive());
    EXPECT_TRUE(sounds.played.empty());
}

} // namespace
