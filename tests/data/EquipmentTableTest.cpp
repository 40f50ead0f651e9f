/*
 * Checks that EquipmentTable groups items by grade, draws only within the requested grade, and
 * rejects rows whose index, kind or grade is out of range. The grade lists feed the draws, so the
 * first test checks the lists before it draws from them.
 */
#include "data/EquipmentTable.h"

#include "TableFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <set>

namespace
{

using ::testing::HasSubstr;

constexpr std::string_view Header =
    "Index,NameKey,Type,Grade,EffectEquip,EffectOwn,IconPath,EffectOwnKey,EffectEquipKey";

TEST(EquipmentTable, GradesListTheirItemsAndDrawsStayInTheGrade)
{
    data_test::TableFolder folder;
    folder.Table("EquipmentTable",
                 {Header, "1,10,1,0,x,x,Icons/1.png,20,21", "2,10,1,3,x,x,Icons/2.png,20,21",
                  "101,10,2,0,x,x,Icons/101.png,22,23", "200,10,2,3,x,x,Icons/200.png,22,23"});
    auto table = folder.Load<EquipmentTable>();
    ASSERT_TRUE(table->GetDefects().empty()) << data_test::DefectText(*table);
    // A grade list spans both kinds of equipment: 1 has type 1 and 101 has type 2.
    EXPECT_EQ(table->GradeIndexes(eGradeType::Common), (std::vector<int64_t>{1, 101}));
    EXPECT_EQ(table->GradeIndexes(eGradeType::Epic), (std::vector<int64_t>{2, 200}));
    EXPECT_TRUE(table->GradeIndexes(eGradeType::Rare).empty());
    ASSERT_EQ(table->KeyArray().size(), 4u);
    // KeyArray pairs each row key with its decimal text, in row order.
    EXPECT_EQ(table->KeyArray()[2], (std::pair<int64_t, std::string>{101, "101"}));

    engine::Random random(3);
    std::set<int64_t> drawn;
    // With a fixed seed the run is repeatable, and 200 draws between two items leave ample room
    // for both to appear.
    for (int i = 0; i < 200; ++i)
        drawn.insert(table->DrawIndex(eGradeType::Epic, random));
    EXPECT_EQ(drawn, (std::set<int64_t>{2, 200}));
    // A grade without items gives an empty list, but drawing from it throws because there is no
    // index to return.
    EXPECT_THROW(table->DrawIndex(eGradeType::Rare), std::out_of_range);
}

TEST(EquipmentTable, IndexesAndKindsOutsideTheGameFailTheirRow)
{
    data_test::TableFolder folder;
    // Indexes 0 and 201 sit just outside the limits 1 and 200, and grades 7 and -1 just outside 0
    // to 6.
    folder.Table("EquipmentTable", {Header, "0,10,1,0,x,x,Icons/0.png,20,21",
                                    "201,10,2,0,x,x,Icons/201.png,20,21", "5,10,3,0,x,x,Icons/5.png,20,21",
                                    "6,10,1,7,x,x,Icons/6.png,20,21", "7,10,1,-1,x,x,Icons/7.png,20,21"});
    const auto table = folder.Load<EquipmentTable>();
    const std::string defects = data_test::DefectText(*table);
    EXPECT_THAT(defects, HasSubstr("row 0 (line 2), column \"Index\": item index 0 is outside 1 to 200"));
    EXPECT_THAT(defects, HasSubstr("row 201 (line 3), column \"Index\": item index 201 is outside 1 to 200"));
    EXPECT_THAT(defects, HasSubstr("row 5 (line 4), column \"Type\": 3 is no kind of equipment"));
    EXPECT_THAT(defects, HasSubstr("row 6 (line 5), column \"Grade\": 7 is no grade (0 to 6)"));
    EXPECT_THAT(defects, HasSubstr("row 7 (line 6), column \"Grade\": -1 is no grade (0 to 6)"));
    // Rejected rows must not leave their keys behind, and here all five are rejected.
    EXPECT_TRUE(table->KeyArray().empty());
}

} // namespace
