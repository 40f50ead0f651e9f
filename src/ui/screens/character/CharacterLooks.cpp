/*
 * Shared lookups and drawing helpers for character screens, joining table rows, the player's
 * levels and the constants for unlocks and grade signs. They keep no state of their own, and a
 * missing entry gives null, nullopt, 0 or an empty text.
 */
#include "ui/screens/character/CharacterLooks.h"

#include "core/ClientConst.h"
#include "data/CharacterTable.h"
#include "data/LocalizingManager.h"
#include "data/loader/DataManager.h"
#include "engine/ui/Label.h"
#include "player/Player.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/CharacterPassiveButton.h"

#include <fmt/format.h>

bool CharacterLooks::HasPlayer()
{
    return Player::SnapshotDataProperty().HasModules();
}

const Data::CharacterData* CharacterLooks::Row(std::int64_t characterIndex)
{
    const auto* table = DataManager::Find<CharacterTable>();
    return table ? table->Item(characterIndex) : nullptr;
}

std::optional<std::int64_t> CharacterLooks::OwnedLevel(std::int64_t characterIndex)
{
    // The level dictionary is keyed by text, so an index without a text form cannot be looked up
    // and counts as not owned.
    if (!ClientConst::HasLongToString(characterIndex))
        return std::nullopt;
    const auto& levels = Player::Data().CharacterLevelDictionary();
    const auto found = levels.find(ClientConst::LongToString(characterIndex));
    if (found == levels.end())
        return std::nullopt;
    return found->second;
}

// Gives 0 for a position outside the table, which DrawPassive then treats as unlocked at any owned
// level from 0 up.
std::int32_t CharacterLooks::PassiveUnlockLevel(std::int32_t i)
{
    const auto& levels = ClientConst::PassiveActiveLevelArr;
    return i >= 0 && static_cast<std::size_t>(i) < levels.size()
               ? static_cast<std::int32_t>(levels[static_cast<std::size_t>(i)])
               : 0;
}

void CharacterLooks::DrawPassive(CharacterPassiveButton& button, const Data::CharacterData& row,
                                 std::size_t position, std::optional<std::int64_t> level)
{
    if (position >= row.StatusTypeArr.size())
        return;
    const std::int32_t unlock = PassiveUnlockLevel(static_cast<std::int32_t>(position));
    button.SetState(row.StatusTypeArr[position]);
    button.SetLevel(unlock);
    // An empty level means not owned and keeps the passive locked even when unlock is 0.
    button.SetImage(level && *level >= unlock);
}

void CharacterLooks::DrawGradeSign(engine::ui::Label& label, eTraitGrade grade)
{
    const auto& signs = ClientConst::GradeSignAttributes();
    const auto sign = signs.find(grade);
    if (sign == signs.end())
    {
        // Clears the text so that a reused label does not keep the sign of an earlier grade; its
        // colour stays as it was.
        label.SetText({});
        return;
    }
    label.SetText(sign->second.Name);
    label.SetColor(sign->second.ColorCode);
}

std::string CharacterLooks::NameLine(eTraitGrade grade, std::int32_t nameKey)
{
    const auto& signs = ClientConst::GradeSignAttributes();
    const auto sign = signs.find(grade);
    return fmt::format("{} {}", sign == signs.end() ? std::string() : sign->second.ColorName,
                       LocalizingManager::GetLocalizing(nameKey));
}
