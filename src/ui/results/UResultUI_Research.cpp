/*
 * Fills a result panel with one research's icon, name and effect, shows it and closes it again.
 * InitReference has to run first, since opening writes through the widget pointers it stores
 * without checking them. The exit button leads to ExitAnimation, which reaches Disable either
 * directly or through the animator event bound here.
 */
#include "ui/results/UResultUI_Research.h"

#include "data/LocalizingManager.h"
#include "data/ResearchTable.h"
#include "data/loader/DataManager.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/framework/UISound.h"
#include "ui/results/ResultAssets.h"

#include <stdexcept>

namespace
{
constexpr std::int32_t kDoneSound = 20029;
constexpr std::int32_t kTitleKey = 209;
constexpr std::int32_t kExitKey = 110;
} // namespace

void UResultUI_Research::InitReference()
{
    _researchImage = &Require<engine::ui::Image>("ImageRect/Image");
    _titleText = &Require<engine::ui::Label>("ImageRect/Text_Title");
    _nameText = &Require<engine::ui::Label>("ImageRect/NameText");
    _InfoText = &Require<engine::ui::Label>("ImageRect/InfoText");
    _buttonText = Child("ImageRect/Btn_Exit").GetComponentInChildren<engine::ui::Label>(true);
    // The lookup can return null, so a layout without this label fails here at setup and not at
    // the first opening.
    if (!_buttonText)
        throw std::runtime_error("screen 'ResearchResult': the exit lacks its text");
    Require<engine::ui::Button>("ImageRect/Btn_Exit")
        .onClick.Add(engine::Delegate<void()>::Bind<&UResultUI_Research::ExitAnimation>(*this));
    _animator = BindAnimator();
    // The event name must match the one the closing clip raises; without it the OnExit trigger
    // would leave the panel open.
    if (_animator)
        _animator->BindEvent("Disable", engine::Delegate<void()>::Bind<&UResultUI_Research::Disable>(*this));
}

void UResultUI_Research::Enable(std::int64_t researchIndex, std::int64_t level)
{
    UISound::Play(kDoneSound);
    const auto* table = DataManager::Find<ResearchTable>();
    // An unloaded table or unknown index leaves the row null: the panel still opens with title and
    // exit text, but blank icon, name and effect.
    const Data::ResearchData* row = table ? table->Item(researchIndex) : nullptr;
    _researchImage->SetSprite(row ? ResultAssets::Sprite(row->IconPath) : std::string{});
    _titleText->SetText(LocalizingManager::GetLocalizing(kTitleKey));
    _nameText->SetText(row ? LocalizingManager::GetLocalizing(row->NameKey) : std::string{});
    _InfoText->SetText(row ? ResultAssets::FillValue(LocalizingManager::GetLocalizing(row->InfoKey),
                                                     row->GetStatusValue(level))
                           : std::string{});
    _buttonText->SetText(LocalizingManager::GetLocalizing(kExitKey));
    // Shown last, so texts from an earlier research never appear.
    Enable();
}

void UResultUI_Research::Enable()
{
    gameObject().SetActive(true);
}

void UResultUI_Research::ExitAnimation()
{
    // Without a closing clip there is nothing to wait for.
    if (_animator && !_animator->states().empty())
        _animator->SetTrigger("OnExit");
    else
        Disable();
}

void UResultUI_Research::Disable()
{
    gameObject().SetActive(false);
    HideOverlay();
}
