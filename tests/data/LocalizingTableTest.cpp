/*
 * Loads LocalizingTable directly, without DataManager, and reads single cells by key and language.
 * Each language has its own column, and a value outside the five languages falls back to English.
 * An absent key gives a null pointer, whereas an absent language column fails the whole load.
 */
#include "data/LocalizingTable.h"

#include "DataTestSupport.h"
#include "data/loader/DataManager.h"

#include <gtest/gtest.h>

namespace
{

class LocalizingTableTest : public ::testing::Test
{
protected:
    LocalizingTableTest() : root_(data_test::Fixture("Healthy"))
    {
        // The name is set before Load because defects begin with it, as the missing column test
        // shows.
        table_.SetTableName("LocalizingTable");
        // The result is kept for a test to assert, since GoogleTest's ASSERT macros cannot be used
        // in a constructor.
        loaded_ = table_.Load();
    }

    std::string Text(int32_t key, eLanguage language) const
    {
        // Item gives null for an absent key; the marker turns that into a readable mismatch
        // instead of a crash.
        const std::string* text = table_.Item(key, language);
        return text ? *text : "<null>";
    }

    data_test::ResourceRoot root_;
    LocalizingTable table_;
    bool loaded_ = false;
};

TEST_F(LocalizingTableTest, EachLanguageReadsItsOwnColumn)
{
    ASSERT_TRUE(loaded_);
    EXPECT_EQ(Text(1, eLanguage::Korean), "안녕");
    EXPECT_EQ(Text(1, eLanguage::English), "Hello");
    EXPECT_EQ(Text(1, eLanguage::Japan), "こんにちは");
    EXPECT_EQ(Text(1, eLanguage::China1), "你好");
    EXPECT_EQ(Text(1, eLanguage::China2), "您好");
}

TEST_F(LocalizingTableTest, QuotedCommasAndWrittenLineBreaksShowAgain)
{
    EXPECT_EQ(Text(2, eLanguage::English), "one, two");
    EXPECT_EQ(Text(2, eLanguage::Korean), "하나, 둘");
    // The line break is written out in the cell and becomes a real newline on loading.
    EXPECT_EQ(Text(3, eLanguage::English), "first\nsecond");
    EXPECT_EQ(Text(3, eLanguage::Japan), "一\n二");
}

TEST_F(LocalizingTableTest, MissingKeyIsNull)
{
    EXPECT_EQ(table_.Item(999, eLanguage::English), nullptr);
}

TEST_F(LocalizingTableTest, LanguageOutsideTheFiveReadsAsEnglish)
{
    // None and End are named members outside the five; -7 and 42 are no members at all, so the
    // fallback cannot rely on listing the names.
    for (const eLanguage language :
         {eLanguage::None, eLanguage::End, static_cast<eLanguage>(-7), static_cast<eLanguage>(42)})
        EXPECT_EQ(Text(1, language), "Hello") << static_cast<int>(language);
}

TEST(LocalizingTable, MissingLanguageColumnFailsTheLoad)
{
    data_test::ResourceRoot root(data_test::Fixture("MissingColumn"));
    LocalizingTable table;
    table.SetTableName("LocalizingTable");
    EXPECT_FALSE(table.Load());
    // Stops here unless there is exactly one defect, because the next line indexes the first.
    ASSERT_EQ(table.GetDefects().size(), 1u);
    EXPECT_EQ(table.GetDefects()[0].ToString(), "LocalizingTable, line 1, column \"CN2\": missing column");
}

} // namespace
