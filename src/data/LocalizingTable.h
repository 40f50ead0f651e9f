#pragma once

#include "core/Enums.h"
#include "data/loader/TableBase.h"

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>

// The text of every localisation key in the five languages (columns KR, EN, JP, CN1, CN2). Cells
// may write a line break as a backslash and n; a quoted cell gets its commas back.
class LocalizingTable final : public TableBase
{
public:
    static constexpr eTableName TableName = eTableName::LocalizingTable;

    // The text of `key` in `language`, or null when the key is not in the table. A language outside
    // the five reads as English.
    const std::string* Item(int32_t key, eLanguage language) const;
    // The same in the current language (LocalizingManager::GetCurrentLanguage).
    const std::string* Item(int32_t key) const;

    // The language whose texts a value stands for: one of the five, else English.
    static eLanguage Readable(eLanguage language);

protected:
    void OnLoad() override;

private:
    static constexpr size_t LanguageCount = 5;

    // Texts indexed by language - 1 (Korean first).
    std::unordered_map<int32_t, std::array<std::string, LanguageCount>> _localizingDic;
};
