/*
 * Shows a drawn relic with its icon, name and description, and tells the caller once when the
 * presentation is over. Enable with an index stores the callback, fills the widgets from the
 * relic's table row and activates the panel. The animation then runs through two events: the end
 * of the start clip triggers the closing clip, and the end of that one runs the callback. Disable
 * runs it too, and RunCompleted makes sure that only the first of the two takes effect.
 */
#include "ui/results/UResultUI_Relic.h"

#include "data/LocalizingManager.h"
#include "data/RelicTable.h"
#include "data/loader/DataManager.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/framework/SwitchImage.h"
#include "ui/results/ResultAssets.h"

#include <stdexcept>

namespace
{
constexpr std::int32_t kTitleKey = 328;
constexpr std::int32_t kExitKey = 110;
} // namespace

void UResultUI_Relic::InitReference()
{
    _relicImage_BG = &Require<SwitchImage>("RelicElement");
    engine::Transform& element = _relicImage_BG->transform();
    // The child count is tested first, so GetChild(0) is only asked for a child that exists.
    // Throwing here lets the redraw methods use the icon without a null check.
    if (element.childCount() == 0 || !element.GetChild(0).gameObject().GetComponent<engine::ui::Image>())
        throw std::runtime_error("screen 'RelicResult': 'RelicElement' has no icon below it");
    _relicImage_Icon = element.GetChild(0).gameObject().GetComponent<engine::ui::Image>();
    _txt_Title = &Require<engine::ui::Label>("AfterLayout/Text_Title");
    _txt_relicName = &Require<engine::ui::Label>("AfterLayout/FadeRect/Text_Name");
    _txt_relicDescription = &Require<engine::ui::Label>("AfterLayout/FadeRect/Text_Description");
    _txt_exit = Child("Btn_Exit").GetComponentInChildren<engine::ui::Label>(true);
    Require<engine::ui::Button>("Btn_Exit")
        .onClick.Add(engine::Delegate<void()>::Bind<&UResultUI_Relic::Disable>(*this));
    _animator = BindAnimator();
    // Without an animator neither event arrives, and the callback waits for the close.
    if (_animator)
    {
        // The strings have to match the event names in the animation clips, so renaming a method
        // does not rename its event.
        _animator->BindEvent(
            "OnFinishedAnimationStartClip",
            engine::Delegate<void()>::Bind<&UResultUI_Relic::OnFinishedAnimationStartClip>(*this));
        _animator->BindEvent(
            "OnFinishedAnimationEndClip",
            engine::Delegate<void()>::Bind<&UResultUI_Relic::OnFinishedAnimationEndClip>(*this));
    }
}

void UResultUI_Relic::Enable(std::int64_t relicIndex, std::function<void()> OnCompleted)
{
    // A relic drawn while the last one still shows: the last one's redraw is not skipped.
    RunCompleted();
    completedCallback = std::move(OnCompleted);
    Refresh();
    Redraw(relicIndex);
    Enable();
}

void UResultUI_Relic::Redraw(std::int64_t index)
{
    const auto* table = DataManager::Find<RelicTable>();
    const Data::RelicData* row = table ? table->Item(index) : nullptr;
    // Clears the widgets, so that an unknown index does not leave the previous relic on screen.
    if (!row)
    {
        _txt_relicName->SetText({});
        _txt_relicDescription->SetText({});
        _relicImage_Icon->SetSprite({});
        return;
    }
    RedrawTexts(*row);
    RedrawIcon(*row);
}

void UResultUI_Relic::RedrawTexts(const Data::RelicData& row)
{
    _txt_relicName->SetText(LocalizingManager::GetLocalizing(row.NameKey));
    // The description is a localized template, and FillValue receives the relic's coefficient for
    // 1 to put into it.
    _txt_relicDescription->SetText(
        ResultAssets::FillValue(LocalizingManager::GetLocalizing(row.InfoKey), row.GetCoefficient(1)));
}

void UResultUI_Relic::RedrawIcon(const Data::RelicData& row)
{
    _relicImage_Icon->SetSprite(ResultAssets::Sprite(row.IconPath));
}

void UResultUI_Relic::Enable()
{
    Refresh();
    gameObject().SetActive(true);
}

void UResultUI_Relic::Disable()
{
    // Hidden before the callback runs: if the callback opens the next relic, a later
    // SetActive(false) would close that one again.
    gameObject().SetActive(false);
    HideOverlay();
    RunCompleted();
}

void UResultUI_Relic::OnFinishedAnimationStartClip()
{
    if (_animator)
        _animator->SetTrigger("ResultEnd");
}

// Only reports completion; the panel stays active until Disable is called.
void UResultUI_Relic::OnFinishedAnimationEndClip()
{
    RunCompleted();
}

void UResultUI_Relic::RunCompleted()
{
    // Once per opening: by the closing clip, or by the close when that comes first.
    if (std::function<void()> callback = std::move(completedCallback))
    {
        // Emptied before the call, not after it: a callback that opens another relic stores a new
        // callback here, and clearing afterwards would lose it.
        completedCallback = nullptr;
        callback();
    }
}

void UResultUI_Relic::OnRefresh()
{
    _txt_Title->SetText(LocalizingManager::GetLocalizing(kTitleKey));
    // The exit button may have no label, whereas the title is required by InitReference and needs
    // no test.
    if (_txt_exit)
        _txt_exit->SetText(LocalizingManager::GetLocalizing(kExitKey));
}
