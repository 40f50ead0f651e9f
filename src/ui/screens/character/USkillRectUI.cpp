/*
 * Adds the summon shortcut to the shared slot and inventory screen, which calls these two hooks
 * while binding and refreshing.
 */
#include "ui/screens/character/USkillRectUI.h"

#include "data/LocalizingManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UMainUI.h"

namespace
{
constexpr std::int32_t kSummonKey = 23;
} // namespace

void USkillRectUI::BindExtras()
{
    _summonText = &Require<engine::ui::Label>("Btn_SummonSkill/Text");
    Require<engine::ui::Button>(kSummon).onClick.Add(
        []
        {
            // Does nothing when the UI manager or its main UI is absent, so the button can be
            // pressed in either case.
            if (UMainUI* main = UIManager::HasInstance() ? UIManager::Instance().Main() : nullptr)
                main->SetSubUI(UMainUI::eSubUI::Store);
        });
}

void USkillRectUI::RefreshExtras()
{
    _summonText->SetText(LocalizingManager::GetLocalizing(kSummonKey));
}
