/*
 * Looks up the keys of one table's rows in other loaded tables and records each failure in the
 * caller's defect list. The list is held by reference, so it must outlive this object, while the
 * table name is copied. A look-up passes silently when its target table is not loaded.
 */
#include "data/ReferenceCheck.h"

#include "data/EffectTable.h"
#include "data/LocalizingTable.h"
#include "data/SoundTable.h"
#include "data/TableBase.h"

#include <fmt/format.h>

ReferenceCheck::ReferenceCheck(std::string_view table, std::vector<TableDefect>& defects)
    : _table(table), _defects(defects)
{
}

void ReferenceCheck::Fail(int64_t row, std::string_view column, std::string message)
{
    _defects.push_back(
        TableDefect{_table, 0, static_cast<int32_t>(row), std::string(column), std::move(message)});
}

void ReferenceCheck::Text(int64_t row, std::string_view column, int32_t key, bool zeroIsSilence)
{
    // Zero is skipped only where the caller allows it; elsewhere it is looked up like any other
    // key.
    if (key == 0 && zeroIsSilence)
        return;
    if (std::string problem = TextProblem(key); !problem.empty())
        Fail(row, column, std::move(problem));
}

void ReferenceCheck::ConstantText(std::string_view constant, int32_t key)
{
    // A constant belongs to no row, so the defect is built here with an empty row instead of going
    // through Fail.
    if (std::string problem = TextProblem(key); !problem.empty())
        _defects.push_back(TableDefect{_table, 0, std::nullopt, "ClientConst::" + std::string(constant),
                                       std::move(problem)});
}

std::string ReferenceCheck::TextProblem(int32_t key)
{
    const LocalizingTable* texts = DataManager::Find<LocalizingTable>();
    if (!texts)
        return {};
    // A key without an English entry counts as nonexistent, which gives a clearer message than a
    // missing language.
    if (!texts->Item(key, eLanguage::English))
        return fmt::format("localisation key {} does not exist", key);
    constexpr eLanguage languages[] = {eLanguage::Korean, eLanguage::English, eLanguage::Japan,
                                       eLanguage::China1, eLanguage::China2};
    for (const eLanguage language : languages)
    {
        const std::string* text = texts->Item(key, language);
        // An entry with empty text is as bad as no entry. Only the first gap is returned: a key
        // lacking both Korean and Japan is reported for Korean.
        if (!text || text->empty())
            return fmt::format("localisation key {} has no text in language {}", key,
                               static_cast<int32_t>(language));
    }
    return {};
}

void ReferenceCheck::Texts(int64_t row, std::string_view column, const std::vector<int32_t>& keys,
                           bool zeroIsSilence)
{
    // Each bad key gives its own defect under the same row and column; an empty list passes.
    for (const int32_t key : keys)
        Text(row, column, key, zeroIsSilence);
}

void ReferenceCheck::Effect(int64_t row, std::string_view column, int32_t index)
{
    const EffectTable* effects = DataManager::Find<EffectTable>();
    if (effects && !effects->Contains(index))
        Fail(row, column, fmt::format("effect {} does not exist", index));
}

void ReferenceCheck::Sound(int64_t row, std::string_view column, int32_t index)
{
    const SoundTable* sounds = DataManager::Find<SoundTable>();
    if (sounds && !sounds->Item(index))
        Fail(row, column, fmt::format("sound {} does not exist", index));
}

void ReferenceCheck::TableRow(eTableName table, int64_t row, std::string_view column, int32_t key,
                              std::string_view what)
{
    // The table is reached through its base class, so only the presence of the row key can be
    // tested.
    const TableBase* loaded = DataManager::Find(table);
    if (loaded && !loaded->GetDataDic().Contains(key))
        Fail(row, column, fmt::format("{} {} does not exist", what, key));
}
