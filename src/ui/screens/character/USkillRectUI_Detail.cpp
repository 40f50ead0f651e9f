/*
 * Fills the skill-specific part of the shared detail panel, reading the skill's row from the table
 * at each draw.
 */
#include "ui/screens/character/USkillRectUI_Detail.h"

#include "data/LocalizingManager.h"
#include "data/SkillTable.h"
#include "data/loader/DataManager.h"
#include "engine/ui/Label.h"

namespace
{
constexpr std::int32_t kCooltimeKey = 9964;
}

void USkillRectUI_Detail::BindKind()
{
    _explanationText = &Require<engine::ui::Label>("ExplanationImg/Text_Explanation");
    _cooltimeText = &Require<engine::ui::Label>("CooltimeImg/Text_Cooltime");
}

void USkillRectUI_Detail::DrawKindValues(std::int64_t index, std::int64_t level)
{
    // Without the table or a row for this index both labels keep their former text. The
    // explanation depends on the level, the cooldown on the row alone.
    const SkillTable* table = DataManager::Find<SkillTable>();
    const Data::SkillData* row = table ? table->GetSkillData(index) : nullptr;
    if (!row)
        return;
    _explanationText->SetText(row->GetExplanationString(level));
    _cooltimeText->SetText(LocalizingManager::GetLocalizing(kCooltimeKey, row->CoolTime));
}
