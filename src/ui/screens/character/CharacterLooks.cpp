#include "ui/screens/character/CharacterLooks.h"

#include "core/ClientConst.h"
#include "data/LocalizingManager.h"
#include "engine/ui/Label.h"
#include "player/Player.h"
#include "player/SnapshotData.h"

#include <fmt/format.h>

std::optional<std::int64_t> CharacterLooks::OwnedLevel(std::int64_t characterIndex)
{
    if (!ClientConst::HasLongToString(characterIndex))
        return std::nullopt;
    const auto& levels = Player::Data().CharacterLevelDictionary();
    const auto found = levels.find(ClientConst::LongToString(characterIndex));
    if (found == levels.end())
        return std::nullopt;
    return found->second;
}

void CharacterLooks::DrawGradeSign(engine::ui::Label& label, eTraitGrade grade)
{
    const auto& signs = ClientConst::GradeSignAttributes();
    const auto sign = signs.find(grade);
    if (sign == signs.end())
    {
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
