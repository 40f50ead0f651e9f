/*
 * Drives the library screen by tapping the controls a player taps, then compares three views of
 * the result: the save's counters, the block pattern behind the shelf and what is drawn. A test
 * passes from the menu through the hub to the library, and addresses a block by line and position,
 * which serve both for its object path and for its place in the pattern. Refills depend on a due
 * date in the save and on the test clock, so a test sets the date or advances the clock, then
 * opens the screen or runs frames before it reads the outcome. Floors, bombs, store offers, the
 * speaker's figure and the guide build on the same steps.
 */
#include "ui/screens/content/library/ULibraryRectUI.h"

#include "battle/stages/library/LibraryPatternProperty.h"
#include "battle/stages/library/LibraryPatternSequencer.h"
#include "core/TimeManager.h"
#include "data/CharacterData.h"
#include "data/CharacterTable.h"
#include "data/loader/DataManager.h"
#include "engine/RectTransform.h"
#include "engine/ui/Image.h"
#include "ui/framework/SpineGraphicController.h"
#include "ui/framework/StoreShortcut.h"
#include "ui/hud/UGuideUI.h"
#include "ui/results/ResultAssets.h"
#include "ui/screens/content/library/ULibraryElementUI.h"
#include "ui/screens/extension/ExtensionFixture.h"

#include <gtest/gtest.h>
#include <optional>

namespace
{

// Adds shelf addressing to the hub fixture. Lines run from 0 to 4 and positions from 0 to 7, so
// index line * 8 + position covers the 40 blocks of a floor.
class ULibraryRectUITest : public testing_support::ExtensionFixture
{
protected:
    // The time flag lives in a singleton that outlasts one test, and the store highlight turns it
    // off. Setting it here gives a test flowing time whatever ran before it.
    ULibraryRectUITest() { TimeManager::Instance().IsActiveTimeFlow = true; }
    ~ULibraryRectUITest() override
    {
        // A test that stops at a failed assertion while the highlight holds the game leaves the
        // flag off, so it is put back here too. The check avoids asking for the singleton once it
        // is gone.
        if (TimeManager::HasInstance())
            TimeManager::Instance().IsActiveTimeFlow = true;
    }
    static std::string Screen(const std::string& path) { return Hub("LibraryRect/" + path); }
    static std::string Block(int line, int position, const std::string& path = "")
    {
        return Screen("ElementsRect/ElementsView/Content/ShelfElement/Block" +
                      std::to_string(line * 8 + position + 1) + (path.empty() ? "" : "/" + path));
    }
    ULibraryRectUI& Library() const
    {
        // Screen("") ends in a slash, which is cut off to name the screen's own object. The result
        // is dereferenced unchecked, so the screen must exist when this is called.
        return *driver.Find(Screen("").substr(0, Screen("").size() - 1))->GetComponent<ULibraryRectUI>();
    }
    // Looked up again at each call, so a check made after a floor change reads the pattern that is
    // current then.
    const LibraryPatternProperty& Pattern() const { return Library().Sequencer()->GetCurrentPattern(); }
    ::testing::AssertionResult OpenLibrary()
    {
        // A failure to open the hub is returned as it is, so its message reaches the assertion and
        // the second click is not tried.
        if (auto opened = OpenHub(); !opened)
            return opened;
        return driver.Click(Hub("Library/Btn_RectOpen"));
    }
    // The first block on `line` of a kind with `hp` hit points, from `from` on.
    std::optional<int> BlockWith(int line, std::int64_t hp, int from = 0) const
    {
        for (int position = from; position < 8; ++position)
            if (Pattern().BlockHPDatas[static_cast<std::size_t>(line * 8 + position)] == hp)
                return position;
        // No match from `from` to the end of the line; a caller that resumes its search takes this
        // as the line being exhausted.
        return std::nullopt;
    }
    std::string Progress() const { return driver.Text(Screen("NextPatternBtn/LevelField/Txt_Level")); }
    bool NextFloorOpen() const { return driver.CanClick(Screen("NextPatternBtn/Button")); }
    // Seconds from one refill to the next. The tests derive their dates from it: 2.5 periods are
    // 2250 s.
    static constexpr double kPeriod = 900.0;
};

// Every tap of the tool spends one and takes one hit point: a book of several stays standing and
// tappable until its last, which breaks it (its picture and tap go) and pays research points, no
// tools; a block of one hit point breaks at once (a plain block may give a tool back).
TEST_F(ULibraryRectUITest, TappedBlocksRedrawAndABookTakesItsHitPoints)
{
    ASSERT_TRUE(OpenLibrary());
    // Reads the live pattern instead of a copy, so the same call gives the value before and after
    // a tap.
    const auto hp = [this](int line, int position)
    { return Pattern().BlockHPDatas[static_cast<std::size_t>(line * 8 + position)]; };
    // A block counts as standing when its picture is drawn and it takes a tap. For a broken block
    // the two must go together, or the last check in the loop could pass on half the change.
    const auto standing = [this](int line, int position)
    {
        return driver.Find(Block(line, position))->GetComponent<engine::ui::Image>()->enabled() &&
               driver.CanClick(Block(line, position));
    };
    std::optional<std::pair<int, int>> book;
    // Both loop conditions test `book`, so the first hit ends the outer loop as well as the inner
    // one.
    for (int line = 0; line < 5 && !book; ++line)
        for (int position = 0; position < 8 && !book; ++position)
            if (hp(line, position) >= 2)
                book = {line, position};
    ASSERT_TRUE(book) << "the first floor has a book of several hit points";
    const auto [line, position] = *book;
    const std::int64_t bookHP = hp(line, position);
    const std::int64_t tools = Data().VoidnessCount();
    const std::int64_t points = Data().ResearchPoint();
    // A tap costs one tool, so with fewer tools than hit points the book could not be broken and
    // the loop below would fail for the wrong reason.
    ASSERT_GE(tools, bookHP);
    // For a book of 3, taps 1 and 2 leave 2 and 1 hit points and the block standing; tap 3 leaves
    // 0. The exact tool count also shows that breaking the book gives no tool back.
    for (std::int64_t tap = 1; tap <= bookHP; ++tap)
    {
        SCOPED_TRACE(tap);
        ASSERT_TRUE(driver.Click(Block(line, position)));
        EXPECT_EQ(Data().VoidnessCount(), tools - tap);
        EXPECT_EQ(hp(line, position), bookHP - tap);
        EXPECT_EQ(standing(line, position), tap < bookHP);
        // Compares two truth values, so it fails both when points come before the last tap and
        // when they are missing after it.
        EXPECT_EQ(Data().ResearchPoint() > points, tap == bookHP) << "paid once it breaks";
    }

    // A plain block: it gives back at most the tool it took (a diary may give three).
    const auto plain = [this](int line, int position)
    {
        // Hit points alone do not tell a plain block from another kind with one hit point, so the
        // kind is taken from the block's code.
        const auto type =
            LibraryPatternProperty::GetBlockType(Pattern().Codes(line)[static_cast<std::size_t>(position)]);
        return type == eLibraryBlockType::NormalOne || type == eLibraryBlockType::NormalTwo ||
               type == eLibraryBlockType::NormalThree;
    };
    std::optional<int> single;
    int singleLine = 0;
    // The inner loop walks the one-hit blocks of a line, moving `from` one past a block of another
    // kind. It ends on a plain block, or with `single` empty when the line has no more, and then
    // the next line is tried.
    for (; singleLine < 5 && !single; ++singleLine)
        for (int from = 0; (single = BlockWith(singleLine, 1, from)) && !plain(singleLine, *single);)
            from = *single + 1;
    --singleLine;
    ASSERT_TRUE(single);
    const std::int64_t before = Data().VoidnessCount();
    ASSERT_TRUE(driver.Click(Block(singleLine, *single)));
    EXPECT_EQ(hp(singleLine, *single), 0);
    EXPECT_FALSE(standing(singleLine, *single));
    // One tool is spent and at most one comes back, so the stock ends one lower or unchanged.
    EXPECT_LE(Data().VoidnessCount(), before);
}

// Bombs clear whole lines quickly, and single taps then bring the count to 23, one short of the
// threshold, so the closed and the open button are seen on either side of it.
TEST_F(ULibraryRectUITest, TwentyFourBrokenBlocksOpenTheNextFloor)
{
    Data().SetHorizontalBombCount(5);
    ASSERT_TRUE(OpenLibrary());
    EXPECT_EQ(driver.Text(Screen("DescriptionRect/Owned_HorizonBomb/Text_Value")), "5");
    EXPECT_TRUE(driver.IsVisible(Screen("DescriptionRect/Owned_HorizonBomb/Text_Value")));
    EXPECT_EQ(driver.Text(Screen("DescriptionRect/Owned_HorizonBomb/Text_Title")), "Row bomb");
    EXPECT_EQ(Progress(), "0%");
    EXPECT_FALSE(NextFloorOpen());
    ASSERT_TRUE(driver.Click(Screen("DescriptionRect/Owned_HorizonBomb")));
    // The chosen bomb stays selected for both taps. Two lines of 8 are 16 blocks, and 16 of 40 is
    // the 40% read below.
    ASSERT_TRUE(driver.Click(Block(0, 0)));
    ASSERT_TRUE(driver.Click(Block(1, 0)));
    EXPECT_EQ(Progress(), "40%");
    // Seven more of the third line: 23 broken, 57.5 %, still closed.
    ASSERT_TRUE(driver.Click(Screen("DescriptionRect/OwnedVoidenss")));
    // More tools than the loop below can spend, since it makes at most 39 taps; running out would
    // leave blocks standing.
    Data().SetVoidnessCount(84);
    int hits = 0;
    // Indices 16 to 23 are the third line. A block is tapped until its hit points are gone, and
    // both loops stop as soon as 17 blocks are left. The hit limit ends the loop if taps stop
    // having an effect, and the count check after it then fails.
    for (int position = 0; position < 8 && Pattern().CurrentAliveBlocksCount > 17; ++position)
        while (Pattern().BlockHPDatas[static_cast<std::size_t>(16 + position)] > 0 &&
               Pattern().CurrentAliveBlocksCount > 17 && ++hits < 40)
            ASSERT_TRUE(driver.Click(Block(2, position)));
    ASSERT_EQ(Pattern().CurrentAliveBlocksCount, 17);
    EXPECT_FALSE(NextFloorOpen());
    ASSERT_TRUE(driver.Click(Screen("DescriptionRect/Owned_HorizonBomb")));
    ASSERT_TRUE(driver.Click(Block(3, 0)));
    // The bomb overshoots the threshold: with a whole line of 8 gone, 31 are broken, so the check
    // asks for at least 24 rather than an exact count.
    ASSERT_GE(40 - Pattern().CurrentAliveBlocksCount, 24);
    EXPECT_TRUE(NextFloorOpen());
    EXPECT_TRUE(driver.IsVisible(Screen("NextPatternBtn/Image_Progress")));
    const std::int64_t floor = Data().CurrentLibraryFloor();
    ASSERT_TRUE(driver.Click(Screen("NextPatternBtn/Button")));
    // Moving on replaces the shelf as well as the number: the pattern is back to 40 standing
    // blocks and the progress to zero.
    EXPECT_EQ(Data().CurrentLibraryFloor(), floor + 1);
    EXPECT_EQ(Progress(), "0%");
    EXPECT_EQ(Pattern().CurrentAliveBlocksCount, 40);
    EXPECT_EQ(driver.Text(Screen("Img_NameTag/Text_Title")), "Floor " + std::to_string(floor + 1));
}

// Away for 2.5 periods: the tool due at the date and one a further whole period, never past the
// cap, and the running period keeps its phase.
TEST_F(ULibraryRectUITest, TheRefillCatchesUpUpToItsCap)
{
    // Stock before the visit, stock after it, and whether the timer still runs then.
    struct Case
    {
        std::int64_t before;
        std::int64_t after;
        bool running;
    };
    ASSERT_TRUE(OpenLibrary());
    // The due date is 2250 s past, which makes three tools: one at the date, one at 900 s and one
    // at 1800 s. From 80 that gives 83 with the timer running; from 82 it would give 85, so the
    // stock stops at 84 and so does the timer.
    for (const Case c : {Case{80, 83, true}, Case{82, 84, false}})
    {
        SCOPED_TRACE(c.before);
        // The save is changed while the screen is closed, so that opening it does the catching up.
        ASSERT_TRUE(driver.Click(Screen("Btn_Exit")));
        Data().SetVoidnessCount(c.before);
        Data().SetLibraryRewardTimerActivated(true);
        Data().SetLibraryVoidnessRewardDate(Now() - Seconds(2.5 * kPeriod));
        ASSERT_TRUE(driver.Click(Hub("Library/Btn_RectOpen")));
        EXPECT_EQ(Data().VoidnessCount(), c.after);
        EXPECT_EQ(Data().LibraryRewardTimerActivated(), c.running);
        EXPECT_EQ(driver.IsVisible(Screen("OwnedVoidness/Image_TimeBG")), c.running);
        if (c.running)
        {
            // The next tool falls due at 2700 s, 450 s from now, which is half a period. The
            // tolerance covers frames that pass while the screen opens.
            EXPECT_NEAR(std::chrono::duration<double>(Data().LibraryVoidnessRewardDate() - Now()).count(),
                        kPeriod / 2, 0.1);
        }
    }
}

// Block rewards may fill the stock while a period runs: its end gives nothing then.
TEST_F(ULibraryRectUITest, ThePeriodsEndNeverPassesTheCap)
{
    // A tap from a full stock starts the period at once (on a block whose reward is no tool).
    ASSERT_TRUE(OpenLibrary());
    // With a full stock no period is running yet, so the one seen after the tap was started by the
    // tap.
    ASSERT_FALSE(Data().LibraryRewardTimerActivated());
    int found = -1;
    for (int block = 0; block < 40 && found < 0; ++block)
    {
        const eLibraryBlockType kind = LibraryPatternProperty::GetBlockType(
            Pattern().Codes(block / 8)[static_cast<std::size_t>(block % 8)]);
        if (kind == eLibraryBlockType::BeginnerClassBook || kind == eLibraryBlockType::Magazine)
            found = block;
    }
    ASSERT_GE(found, 0) << "the first shelf has a beginner's book or a magazine";
    ASSERT_TRUE(driver.Click(Block(found / 8, found % 8)));
    ASSERT_TRUE(Data().LibraryRewardTimerActivated());
    EXPECT_NEAR(std::chrono::duration<double>(Data().LibraryVoidnessRewardDate() - Now()).count(), kPeriod,
                0.1);
    // Below the cap the end gives one and a new period starts.
    Data().SetVoidnessCount(80);
    // One second beyond the 900 s period. Moving the clock does not run the screen by itself; the
    // frames that follow let it notice the date.
    clock().Advance(std::chrono::seconds{901});
    Frames(2);
    EXPECT_EQ(Data().VoidnessCount(), 81);
    EXPECT_TRUE(Data().LibraryRewardTimerActivated());
    // Block rewards filled the stock while the period ran: its end gives nothing, and the timer stops.
    Data().SetVoidnessCount(84);
    clock().Advance(std::chrono::seconds{901});
    Frames(2);
    // The stock is set straight to its cap after a period has begun, so this end differs from the
    // one before in the stock alone.
    EXPECT_EQ(Data().VoidnessCount(), 84);
    EXPECT_FALSE(Data().LibraryRewardTimerActivated());
    EXPECT_FALSE(driver.IsVisible(Screen("OwnedVoidness/Image_TimeBG")));
}

// The cases change the purchase counts and the number of bombs, then follow the bubble to the
// store card it points at.
TEST_F(ULibraryRectUITest, TheBubbleLeadsToTheFirstLibraryPackStillForSale)
{
    struct Case
    {
        const char* name;
        std::int64_t vertical;
        std::int64_t horizontal;
        // An empty value writes no entry for the pack, as in a save that never bought it; a stored
        // 0 is tried separately.
        std::optional<std::int64_t> weekly;
        std::optional<std::int64_t> daily1;
        std::optional<std::int64_t> daily2;
        bool shown;
        const char* card;
    };
    // A count of 2 uses a pack up, while 1 or no entry leaves it for sale. Bombs of both kinds are
    // added: 2 + 1 still allows the bubble, 2 + 2 hides it even with no pack bought.
    const Case cases[] = {
        {"every pack bought twice", 2, 1, 2, 2, 2, false, nullptr},
        {"the second daily pack bought once", 2, 1, 2, 2, 1, true, "DailyLibraryPackage2"},
        {"the weekly pack never bought", 0, 0, std::nullopt, 2, 2, true, "WeeklyLibraryPackage"},
        {"only the first daily pack left", 1, 1, 2, 0, 2, true, "DailyLibraryPackage1"},
        {"four bombs", 2, 2, std::nullopt, std::nullopt, std::nullopt, false, nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto& state = Data().PurchasingState();
        // Emptied first, or a pack with no value in this case would keep the count of the case
        // before.
        state = {};
        if (c.weekly)
            state.insert_or_assign(ULibraryRectUI::kWeeklyPackage, *c.weekly);
        if (c.daily1)
            state.insert_or_assign(ULibraryRectUI::kDailyPackage1, *c.daily1);
        if (c.daily2)
            state.insert_or_assign(ULibraryRectUI::kDailyPackage2, *c.daily2);
        Data().SetVerticalBombCount(c.vertical);
        Data().SetHorizontalBombCount(c.horizontal);
        // Opens from the menu, so both branches below have to end with the library and the hub out
        // of the way.
        ASSERT_TRUE(OpenLibrary());
        EXPECT_EQ(driver.IsVisible(Screen("LibraryPopup")), c.shown);
        if (c.shown)
        {
            ASSERT_TRUE(driver.Click(Screen("LibraryPopup/Bubble/Btn_Store")));
            Frames(20);
            EXPECT_EQ(UIManager::Instance().Main()->SubUI(), UMainUI::eSubUI::Store);
            EXPECT_TRUE(StoreShortcut::IsWaiting());
            EXPECT_FALSE(TimeManager::Instance().IsActiveTimeFlow) << "the highlight is armed";
            // The guide's hand points at a child of the card, so the pack is told by the name of
            // the target's parent.
            const engine::RectTransform* target = UIManager::Instance().Guide()->HandTarget();
            ASSERT_NE(target, nullptr);
            EXPECT_EQ(target->parent()->gameObject().name(), c.card);
            // A tap on the highlighted card lets the game go.
            ASSERT_TRUE(driver.Click(Safe("GuideUI/Mask/Unmask")));
            Frames(5);
            EXPECT_FALSE(StoreShortcut::IsWaiting());
            EXPECT_TRUE(TimeManager::Instance().IsActiveTimeFlow);
            ASSERT_TRUE(driver.Click(Menu("Btn_Store")));
            Frames(60);
        }
        else
        {
            // No bubble means no trip to the store, so the two screens are left by their own
            // exits, the inner one first. The frames give the hub time to slide out.
            ASSERT_TRUE(driver.Click(Screen("Btn_Exit")));
            ASSERT_TRUE(driver.Click(Hub("Btn_Exit")));
            Frames(10);
        }
    }
}

// The bubble's speaker is the template's character, shown in the bubble while it is, and given
// back to the figure pool when the screen closes.
TEST_F(ULibraryRectUITest, TheBubbleShowsItsSpeakersFigureUntilTheScreenCloses)
{
    WithFigures();
    // No purchases and no bombs meet the conditions for the bubble, and they are set before the
    // screen opens.
    Data().PurchasingState() = {};
    Data().SetVerticalBombCount(0);
    Data().SetHorizontalBombCount(0);
    ASSERT_TRUE(OpenLibrary());
    ASSERT_TRUE(driver.IsVisible(Screen("LibraryPopup")));
    EXPECT_EQ(Library().BubbleCharacter, 1);
    const std::string pivot = ULibraryRectUI::kSpinePivot;
    // The pivot's path without its last part names its parent, which carries the background
    // picture. The expected sprite comes from the row of character 1, the same one the bubble
    // reports.
    EXPECT_EQ(
        driver.Find(Screen(pivot.substr(0, pivot.rfind('/'))))->GetComponent<engine::ui::Image>()->sprite(),
        ResultAssets::Sprite(DataManager::Get<CharacterTable>().Item(1)->PortraitPath));
    const SpineGraphicController* figure = Library().Portrait().Controller();
    ASSERT_NE(figure, nullptr);
    // Kept in a local because the portrait lets go of its controller on closing, and the figure is
    // still examined after that.
    const engine::RectTransform* holder = figure->GraphicTransform();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->parent(), &driver.Find(Screen(ULibraryRectUI::kSpinePivot))->transform());
    EXPECT_TRUE(holder->gameObject().activeInHierarchy());
    EXPECT_FLOAT_EQ(holder->localScale().x, ULibraryRectUI::kPortraitScale);

    ASSERT_TRUE(driver.Click(Screen("Btn_Exit")));
    EXPECT_EQ(Library().Portrait().Controller(), nullptr);
    // The figure survives the close: it hangs somewhere else and is switched off, which is how a
    // returned figure differs from a destroyed one.
    EXPECT_NE(holder->parent(), &driver.Find(Screen(ULibraryRectUI::kSpinePivot))->transform());
    EXPECT_FALSE(holder->gameObject().activeSelf());
}

// Goes through both pages to the end before reopening, since a guide closed on its second page is
// the one that could come back there.
TEST_F(ULibraryRectUITest, TheGuideOpensAgainOnItsFirstPage)
{
    ASSERT_TRUE(OpenLibrary());
    ASSERT_TRUE(driver.Click(Screen("InfoButton")));
    ASSERT_TRUE(driver.IsVisible(Screen("GuideRect/FirstRect")));
    ASSERT_TRUE(driver.Click(Screen("GuideRect/FirstRect/Btn_Ok")));
    EXPECT_TRUE(driver.IsVisible(Screen("GuideRect/SecondRect")));
    ASSERT_TRUE(driver.Click(Screen("GuideRect/SecondRect/Btn_Ok")));
    EXPECT_FALSE(driver.IsVisible(Screen("GuideRect")));
    ASSERT_TRUE(driver.Click(Screen("InfoButton")));
    EXPECT_TRUE(driver.IsVisible(Screen("GuideRect/FirstRect")));
    EXPECT_FALSE(driver.IsVisible(Screen("GuideRect/SecondRect")));
}

} // namespace
