/*
 * Looks up texts by key through the static LocalizingManager, which takes its rows from the tables
 * loaded into DataManager and its language from a callback. The fixture loads just LocalizingTable
 * from the Healthy fixture and installs a callback that reads its own field, so a test changes
 * language by assigning to it. Both pieces of static state are reset afterwards. The last two
 * tests run without the fixture to see the fallbacks.
 */
#include "data/LocalizingManager.h"

#include "DataTestSupport.h"
#include "data/loader/DataManager.h"
#include "data/LocalizingTable.h"

#include <gtest/gtest.h>

namespace
{

class LocalizingManagerTest : public ::testing::Test
{
protected:
    LocalizingManagerTest() : root_(data_test::Fixture("Healthy"))
    {
        TableRegistry registry;
        registry.Add<LocalizingTable>();
        DataManager::LoadTables(registry);
        // The callback reads language_ on each call, so a later assignment takes effect at once.
        LocalizingManager::SetLanguageSource([this] { return language_; });
    }
    ~LocalizingManagerTest() override
    {
        // The callback holds a pointer to this fixture, so it has to be removed before the fixture
        // is gone.
        LocalizingManager::SetLanguageSource({});
        DataManager::UnloadTables();
    }

    data_test::ResourceRoot root_;
    eLanguage language_ = eLanguage::English;
};

TEST_F(LocalizingManagerTest, TextOfAKeyInTheCurrentLanguage)
{
    EXPECT_EQ(LocalizingManager::GetLocalizing(1), "Hello");
    language_ = eLanguage::Korean;
    EXPECT_EQ(LocalizingManager::GetLocalizing(1), "안녕");
}

TEST_F(LocalizingManagerTest, MissingKeyReadsAsUnfoundTable)
{
    EXPECT_EQ(LocalizingManager::GetLocalizing(999), "Unfound table");
    EXPECT_EQ(LocalizingManager::GetLocalizing(999, 5, "x"), "Unfound table");
}

TEST_F(LocalizingManagerTest, LanguageOutsideTheFiveReadsAsEnglish)
{
    language_ = eLanguage::End;
    EXPECT_EQ(LocalizingManager::GetCurrentLanguage(), eLanguage::English);
    EXPECT_EQ(LocalizingManager::GetLocalizing(1), "Hello");
    language_ = eLanguage::None;
    EXPECT_EQ(LocalizingManager::GetLocalizing(1), "Hello");
}

TEST_F(LocalizingManagerTest, LongKeyIsNarrowedToItsLow32Bits)
{
    EXPECT_EQ(LocalizingManager::GetLocalizing(int64_t{1}), "Hello");
    // The high half is dropped: (5 << 32) | 2 reads key 2, and 0xFFFFFFFF00000003 below reads key
    // 3.
    EXPECT_EQ(LocalizingManager::GetLocalizing((int64_t{5} << 32) | 2), "one, two");
    EXPECT_EQ(LocalizingManager::GetLocalizing(static_cast<int64_t>(0xFFFFFFFF00000003ULL)), "first\nsecond");
}

TEST_F(LocalizingManagerTest, ParametersFillTheCompositeFormat)
{
    // The second parameter is padded to two digits, so 7 becomes 07.
    EXPECT_EQ(LocalizingManager::GetLocalizing(4, 12, 7), "Stage 12 - 07");
    // The {0} in the result is literal text that filling leaves alone.
    EXPECT_EQ(LocalizingManager::GetLocalizing(5, 1.5), "{0} 1.5");
    language_ = eLanguage::Korean;
    EXPECT_EQ(LocalizingManager::GetLocalizing(4, std::string("3"), int64_t{4}), "3단계 04");
}

TEST_F(LocalizingManagerTest, TextWithoutAFittingParameterIsLoggedAndShownUnfilled)
{
    // The text asks for parameter 1, but a single argument supplies only parameter 0. The caller
    // gets the raw text instead of an exception, and one error is logged.
    EXPECT_EQ(LocalizingManager::GetLocalizing(6, 1), "broken {1}");
    ASSERT_EQ(root_.errors.size(), 1u);
    EXPECT_NE(root_.errors[0].find("localisation key 6"), std::string::npos) << root_.errors[0];
}

TEST(LocalizingManager, WithoutTablesEveryKeyIsUnfound)
{
    // Clears whatever may be loaded, so the answer cannot come from a table.
    DataManager::UnloadTables();
    EXPECT_EQ(LocalizingManager::GetLocalizing(1), "Unfound table");
}

TEST(LocalizingManager, WithoutALanguageSourceTheLanguageIsEnglish)
{
    LocalizingManager::SetLanguageSource({});
    EXPECT_EQ(LocalizingManager::GetCurrentLanguage(), eLanguage::English);
}

} // namespace
