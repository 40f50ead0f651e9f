// The table reader, its typed cell getters and the formula cells on whatever bytes a table file holds.
#include "FuzzDriver.h"
#include "data/loader/DoubleFormulaCalculator.h"
#include "data/loader/FormulaError.h"
#include "data/loader/IntFormulaCalculator.h"
#include "data/loader/RawTable.h"
#include "data/loader/TableDefect.h"
#include "data/loader/TableError.h"

#include <string>
#include <vector>

namespace
{

// Accepts TableError as the normal answer to a bad cell and formats its defect, so that the
// message code runs on hostile text too. Other exceptions pass through and become findings.
template <typename Get>
void Try(Get&& get)
{
    try
    {
        (void)get();
    }
    catch (const TableError& e)
    {
        (void)e.GetDefect().ToString();
    }
}

// Only GetValue may throw FormulaError. The constructor stands outside the try block, so a formula
// that throws while being built is a finding.
template <typename Calculator>
void Evaluate(std::string_view cell)
{
    const Calculator formula{std::string(cell)};
    // Level 1 is asked for again at the end, after other levels have been evaluated on the same
    // object.
    for (const int64_t level : {1, 2, 7, 1})
    {
        try
        {
            (void)formula.GetValue(level);
        }
        catch (const FormulaError&)
        {
        }
    }
}

void ReadTable(std::string_view input)
{
    RawTable table;
    std::vector<TableDefect> defects;
    // Defects are collected in the list, and the rows the table holds afterwards are read whether
    // or not there were any.
    table.Parse(std::string(input), "FuzzTable", defects);
    for (const TableDefect& defect : defects)
        (void)defect.ToString();
    for (const RawRow row : table)
    {
        // Each cell goes through the getters of all types, whatever its column was meant to hold,
        // and then through both calculators.
        for (const std::string_view column : table.GetColumns())
        {
            Try([&] { return row.GetInt(column); });
            Try([&] { return row.GetInt(column, 1, 100); });
            Try([&] { return row.GetLong(column); });
            Try([&] { return row.GetFloat(column); });
            Try([&] { return row.GetDouble(column, 0.0, 1e12); });
            Try([&] { return row.GetBool(column); });
            Try([&] { return row.GetDate(column); });
            Try([&] { return row.GetIntList(column); });
            Try([&] { return row.GetLongList(column); });
            Try([&] { return row.GetFloatList(column); });
            // This read is not wrapped in Try, so raw text must be available without an exception
            // for every column of every row.
            const std::string_view cell = row.GetText(column);
            Evaluate<DoubleFormulaCalculator>(cell);
            Evaluate<IntFormulaCalculator>(cell);
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    // 2147483648 and 9223372036854775808 are one above the largest 32-bit and 64-bit signed
    // integers.
    const std::vector<std::string> words = {
        ",",
        "\r",
        "\r\n",
        "\n",
        "\"",
        "|",
        "P!0",
        "x",
        "f(x-1|1)",
        "f(x-2)",
        "f(x)",
        "power(2^x)",
        "power(",
        "^",
        "1e999",
        "NaN",
        "Infinity",
        "-",
        "2147483648",
        "9223372036854775808",
        "True",
        "False",
        "2024-03-07 16:05:09",
        "\xEF\xBB\xBF",
        "1.5e-3",
        "(",
        ")",
        "/0",
        "*",
        "\x1b[2J",
        "Index",
    };
    return fuzz::RunFuzzer(argc, argv, "fuzz_table", words, ReadTable);
}
