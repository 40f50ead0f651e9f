/*
 * Parses a two-row table from text and checks that a coefficient cell written with x counts as
 * depending on the level, while a plain number does not.
 */
#include "data/SkillConnectedData.h"

#include "TableFolder.h"
#include "data/loader/RawTable.h"
#include "data/loader/TableDefect.h"

#include <gtest/gtest.h>

namespace
{

// A row that carries a skill coefficient, the way relic and treasure rows do.
class CoefficientRow final : public Data::SkillConnectedData
{
public:
    CoefficientRow(int64_t index, const RawRow& row) : SkillConnectedData(index) { ReadCoefficient(row); }
};

TEST(SkillConnectedData, OnlyAFormulaInTheLevelDependsOnTheLevel)
{
    RawTable table;
    std::vector<TableDefect> defects;
    // GetRow counts data rows from zero and leaves out the header, so row 0 holds index 7.
    table.Parse("Index,Coefficient\r\n7,10 + x * 2\r\n24,15", "RelicTable", defects);
    ASSERT_TRUE(defects.empty());
    const CoefficientRow levelled(7, table.GetRow(0));
    const CoefficientRow constant(24, table.GetRow(1));
    EXPECT_TRUE(levelled.isRequiredCoefficient());
    // 10 + 3 * 2 = 16.
    EXPECT_FLOAT_EQ(levelled.GetCoefficient(3), 16.0f);
    EXPECT_FALSE(constant.isRequiredCoefficient());
    EXPECT_FLOAT_EQ(constant.GetCoefficient(1), 15.0f);
    EXPECT_EQ(constant.IndexToString, "24");
}

} // namespace
