/*
 * Parses raw table text held in memory, with no files involved, and checks the rows, cells and
 * defects that come out. Parsed runs the parser once in its constructor and offers the results as
 * plain strings. The cases fix the line ending rules, the rewriting of quoted cells, the accepted
 * row keys, and that a bad line costs only itself while the good rows stay.
 */
#include "data/loader/RawTable.h"

#include "data/loader/TableDefect.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

// Keeps the table together with the defects of its parse. Both members exist before the
// constructor body runs, so Parse can fill them directly.
struct Parsed
{
    RawTable table;
    std::vector<TableDefect> defects;

    explicit Parsed(std::string text) { table.Parse(std::move(text), "SampleTable", defects); }

    // Returns marker texts instead of failing, so that a missing row or column shows up in the
    // comparison and cannot be taken for an empty cell.
    std::string Cell(int32_t key, std::string_view column) const
    {
        const auto row = table.Find(key);
        if (!row)
            return "<no row>";
        const auto cell = row->FindCell(column);
        return cell ? std::string(*cell) : "<no column>";
    }
    std::string Defects() const
    {
        std::string out;
        for (const auto& d : defects)
            out += d.ToString() + "\n";
        return out;
    }
};

TEST(RawTable, ReadsCrLfRowsInFileOrder)
{
    Parsed p("Index,Name,Value\r\n5,five,50\r\n1,one,10\r\n3,three,30");
    ASSERT_TRUE(p.defects.empty()) << p.Defects();
    ASSERT_EQ(p.table.RowCount(), 3u);
    std::vector<int32_t> keys;
    for (const RawRow row : p.table)
        keys.push_back(row.Key());
    EXPECT_EQ(keys, (std::vector<int32_t>{5, 1, 3}));
    EXPECT_EQ(p.Cell(1, "Name"), "one");
    EXPECT_EQ(p.Cell(3, "Value"), "30");
    // The line feed of CR LF starts the next line; only the key parse skips it.
    EXPECT_EQ(p.table.Find(1)->Cell(0), "\n1");
    EXPECT_EQ(p.table.Find(3)->Line(), 4u);
}

TEST(RawTable, QuotedRunsLoseTheirQuotesAndWriteCommasAsMarkers)
{
    struct Case
    {
        const char* row;
        const char* text;
        const char* other;
    };
    // A comma inside quotes is written as P!0, so "a,b" becomes aP!0b and stays one cell. Quotes
    // without a comma just disappear, and a quote with no partner, as in x", is left as it is.
    const Case cases[] = {
        {"7,\"a,b\",x", "aP!0b", "x"},
        {"7,\"ab\",x", "ab", "x"},
        {"7,\"a,b\",\"a,b\"", "aP!0b", "aP!0b"},
        {"7,\"a,b,c\",\"\"", "aP!0bP!0c", ""},
        {"7,ab,x\"", "ab", "x\""},
        {"7,\"a,b\",x\"", "aP!0b", "x\""},
        {"7,say \"hi, you\" now,x", "say hiP!0 you now", "x"},
    };
    for (const auto& c : cases)
    {
        Parsed p(std::string("Index,Text,Other\r\n") + c.row);
        ASSERT_TRUE(p.defects.empty()) << c.row << "\n" << p.Defects();
        EXPECT_EQ(p.Cell(7, "Text"), c.text) << c.row;
        EXPECT_EQ(p.Cell(7, "Other"), c.other) << c.row;
    }
}

TEST(RawTable, QuotedRunIsReplacedWhereverItsTextOccurs)
{
    EXPECT_EQ(RawTable::RewriteQuotedRuns("1,\"a,b\",\"a,b\""), "1,aP!0b,aP!0b");
    // A quote followed by a line feed before the next quote starts no run there.
    EXPECT_EQ(RawTable::RewriteQuotedRuns("1,\"x\n,\"y,z\""), "1,\"x\n,yP!0z");
}

TEST(RawTable, ExtraCellsAreIgnored)
{
    // The row has four cells for two columns; b and c are dropped without a defect.
    Parsed p("Index,Name\r\n1,a,b,c");
    ASSERT_TRUE(p.defects.empty()) << p.Defects();
    EXPECT_EQ(p.Cell(1, "Name"), "a");
    EXPECT_EQ(p.table.GetColumns().size(), 2u);
}

TEST(RawTable, LoneLineFeedAfterTheLastRowStaysInItsLastCell)
{
    // Only a carriage return ends a line, so this line feed opens no empty line and becomes part
    // of the cell.
    Parsed p("Index,Name\r\n1,a\n");
    ASSERT_TRUE(p.defects.empty()) << p.Defects();
    EXPECT_EQ(p.Cell(1, "Name"), "a\n");
}

TEST(RawTable, ByteOrderMarkIsRemoved)
{
    // If the three mark bytes stayed, they would be part of the first column name and "Index"
    // would not be found. The last escape ends at the I, which is no hex digit; a name starting
    // with A to F would be swallowed by it.
    Parsed p("\xEF\xBB\xBFIndex,Name\r\n1,a");
    ASSERT_TRUE(p.defects.empty()) << p.Defects();
    EXPECT_TRUE(p.table.FindColumn("Index").has_value());
}

TEST(RawTable, KeyAllowsSignAndWhiteSpace)
{
    // The last key has two line feeds before it, the one of CR LF and an extra one, and both are
    // skipped as white space. 2147483647 is the largest key that fits.
    Parsed p("Index,Name\r\n -3 ,a\r\n+4,b\r\n\n2147483647,c");
    ASSERT_TRUE(p.defects.empty()) << p.Defects();
    EXPECT_EQ(p.Cell(-3, "Name"), "a");
    EXPECT_EQ(p.Cell(4, "Name"), "b");
    EXPECT_EQ(p.Cell(2147483647, "Name"), "c");
}

TEST(RawTable, HeaderOnlyTableHasNoRows)
{
    Parsed p("Index,Name");
    EXPECT_TRUE(p.defects.empty()) << p.Defects();
    EXPECT_EQ(p.table.RowCount(), 0u);
}

TEST(RawTable, EachDefectIsReportedWithItsPlaceAndTheGoodRowsStay)
{
    struct Case
    {
        const char* text;
        const char* defect;
    };
    const Case cases[] = {
        {"Index,Name\r\n1,a\r\n",
         "SampleTable, line 3: empty line after the last row (the file must not end with a line "
         "break)\n"},
        {"Index,Name\r\n1,a\r\n\r\n2,b", "SampleTable, line 3: empty line\n"},
        {"Index,Name\r\n1,a\r\n1,b", "SampleTable, row 1 (line 3): repeated row key (first on line 2)\n"},
        {"Index,Name,Value\r\n1,a,1\r\n2,b",
         "SampleTable, row 2 (line 3): 2 cells, but the header has 3 columns\n"},
        {"Index,Name\r\n1,a\r\nabc,b",
         "SampleTable, line 3, column \"Index\": row key \"abc\" is not a 32-bit integer\n"},
        {"Index,Name\r\n1,a\r\n2147483648,b",
         "SampleTable, line 3, column \"Index\": row key \"2147483648\" is not a 32-bit integer\n"},
        {"Index,Name,Name\r\n1,a,b", "SampleTable, line 1, column \"Name\": repeated column name\n"},
        {"Index,Name\n1,a\n2,b",
         "SampleTable, line 1: the header holds a line feed; table lines must end with a carriage return\n"},
    };
    for (const auto& c : cases)
    {
        Parsed p(c.text);
        EXPECT_EQ(p.Defects(), c.defect) << c.text;
    }
    Parsed several("Index,Name\r\n1,a\r\n1,b\r\nx,c\r\n2,d\r\n");
    EXPECT_EQ(several.defects.size(), 3u) << several.Defects();
    EXPECT_EQ(several.table.RowCount(), 2u);
    EXPECT_EQ(several.Cell(1, "Name"), "a");
    EXPECT_EQ(several.Cell(2, "Name"), "d");
}

} // namespace
