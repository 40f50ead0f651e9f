/*
 * Tests the library board game: a board of 5 lines by 8 blocks, broken by single touches or by
 * bombs, that pays rewards and gives way to a new board when finished or skipped. The fixture
 * feeds LibraryPatternSequencer a list of plain patterns and writes a board's HPs into the
 * player's save before Initialize restores it. Touches then change the save, the pattern and the
 * recorded events and pickups, which the tests compare. Random draws are seeded, so the tests
 * repeat exactly.
 */
#include "battle/stages/library/LibraryPatternSequencer.h"

#include "BattleAssetsFixture.h"
#include "ShippedTables.h"
#include "battle/effects/EffectManager.h"
#include "battle/stages/library/LibraryFieldUILink.h"
#include "core/RuntimePreference.h"
#include "data/loader/TableRegistry.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "player/NetworkLink.h"
#include "player/Player.h"
#include "player/PlayerEquipment.h"
#include "player/PlayerResearch.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"

#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace
{

using Code = eLibraryBlockType;

// Stands in for the network and keeps the wait time of each commit, so a test can tell that a save
// was asked for and with what delay.
class RecordingNetwork final : public NetworkLink
{
public:
    void ForceCommitData(std::function<void(bool)> /*onCompleted*/) override {}
    void RequestPublicMessage() override {}
    engine::Event<>& OnUpdatePlayerEvent() override { return update; }
    void CommitPlayerData(float waitTime) override { commits.push_back(waitTime); }
    eSceneState SceneState() const override { return eSceneState::Game; }

    engine::Event<> update;
    std::vector<float> commits;
};

// Records what the sequencer tells the screen: a missing asset, an obtained asset and an obtained
// item each go to a list of their own.
class RecordingLibraryUI final : public LibraryFieldUILink
{
public:
    struct Pickup
    {
        // Kept as an address so that a test can compare it with the transform of the block that
        // paid.
        const engine::Transform* from;
        eAssetType asset;
        int amount;
    };

    void NotifyLackOfAsset(eAssetType asset) override { lacks.push_back(asset); }
    void NotifyObtainedAsset(const engine::Transform& from, eAssetType asset, int amount) override
    {
        pickups.push_back({&from, asset, amount});
    }
    void NotifyObtainedResource(const engine::Transform& /*from*/, const std::string& icon,
                                int amount) override
    {
        items.emplace_back(icon, amount);
    }

    std::vector<eAssetType> lacks;
    std::vector<Pickup> pickups;
    std::vector<std::pair<std::string, int>> items;
};

// Patterns whose every block is a normal one, except where a test writes its own codes.
LibraryPatternProperty PatternOf(int id, std::int64_t code)
{
    LibraryPatternProperty pattern;
    pattern.ID = id;
    for (int line = 0; line < LibraryPatternProperty::LineCount; ++line)
        pattern.Codes(line).fill(code);
    return pattern;
}

// The shipped tables, a new player on a recording network, and a sequencer on a list of 20 plain
// patterns whose pattern 0 a test may shape; the screen's transforms are one object per block.
class LibraryPatternSequencerTest : public battle_test::BattleAssetsFixture
{
protected:
    // The tables are loaded once for the suite; player, network and patterns are made anew for
    // each test.
    static void SetUpTestSuite()
    {
        tables = std::make_unique<battle_test::ShippedTables>(TableRegistry::Game());
    }
    static void TearDownTestSuite() { tables.reset(); }

    LibraryPatternSequencerTest()
    {
        // Seeds the shared generator. Started seeds the sequencer's own one separately, so both
        // sources of chance are fixed.
        engine::Random::Shared().Seed(124);
        RuntimePreference::Reset();
        PlayerContext context;
        context.Clock = &clock();
        // The player gets the address of a fixture member. The destructor resets the player while
        // that member still exists.
        context.Network = &network;
        Player::Reset(std::move(context));
        Player::Initialize();
        // Each id equals its place in the list. Twenty patterns are enough to tell the low floors,
        // which draw from ids 0 to 15, from the higher ones, which also reach 16 to 19.
        for (int id = 0; id < 20; ++id)
            patterns.push_back(PatternOf(id, static_cast<std::int64_t>(Code::NormalOne)));
        for (int block = 0; block < LibraryPatternProperty::BlockCount; ++block)
        {
            engine::GameObject& object = engine::GameObject::Create("Block" + std::to_string(block));
            object.transform().SetPosition({static_cast<float>(block), 2.0f, 0.0f});
            // The place in this list is line * 8 + position, the number the sequencer passes to
            // the transform lookup: block (0, 2) is entry 2.
            blocks.push_back(&object.transform());
        }
    }
    ~LibraryPatternSequencerTest() override
    {
        Player::Reset();
        RuntimePreference::Reset();
    }

    // A sequencer on the list, restored from a save that plays pattern 0 with these HPs by line.
    std::unique_ptr<LibraryPatternSequencer> Restored(const std::vector<LibraryPatternProperty::Line>& hp)
    {
        SnapshotData& data = Player::Data();
        // Id and HPs must be in the save before Started runs, because Initialize decides there
        // whether to restore a board or draw a new one. An HP of 0 marks a block as already
        // broken.
        data.SetCurrentLibraryPatternID(0);
        data.SetLibraryFirstLineHPStates(hp[0]);
        data.SetLibrarySecondLineHPStates(hp[1]);
        data.SetLibraryThirdLineHPStates(hp[2]);
        data.SetLibraryFourthLineHPStates(hp[3]);
        data.SetLibraryFifthLineHPStates(hp[4]);
        return Started();
    }
    std::unique_ptr<LibraryPatternSequencer> Started()
    {
        // Seed, screen and handlers are set before Initialize, so a board drawn during it already
        // uses the seed and reaches the handlers. The handlers capture this fixture, so the
        // sequencer must not be used after it.
        auto sequencer = std::make_unique<LibraryPatternSequencer>(patterns);
        sequencer->Random().Seed(7);
        sequencer->SetFieldUI(&ui);
        sequencer->OnTransferedIndexToTransformEvent = [this](int block)
        { return blocks[static_cast<std::size_t>(block)]; };
        sequencer->OnBlockTouchedEvent +=
            [this](int line, int position) { touched.emplace_back(line, position); };
        sequencer->OnBlockBrokenUIEvent += [this] { ++brokenRedraws; };
        sequencer->OnReInitializePatternUIEvent += [this] { ++newPatterns; };
        sequencer->Initialize();
        return sequencer;
    }
    // One line of eight blocks with the same HP. Five of these in a vector make a whole board for
    // Restored.
    static LibraryPatternProperty::Line Full(std::int64_t hp) { return {hp, hp, hp, hp, hp, hp, hp, hp}; }
    static std::vector<LibraryPatternProperty::Line> AllBroken() { return std::vector(5, Full(0)); }
    SnapshotData& Data() { return Player::Data(); }

    static inline std::unique_ptr<battle_test::ShippedTables> tables;
    RecordingNetwork network;
    RecordingLibraryUI ui;
    std::vector<LibraryPatternProperty> patterns;
    std::vector<engine::Transform*> blocks;
    std::vector<std::pair<int, int>> touched;
    int brokenRedraws = 0;
    int newPatterns = 0;
};

TEST_F(LibraryPatternSequencerTest, TheShippedPatternFileLoadsAndAFirstBoardIsDrawnFromTheFirstSixteen)
{
    std::string error;
    // Built without Started, so Initialize is also shown to work with no screen and no handlers
    // attached.
    std::unique_ptr<LibraryPatternSequencer> sequencer = LibraryPatternSequencer::Load(error);
    ASSERT_NE(sequencer, nullptr) << error;
    ASSERT_GE(sequencer->LibraryPatterns().size(), 16u);

    sequencer->Initialize();
    const LibraryPatternProperty& pattern = sequencer->GetCurrentPattern();
    EXPECT_LT(pattern.ID, 16);
    // A fresh board has 5 lines of 8 blocks, all alive.
    EXPECT_EQ(pattern.CurrentAliveBlocksCount, 40);
    EXPECT_EQ(Data().CurrentLibraryPatternID(), pattern.ID);
    EXPECT_EQ(Data().CurrentLibraryFloor(), 1) << "the first board is no new floor";
    // The save holds the starting HPs at once: 3 for advanced books, 2 for middle ones, else 1.
    const auto& third = Data().LibraryThirdLineHPStates();
    for (int p = 0; p < 8; ++p)
    {
        const std::int64_t code = pattern.ThirdLine[static_cast<std::size_t>(p)];
        const std::int64_t expected = code == 6 ? 3 : code == 5 ? 2 : 1;
        EXPECT_EQ(third[static_cast<std::size_t>(p)], expected) << "position " << p;
        // BlockHPDatas runs through the board line by line, so the third line begins at 2 * 8 =
        // 16.
        EXPECT_EQ(pattern.BlockHPDatas[static_cast<std::size_t>(16 + p)], expected);
    }
    // Drawing the first board asks for one commit, with a wait of 1.5.
    EXPECT_EQ(network.commits, std::vector<float>{1.5f});
}

TEST_F(LibraryPatternSequencerTest, BadPatternFilesAreRefusedNamingTheEntryAndMember)
{
    // Builds the smallest document that is accepted: 16 patterns, ids in order, eight known codes
    // in each line. Each case below spoils one thing in a fresh copy, so its error can come from
    // nothing else.
    const auto valid = []
    {
        nlohmann::json list = nlohmann::json::array();
        for (int id = 0; id < 16; ++id)
        {
            nlohmann::json entry = {{"ID", id}};
            for (const char* line : {"FirstLine", "SecondLine", "ThirdLine", "FourthLine", "FifthLine"})
                entry[line] = std::vector<int>(8, 1);
            list.push_back(entry);
        }
        return nlohmann::json{{"LibraryPatterns", list}};
    };
    struct Case
    {
        const char* what;
        void (*spoil)(nlohmann::json&);
        // A part of the expected message. It names the entry, and where it applies the line and
        // position, so that a broken data file can be found and mended from the error alone.
        const char* message;
    };
    const Case cases[] = {
        {"too few", [](nlohmann::json& d) { d["LibraryPatterns"].erase(15); }, "15 patterns"},
        {"id out of place", [](nlohmann::json& d) { d["LibraryPatterns"][3]["ID"] = 4; },
         "library pattern 3"},
        {"unknown code", [](nlohmann::json& d) { d["LibraryPatterns"][2]["FifthLine"][7] = 12; },
         "\"FifthLine\"[7]"},
        {"short line", [](nlohmann::json& d) { d["LibraryPatterns"][5]["SecondLine"].erase(0); },
         "pattern 5: \"SecondLine\""},
        {"no list", [](nlohmann::json& d) { d.erase("LibraryPatterns"); }, "no \"LibraryPatterns\""},
    };
    // The unspoiled document must pass first; otherwise the refusals below would prove nothing.
    EXPECT_NE(LibraryPatternSequencer::FromJson(valid()), nullptr);
    for (const Case& c : cases)
    {
        nlohmann::json document = valid();
        c.spoil(document);
        try
        {
            LibraryPatternSequencer::FromJson(document);
            // Reached only if loading did not throw, which means that the spoiled document was
            // accepted.
            ADD_FAILURE() << c.what << ": accepted";
        }
        catch (const LibraryPatternError& e)
        {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
        }
    }
}

TEST_F(LibraryPatternSequencerTest, AnAdvancedBookTakesThreeVoidnessHitsAndPaysWithTheThird)
{
    patterns[0].FirstLine[2] = static_cast<std::int64_t>(Code::AdvancedClassBook);
    // A research bonus of 15 percent raises the book's 300 points to 345.
    Player::SnapshotDataProperty().Research().ResearchStatusCache[eStatusType::ResearchPoint] = 15.0f;
    // The third number is the book's HP. Each touch with the voidness takes one off, so it breaks
    // with the third.
    auto sequencer = Restored({{1, 1, 3, 1, 1, 1, 1, 1}, Full(1), Full(1), Full(1), Full(1)});
    const std::int64_t tools = Data().VoidnessCount();
    const std::int64_t points = Data().ResearchPoint();

    for (int hit = 1; hit <= 3; ++hit)
    {
        sequencer->OnBlockTouched(0, 2);
        // The first two hits leave the points alone; the whole reward comes with the breaking hit.
        EXPECT_EQ(Data().ResearchPoint(), hit < 3 ? points : points + 345) << "after hit " << hit;
    }
    EXPECT_EQ(Data().VoidnessCount(), tools - 3);
    EXPECT_EQ(sequencer->GetCurrentPattern().CurrentAliveBlocksCount, 39);
    EXPECT_EQ(sequencer->GetCurrentPattern().FirstLine[2], LibraryPatternProperty::BrokenCode);
    // Every hit raises the touched event, also those that do not break the block, while the redraw
    // for a broken block comes once.
    EXPECT_EQ(touched, (std::vector<std::pair<int, int>>{{0, 2}, {0, 2}, {0, 2}}));
    EXPECT_EQ(brokenRedraws, 1);
    EXPECT_EQ(EffectManager::Instance().LiveCount(), 3u) << "one hit effect per touch";
    ASSERT_EQ(ui.pickups.size(), 1u);
    EXPECT_EQ(ui.pickups[0].from, blocks[2]);
    EXPECT_EQ(ui.pickups[0].asset, eAssetType::ResearchingPoint);
    EXPECT_EQ(ui.pickups[0].amount, 345);
}

TEST_F(LibraryPatternSequencerTest, VoidnessTouchesWithoutToolsOrOnBrokenBlocksChangeNothing)
{
    // The first block is saved as broken, which leaves 39 alive from the start.
    auto sequencer = Restored({{0, 1, 1, 1, 1, 1, 1, 1}, Full(1), Full(1), Full(1), Full(1)});
    const std::int64_t tools = Data().VoidnessCount();
    int popUps = 0;
    sequencer->CheckPopUpEvent += [&popUps] { ++popUps; };

    sequencer->OnBlockTouched(0, 0);
    EXPECT_EQ(Data().VoidnessCount(), tools) << "a broken block costs no tool";
    EXPECT_EQ(sequencer->GetCurrentPattern().CurrentAliveBlocksCount, 39);

    Data().SetVoidnessCount(0);
    sequencer->OnBlockTouched(0, 1);
    EXPECT_EQ(ui.lacks, std::vector<eAssetType>{eAssetType::Voidness});
    // Without a tool the block keeps its HP, and the screen is told which asset is lacking.
    EXPECT_EQ(sequencer->GetCurrentPattern().BlockHPDatas[1], 1);
    EXPECT_EQ(Data().VoidnessCount(), 0);
    // Neither touch reached a block, so no touched event was raised, though both asked about the
    // popup.
    EXPECT_TRUE(touched.empty());
    EXPECT_EQ(popUps, 2) << "every touch asks the screen about its popup";
}

TEST_F(LibraryPatternSequencerTest, EachKindOfBlockPaysItsReward)
{
    patterns[0].FirstLine = {
        static_cast<std::int64_t>(Code::Magazine),        static_cast<std::int64_t>(Code::GrandMagicBook),
        static_cast<std::int64_t>(Code::VerticalBomb),    static_cast<std::int64_t>(Code::HorizontalBomb),
        static_cast<std::int64_t>(Code::Empty),           static_cast<std::int64_t>(Code::BeginnerClassBook),
        static_cast<std::int64_t>(Code::MiddleClassBook), static_cast<std::int64_t>(Code::Empty)};
    auto sequencer = Restored({{1, 1, 1, 1, 1, 1, 1, 1}, Full(1), Full(1), Full(1), Full(1)});
    struct Case
    {
        int position;
        // Points to the getter of the counter that the block should raise, so one loop can check
        // several kinds of reward.
        std::int64_t (SnapshotData::*counter)() const;
        std::int64_t gain;
    };
    const Case cases[] = {
        {0, &SnapshotData::Gem, 50},
        {1, &SnapshotData::LibraryManaStoneCount, 1},
        {2, &SnapshotData::VerticalBombCount, 1},
        {3, &SnapshotData::HorizontalBombCount, 1},
        {4, &SnapshotData::Gem, 0},
        {5, &SnapshotData::ResearchPoint, 50},
        {6, &SnapshotData::ResearchPoint, 100},
    };
    for (const Case& c : cases)
    {
        const std::int64_t before = (Data().*c.counter)();
        sequencer->OnBlockTouched(0, c.position);
        // The book's HP is saved as 1, so the first touch breaks it. The second finds it broken
        // and must add nothing to the 100 points.
        if (c.position == 6)
            sequencer->OnBlockTouched(0, c.position);
        EXPECT_EQ((Data().*c.counter)(), before + c.gain) << "position " << c.position;
    }
    // Seven blocks were broken and one was empty, which leaves six pickups.
    EXPECT_EQ(ui.pickups.size(), 6u) << "every reward but the empty block's flies from its block";
}

TEST_F(LibraryPatternSequencerTest, ADiaryPaysOneOfItsSixRewards)
{
    for (int line = 0; line < 5; ++line)
        patterns[0].Codes(line).fill(static_cast<std::int64_t>(Code::Diary));
    auto sequencer = Restored(std::vector(5, Full(1)));
    const std::int64_t points = Data().ResearchPoint();
    const std::int64_t tools = Data().VoidnessCount();
    for (int block = 0; block < 39; ++block)
        sequencer->OnBlockTouched(block / 8, block % 8);

    // Every one of the six comes up in 39 draws with this seed: research points of the three books,
    // one and three tools, and an uncommon item.
    std::set<std::int64_t> researchGains;
    for (const auto& pickup : ui.pickups)
        if (pickup.asset == eAssetType::ResearchingPoint)
            researchGains.insert(pickup.amount);
    // No research bonus is set here, so the amounts are the plain values of the three books.
    EXPECT_EQ(researchGains, (std::set<std::int64_t>{50, 100, 300}));
    std::set<int> toolGains;
    std::int64_t toolsGained = 0;
    for (const auto& pickup : ui.pickups)
        if (pickup.asset == eAssetType::Voidness)
        {
            toolGains.insert(pickup.amount);
            toolsGained += pickup.amount;
        }
    EXPECT_EQ(toolGains, (std::set<int>{1, 3}));
    EXPECT_FALSE(ui.items.empty());
    // Each diary gives exactly one reward, either a pickup or an item, so the two lists together
    // match the number of touches.
    EXPECT_EQ(ui.pickups.size() + ui.items.size(), 39u);
    // Each touch spends one tool and some diaries pay tools back, so both sides enter the sum.
    EXPECT_EQ(Data().VoidnessCount(), tools - 39 + toolsGained);
    EXPECT_GT(Data().ResearchPoint(), points);
}

TEST_F(LibraryPatternSequencerTest, AHorizontalBombThatFinishesTheBoardStopsOnTheNewOne)
{
    // Only (2, 1) and (2, 4) are left; the second break completes the board mid-line.
    std::vector<LibraryPatternProperty::Line> hp = AllBroken();
    // The block at position 1 has 3 HP, yet the bomb breaks it in a single hit.
    hp[2] = {0, 3, 0, 0, 1, 0, 0, 0};
    patterns[0].ThirdLine[1] = static_cast<std::int64_t>(Code::AdvancedClassBook);
    auto sequencer = Restored(hp);
    sequencer->SetCurrentDestroyType(eLibraryDestroyType::HorizontalBomb);
    const std::int64_t bombs = Data().HorizontalBombCount();
    const std::int64_t floor = Data().CurrentLibraryFloor();

    // The block touched is itself broken already. A horizontal bomb needs only the line, so it
    // goes off all the same.
    sequencer->OnBlockTouched(2, 6);

    EXPECT_EQ(Data().HorizontalBombCount(), bombs - 1);
    // The bomb works from left to right and hits only living blocks. Breaking (2, 4) finishes the
    // board, and the bomb must stop there, or positions 5 to 7 of the new board would be broken as
    // well.
    EXPECT_EQ(touched, (std::vector<std::pair<int, int>>{{2, 1}, {2, 4}}));
    EXPECT_EQ(newPatterns, 1);
    EXPECT_EQ(brokenRedraws, 0) << "the completing break redraws through the new pattern";
    EXPECT_EQ(Data().CurrentLibraryFloor(), floor + 1);
    EXPECT_EQ(Data().CurrentLibraryStage(), 1);
    const LibraryPatternProperty& next = sequencer->GetCurrentPattern();
    // The new board differs from the one just finished, so it is one of the patterns made only of
    // normal blocks.
    EXPECT_NE(next.ID, 0);
    EXPECT_EQ(next.CurrentAliveBlocksCount, 40) << "positions after the completing one are not visited";
    EXPECT_EQ(Data().CurrentLibraryPatternID(), next.ID);
    // The new board's HPs are written to the save at once; each normal block starts with 1.
    EXPECT_EQ(Data().LibraryThirdLineHPStates(), Full(1));
}

TEST_F(LibraryPatternSequencerTest, BombsBreakEveryLivingBlockOfTheirLineOrColumnWithOneRedraw)
{
    struct Case
    {
        eLibraryDestroyType tool;
        int line, position;
        std::vector<std::pair<int, int>> hits;
        int redraws;
    };
    // Two HP for each block show that a bomb breaks a block whatever HP it has left.
    std::vector<LibraryPatternProperty::Line> hp(5, Full(2));
    hp[1] = {2, 0, 2, 0, 2, 2, 2, 0};
    hp[4][3] = 0;
    const Case cases[] = {
        {eLibraryDestroyType::HorizontalBomb, 1, 0, {{1, 0}, {1, 2}, {1, 4}, {1, 5}, {1, 6}}, 1},
        {eLibraryDestroyType::VerticalBomb, 0, 3, {{0, 3}, {2, 3}, {3, 3}}, 1},
        // Nothing left in the column: the bomb is spent and breaks nothing.
        {eLibraryDestroyType::VerticalBomb, 2, 3, {}, 0},
    };
    auto sequencer = Restored(hp);
    for (const Case& c : cases)
    {
        touched.clear();
        brokenRedraws = 0;
        sequencer->SetCurrentDestroyType(c.tool);
        const std::int64_t vertical = Data().VerticalBombCount();
        const std::int64_t horizontal = Data().HorizontalBombCount();
        sequencer->OnBlockTouched(c.line, c.position);
        EXPECT_EQ(touched, c.hits);
        EXPECT_EQ(brokenRedraws, c.redraws);
        // The sum of both stocks falls by one even when the bomb hits nothing. The test counts on
        // a new player owning at least two vertical bombs and one horizontal.
        EXPECT_EQ(Data().VerticalBombCount() + Data().HorizontalBombCount(), vertical + horizontal - 1);
        for (const auto& [line, position] : c.hits)
            EXPECT_EQ(
                sequencer->GetCurrentPattern().BlockHPDatas[static_cast<std::size_t>(line * 8 + position)],
                0);
    }
    // Four blocks were saved as broken, the horizontal bomb broke five and the vertical one three,
    // which leaves 28.
    EXPECT_EQ(sequencer->GetCurrentPattern().CurrentAliveBlocksCount, 40 - 4 - 5 - 3);
}

TEST_F(LibraryPatternSequencerTest, ABombWithNoneLeftOnlySwitchesBackToTheVoidness)
{
    auto sequencer = Restored(std::vector(5, Full(1)));
    std::vector<eLibraryDestroyType> tools;
    sequencer->OnDestroyTypeChangedEvent += [&tools](eLibraryDestroyType type) { tools.push_back(type); };
    // Emptied before the bomb is chosen: choosing it is still allowed, and only the touch finds
    // that none is left.
    Data().SetVerticalBombCount(0);
    const std::int64_t voidness = Data().VoidnessCount();

    sequencer->SetCurrentDestroyType(eLibraryDestroyType::VerticalBomb);
    sequencer->OnBlockTouched(1, 1);

    // The first entry comes from the choice, the second from the touch. That touch is used up by
    // the switch: it breaks no block and costs no voidness.
    EXPECT_EQ(tools, (std::vector{eLibraryDestroyType::VerticalBomb, eLibraryDestroyType::Voidness}));
    EXPECT_EQ(sequencer->CurrentDestroyType(), eLibraryDestroyType::Voidness);
    EXPECT_EQ(sequencer->GetCurrentPattern().CurrentAliveBlocksCount, 40);
    EXPECT_EQ(Data().VoidnessCount(), voidness);
    EXPECT_TRUE(touched.empty());
}

TEST_F(LibraryPatternSequencerTest, FloorsBelowSevenDrawTheFirstSixteenAndNoPatternComesTwiceInARow)
{
    auto sequencer = Started();
    // The floor the draw is for: the next floor counts before the draw.
    struct Case
    {
        std::int64_t floor;
        int highestId;
    };
    for (const Case c : {Case{1, 15}, Case{6, 15}, Case{7, 19}})
    {
        std::set<int> drawn;
        for (int i = 0; i < 200; ++i)
        {
            // ReCreatePattern raises the floor by one before it draws, so the floor is set one
            // lower. It is set again for each draw, or 200 draws would climb 200 floors.
            Data().SetCurrentLibraryFloor(c.floor - 1);
            const int previous = sequencer->GetCurrentPattern().ID;
            sequencer->ReCreatePattern();
            const int id = sequencer->GetCurrentPattern().ID;
            EXPECT_NE(id, previous);
            drawn.insert(id);
        }
        // With 200 draws from at most 20 patterns both ends of the range are all but sure to come
        // up, and the fixed seed keeps the outcome the same in each run.
        EXPECT_EQ(*drawn.begin(), 0) << "floor " << c.floor;
        EXPECT_EQ(*drawn.rbegin(), c.highestId) << "floor " << c.floor;
    }
}

TEST_F(LibraryPatternSequencerTest, AWrittenBoardComesBackWithItsBrokenBlocksAndSkippingForfeitsTheRest)
{
    patterns[0].FirstLine[0] = static_cast<std::int64_t>(Code::MiddleClassBook);
    patterns[0].FirstLine[1] = static_cast<std::int64_t>(Code::Magazine);
    auto first = Restored({{2, 1, 1, 1, 1, 1, 1, 1}, Full(1), Full(1), Full(1), Full(1)});
    // Leaves the middle book with 1 of its 2 HP, while the next touch breaks the magazine. The
    // save then has to carry a damaged block and a broken one.
    first->OnBlockTouched(0, 0);
    first->OnBlockTouched(0, 1);
    // Drops the commits made so far, so that the one expected below belongs to WritePatternData.
    network.commits.clear();
    first->WritePatternData();
    EXPECT_EQ(network.commits, std::vector<float>{1.5f});
    EXPECT_EQ(Data().LibraryFirstLineHPStates(), (LibraryPatternProperty::Line{1, 0, 1, 1, 1, 1, 1, 1}));

    // A second sequencer gets the board back through the player's save, as it would after a
    // restart.
    auto second = Started();
    const LibraryPatternProperty& restored = second->GetCurrentPattern();
    EXPECT_EQ(restored.ID, 0);
    EXPECT_EQ(restored.CurrentAliveBlocksCount, 39);
    EXPECT_EQ(restored.BlockHPDatas[0], 1);
    // The save holds only HPs. An HP of 0 is turned back into the broken code here, which is why
    // the touch below pays no gems.
    EXPECT_EQ(restored.FirstLine[1], LibraryPatternProperty::BrokenCode);
    const std::int64_t gems = Data().Gem();
    second->OnBlockTouched(0, 1);
    EXPECT_EQ(Data().Gem(), gems) << "a block saved as broken pays nothing again";

    const std::int64_t points = Data().ResearchPoint();
    // Skipping draws a new board while the book still has 1 HP. Its reward is lost, not paid out
    // on leaving.
    second->ReCreatePattern();
    EXPECT_EQ(Data().ResearchPoint(), points) << "the book left on the skipped board pays nothing";
    EXPECT_EQ(second->GetCurrentPattern().CurrentAliveBlocksCount, 40);
}

TEST_F(LibraryPatternSequencerTest, ASavedPatternTheListLacksStartsANewBoard)
{
    // The list holds ids 0 to 19, so 57 matches none of them. A new board is drawn as for a new
    // player, and its id replaces 57 in the save.
    Data().SetCurrentLibraryPatternID(57);
    auto sequencer = Started();
    EXPECT_LT(sequencer->GetCurrentPattern().ID, 16);
    EXPECT_EQ(sequencer->GetCurrentPattern().CurrentAliveBlocksCount, 40);
    EXPECT_EQ(Data().CurrentLibraryPatternID(), sequencer->GetCurrentPattern().ID);
}

} // namespace
