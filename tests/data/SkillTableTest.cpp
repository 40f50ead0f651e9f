/*
 * Builds skill tables from literal rows and checks both sides of loading: what good rows can be
 * asked for, and which defect a bad row leaves. The first test looks rows up by index and by
 * grade, then evaluates their formulas at chosen levels. The second gives each row one bad cell,
 * so every expected message can be tied to its row.
 */
#include "data/SkillTable.h"

#include "TableFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{

using ::testing::HasSubstr;

// The cells of each row in both tests follow this column order.
constexpr std::string_view Header =
    "Index,ClassAssembly,Grade,NameKey,ExplanationKey,EffectOwnKey,DurationTime,CoolTime,"
    "EffectKey,Coefficient,IntCoeffcient,EffectOwn,IconPath,DisableIconPath";

TEST(SkillTable, OneObjectPerRowAndTheIndexesOfEachGrade)
{
    data_test::TableFolder folder;
    folder.Table("SkillTable",
                 {Header, "1,Hail,0,1,2,3,3,12,201,60 + x * 6,3,0.5 + x,Icons/1.png,Icons/1_G.png",
                  "14,WitchCurse,3,1,2,3,3,17,214,90,3 + x * 0.5,1,Icons/14.png,Icons/14_G.png",
                  "21,HeavensRage,3,1,2,3,4,26,221,160,5,3.5,Icons/21.png,Icons/21_G.png"});
    auto table = folder.Load<SkillTable>();
    ASSERT_TRUE(table->GetDefects().empty()) << data_test::DefectText(*table);

    ASSERT_NE(table->Item(14), nullptr);
    EXPECT_EQ(table->Item(14)->ClassName(), "WitchCurse");
    EXPECT_EQ(table->Item(14)->GetIndexKey(), "14");
    EXPECT_EQ(table->GetAssemlbyClass(21), "HeavensRage");
    // An index without a row gives an empty class name here and a null pointer from Item below;
    // neither throws.
    EXPECT_EQ(table->GetAssemlbyClass(2), "");
    // Item takes an index or a grade, and the explicit type selects the lookup by index.
    EXPECT_EQ(table->Item(int64_t{2}), nullptr);

    auto epic = table->Item(eGradeType::Epic);
    ASSERT_TRUE(epic.has_value());
    // Rows 14 and 21 carry grade 3, and their indexes come in row order.
    EXPECT_EQ(*epic, (std::vector<int64_t>{14, 21}));
    epic->push_back(99);
    EXPECT_EQ(table->Item(eGradeType::Epic)->size(), 2u) << "the list handed out is a copy";
    // A grade without rows gives no list at all, not an empty one, and drawing from it throws.
    EXPECT_FALSE(table->Item(eGradeType::Rare).has_value());
    EXPECT_EQ(table->KeyArray()[1], (std::pair<int64_t, std::string>{14, "14"}));
    EXPECT_THROW(table->DrawIndex(eGradeType::Rare), std::out_of_range);

    const Data::SkillData& curse = *table->GetSkillData(14);
    EXPECT_EQ(curse.GetIntCoefficient(3), 4) << "3 + 1.5 rounds to even";
    EXPECT_EQ(curse.GetIntCoefficient(5), 6) << "3 + 2.5 rounds to even";
    // 60 + 5 * 6 = 90.
    EXPECT_FLOAT_EQ(table->GetSkillData(1)->GetCoefficient(5), 90.0f);
    EXPECT_DOUBLE_EQ(table->GetSkillData(1)->GetEffectOwn(2), 2.5);
    EXPECT_EQ(curse.GreyIconPath, "Icons/14_G.png");
}

TEST(SkillTable, UnknownClassesAndIndexesOutsideTheSaveKeysFailTheirRow)
{
    data_test::TableFolder folder;
    folder.Table("SkillTable", {Header, "1,Hale,0,1,2,3,3,12,201,60,3,1,Icons/1.png,Icons/1_G.png",
                                "201,Hail,0,1,2,3,3,12,201,60,3,1,Icons/1.png,Icons/1_G.png",
                                "3,Hail,9,1,2,3,3,12,201,60,3,1,Icons/1.png,Icons/1_G.png",
                                "4,Hail,0,1,2,3,-3,12,201,60,3,1,Icons/1.png,Icons/1_G.png"});
    const auto table = folder.Load<SkillTable>();
    const std::string defects = data_test::DefectText(*table);
    EXPECT_THAT(defects,
                HasSubstr("row 1 (line 2), column \"ClassAssembly\": \"Hale\" is not a skill class"));
    EXPECT_THAT(defects, HasSubstr("row 201 (line 3), column \"Index\": item index 201 is outside 1 to 200"));
    EXPECT_THAT(defects, HasSubstr("row 3 (line 4), column \"Grade\": 9 is no grade"));
    EXPECT_THAT(defects, HasSubstr("row 4 (line 5), column \"DurationTime\": -3 s is negative"));
    // A single bad cell keeps its whole row out of the table.
    EXPECT_TRUE(table->GetSkillDic().empty());
}

} // namespace
