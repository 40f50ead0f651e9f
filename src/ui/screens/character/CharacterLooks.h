#pragma once

#include "core/Enums.h"
#include "ui/framework/GameUI.h"
#include "ui/framework/UIManager.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace engine::ui
{
class Label;
}
namespace Data
{
class CharacterData;
}
class CharacterPassiveButton;

// What the character screens read and show alike: a character's level when owned, its grade as
// the grade's sign in the grade's colour (alone or before the name), and the other screens of the
// game canvas.
class CharacterLooks
{
public:
    // A screen of the game canvas as T; none before the interface exists.
    template <typename T>
    static T* Screen(GameUI::Row row)
    {
        if (!UIManager::HasInstance() || !UIManager::Instance().GameUIRoot())
            return nullptr;
        return dynamic_cast<T*>(UIManager::Instance().GameUIRoot()->Screen(row));
    }
    // The save and its modules are there (a data check binds the screens without them).
    static bool HasPlayer();
    // The character table's row; null when there is none.
    static const Data::CharacterData* Row(std::int64_t characterIndex);
    // The level of an owned character; none while the save does not own it.
    static std::optional<std::int64_t> OwnedLevel(std::int64_t characterIndex);
    // The level that unlocks passive position i; 0 outside the unlock table.
    static std::int32_t PassiveUnlockLevel(std::int32_t i);
    // The passive button at a position of a character's row: its stat, its unlock level, and on
    // from that level (off for a character not owned, `level` none). Nothing past the row's stats.
    static void DrawPassive(CharacterPassiveButton& button, const Data::CharacterData& row,
                            std::size_t position, std::optional<std::int64_t> level);
    // The label shows the grade's sign alone, wholly in the grade's colour.
    static void DrawGradeSign(engine::ui::Label& label, eTraitGrade grade);
    // "{sign} {name}" with only the sign in the grade's colour (rich text), the name in the label's.
    static std::string NameLine(eTraitGrade grade, std::int32_t nameKey);
};
