/*
 * Checks how item collections are read, grouped by kind, and listed by the stat they raise once
 * the player owns them. The fixture writes five rows and loads them into the shared DataManager,
 * and a fake save supplies the owned collections. Refreshing the table turns save entries into
 * per-stat lists, so it has to come after both the load and the save entries.
 */
#include "data/CollectionTable.h"

#include "DatabaseFolder.h"

#include <gtest/gtest.h>

namespace
{

constexpr std::string_view Header =
    "Index,Name,NameKey,InfoKey,Method,Type,TypeIndex,StatusMasterTarget,Value";

class CollectionTableTest : public testing::Test
{
protected:
    CollectionTable& Load()
    {
        folder.Write("CollectionTable",
                     {Header, "1,Blades,1,2,add,Equipment,1|2|3,AttackDamage,x*10",
                      "2,Mail,1,2,Add,Equipment,101,HP,x", "3,Storm,1,2,percent,Skill,4|7,SkillDamage,x*0.5",
                      "4,Fire,1,2,add,Skill,2,HP,x", "5,Flock,1,2,,Partner,1|2|4,PartnerDamageRate,x"});
        const DataLoadReport report = folder.Load(data_test::DatabaseFolder::Registry<CollectionTable>());
        // EXPECT is used because ASSERT can only return from a function without a result, and this
        // one returns a reference.
        EXPECT_TRUE(report.Ok()) << report.DefectText();
        return DataManager::Get<CollectionTable>();
    }

    data_test::DatabaseFolder folder;
    data_test::FakeProgressSave save;
};

// The comparison is case-sensitive: "Add" in row 2 and the empty cell in row 5 both count as not
// flat. The formula x*10 at level 3 gives 30.
TEST_F(CollectionTableTest, OnlyTheExactTextAddMakesAFlatBonus)
{
    const CollectionTable& table = Load();
    EXPECT_TRUE(table.Item(1)->IsAddMethod);
    EXPECT_FALSE(table.Item(2)->IsAddMethod);
    EXPECT_FALSE(table.Item(5)->IsAddMethod);
    EXPECT_EQ(table.Item(1)->TypeIndexes, (std::vector<std::int64_t>{1, 2, 3}));
    EXPECT_FLOAT_EQ(table.Item(1)->GetCoefficient(3), 30.0f);
    EXPECT_EQ(table.Item(std::string_view("3")), table.Item(3));
    EXPECT_EQ(table.Item(3)->IndexToString, "3");
}

TEST_F(CollectionTableTest, EachKindKeepsItsCollectionsInTableOrder)
{
    const CollectionTable& table = Load();
    const auto* skills = table.Item(eEncyclopedia_CollectionType::Skill);
    ASSERT_NE(skills, nullptr);
    ASSERT_EQ(skills->size(), 2u);
    EXPECT_EQ((*skills)[0]->Index, 3);
    EXPECT_EQ((*skills)[1]->Index, 4);
    EXPECT_EQ(table.Item(eEncyclopedia_CollectionType::Partner)->size(), 1u);
    EXPECT_EQ(table.Item(eEncyclopedia_CollectionType::End), nullptr);
}

TEST_F(CollectionTableTest, OwnedCollectionsAreListedOncePerStat)
{
    CollectionTable& table = Load();
    // Row 2 is added twice by hand and named once more by the save below, yet it must appear only
    // once under HP.
    table.AddDataToOwnedList(*table.Item(2));
    table.AddDataToOwnedList(*table.Item(2));
    data_test::WarningLog log;
    save.collections.insert_or_assign("4", 2);
    // The table has no row 40, so this entry must give one warning and not stop the refresh from
    // listing row 4.
    save.collections.insert_or_assign("40", 2);
    save.collections.insert_or_assign("2", 5);
    table.RefreshDataState();
    const auto* hp = table.GetOwnedDatas(eStatusType::HP);
    ASSERT_NE(hp, nullptr);
    ASSERT_EQ(hp->size(), 2u);
    EXPECT_EQ((*hp)[0]->Index, 2);
    EXPECT_EQ((*hp)[1]->Index, 4);
    EXPECT_EQ(table.GetOwnedDatas(eStatusType::AttackDamage), nullptr);
    EXPECT_EQ(log.warnings, (std::vector<std::string>{"the save holds collection \"40\", which is not in the "
                                                      "collection table; it is skipped"}));
}

// Rows 1 and 3 are Equipment with a Skill row between them, so that kind is not one block. In row
// 4 the trailing separator of "1|" makes an empty second item. The comparison is exact and
// ordered: the cell defect of row 4 stands before the block defect of row 3.
TEST(CollectionTable, AKindWhoseRowsAreSplitFailsTheLoad)
{
    data_test::DatabaseFolder folder;
    folder.Write("CollectionTable", {Header, "1,a,1,2,add,Equipment,1,HP,x", "2,b,1,2,add,Skill,1,HP,x",
                                     "3,c,1,2,add,Equipment,2,HP,x", "4,d,1,2,add,Partner,1|,HP,x"});
    EXPECT_EQ(
        data_test::Defects(folder.Load(data_test::DatabaseFolder::Registry<CollectionTable>())),
        (std::vector<std::string>{
            "CollectionTable, row 4 (line 5), column \"TypeIndex\": list item \"\" is not a 64-bit integer",
            "CollectionTable, row 3 (line 4), column \"Type\": the collections of kind 1 must form one "
            "block"}));
}

} // namespace
