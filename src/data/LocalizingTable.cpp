/*
 * Loads the localisation texts and serves them by key and language. OnLoad looks up the five
 * column positions once, then stores each cell, converted by ShownText, in the slot numbered
 * language value minus 1. Item computes the slot the same way after Readable has confined the
 * value to 1 to 5, so storing and reading must change together.
 */
#include "data/LocalizingTable.h"

#include "data/LocalizingManager.h"

#include <string_view>

namespace
{

struct LanguageColumn
{
    std::string_view column;
    eLanguage language;
};

// In the order the texts are added.
constexpr LanguageColumn LanguageColumns[] = {
    {"KR", eLanguage::Korean},  {"EN", eLanguage::English}, {"CN1", eLanguage::China1},
    {"CN2", eLanguage::China2}, {"JP", eLanguage::Japan},
};

// A backslash and n become a line break, then "P!0" becomes a comma again. Neither replacement can
// make a match of the other, so one pass does both.
std::string ShownText(std::string_view cell)
{
    std::string text;
    text.reserve(cell.size());
    for (size_t i = 0; i < cell.size(); ++i)
    {
        // The bounds test comes before the look at the next character; a lone backslash ending the
        // cell is kept as it is.
        if (cell[i] == '\\' && i + 1 < cell.size() && cell[i + 1] == 'n')
        {
            text += '\n';
            ++i;
        }
        else if (cell.substr(i, RawTable::QuotedComma.size()) == RawTable::QuotedComma)
        {
            text += ',';
            // The loop's own increment takes the last step: for the three characters of "P!0" this
            // adds 2 and the loop adds 1.
            i += RawTable::QuotedComma.size() - 1;
        }
        else
        {
            text += cell[i];
        }
    }
    return text;
}

} // namespace

const std::string* LocalizingTable::Item(int32_t key, eLanguage language) const
{
    const auto found = _localizingDic.find(key);
    if (found == _localizingDic.end())
        return nullptr;
    // The pointer leads into the stored row, so it must not outlive this table's entry.
    return &found->second[static_cast<size_t>(Readable(language)) - 1];
}

const std::string* LocalizingTable::Item(int32_t key) const
{
    return Item(key, LocalizingManager::GetCurrentLanguage());
}

eLanguage LocalizingTable::Readable(eLanguage language)
{
    const auto value = static_cast<int32_t>(language);
    return value >= 1 && value <= static_cast<int32_t>(LanguageCount) ? language : eLanguage::English;
}

void LocalizingTable::OnLoad()
{
    LoadData(_tableName);
    // FindColumn's result is dereferenced unchecked below, so missing columns have to stop the
    // load here.
    if (!RequireColumns({"KR", "EN", "JP", "CN1", "CN2"}))
        return;
    size_t columns[std::size(LanguageColumns)];
    for (size_t i = 0; i < std::size(LanguageColumns); ++i)
        columns[i] = *_dataDic.FindColumn(LanguageColumns[i].column);
    _localizingDic.reserve(_dataDic.RowCount());
    ForEachRow(
        [&](const RawRow& row)
        {
            auto& texts = _localizingDic[row.Key()];
            for (size_t i = 0; i < std::size(LanguageColumns); ++i)
                texts[static_cast<size_t>(LanguageColumns[i].language) - 1] = ShownText(row.Cell(columns[i]));
        });
}
