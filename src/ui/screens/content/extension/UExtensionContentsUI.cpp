#include "ui/screens/content/extension/UExtensionContentsUI.h"

#include "data/LocalizingManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "player/AnalyticsEnums.h"
#include "player/Player.h"
#include "player/PlayerAnalytics.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/GameUI.h"
#include "ui/framework/UAttentionButton.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISound.h"
#include "ui/framework/UMainUI.h"
#include "ui/framework/UMenuButtonUI.h"
#include "ui/screens/content/plunder/UPlunderRectUI.h"

void UExtensionContentsUI::InitReference()
{
    _titleText = &Require<engine::ui::Label>(kTitle);
    _plunderTitleText = &Require<engine::ui::Label>(kPlunderTitle);
    Require<engine::ui::Button>(kExit).onClick.Add(
        engine::Delegate<void()>::Bind<&UExtensionContentsUI::OnExit>(*this));
    _subUIDic[static_cast<std::size_t>(eSubUI::Plunder)] =
        &Require<UPlunderRectUI>(kPlunderRect)
             .Initialize(engine::Delegate<void()>::Bind<&UExtensionContentsUI::OnSubUIClosed>(*this));
    _plunderEntry = &Require<UAttentionButton>(kPlunderEntry);
    _plunderEntry->Initialize();
    if (engine::ui::Button* entry = _plunderEntry->Button())
        entry->onClick.Add(
            [this]
            {
                SetSubUI(eSubUI::Plunder);
                const SnapshotDataProperty& owner = Player::SnapshotDataProperty();
                if (owner.HasData() && owner.HasModules())
                    owner.Analytics().EnteredCastle(eCastleContentsType::Plunder);
            });
    if (UIManager::HasInstance())
        _plunderDot =
            UIManager::Instance()
                .OnAttention(UIManager::eAttentionEvent::Plunder)
                .Connect(engine::Delegate<void(eAttentionType, bool)>::Bind<&UAttentionButton::SetAttention>(
                    *_plunderEntry));
}

void UExtensionContentsUI::OnRefresh()
{
    _titleText->SetText(LocalizingManager::GetLocalizing(kTitleKey));
    _plunderTitleText->SetText(LocalizingManager::GetLocalizing(kPlunderTitleKey));
    _plunderEntry->Refresh();
}

void UExtensionContentsUI::Enable()
{
    Refresh();
    HideStageHud();
    gameObject().SetActive(true);
}

void UExtensionContentsUI::Disable()
{
    CloseSubUI();
    RestoreStageHud();
    gameObject().SetActive(false);
}

void UExtensionContentsUI::DisableWithoutAnimation()
{
    Disable();
}

void UExtensionContentsUI::HideStageHud()
{
    const GameUI* root = UIManager::HasInstance() ? UIManager::Instance().GameUIRoot() : nullptr;
    UBaseSubUI* stage = root ? root->Screen(GameUI::Row::Stage) : nullptr;
    if (!stage || !stage->gameObject().activeSelf())
        return;
    _hiddenStageHud = &stage->gameObject();
    _hiddenStageHud->SetActive(false);
}

void UExtensionContentsUI::RestoreStageHud()
{
    if (_hiddenStageHud)
        _hiddenStageHud->SetActive(true);
    _hiddenStageHud = nullptr;
}

UBaseSubUI* UExtensionContentsUI::GetSubUI(eSubUI value) const
{
    const auto i = static_cast<std::size_t>(value);
    return i < _subUIDic.size() ? _subUIDic[i] : nullptr;
}

void UExtensionContentsUI::SetSubUI(eSubUI value)
{
    UBaseSubUI* next = GetSubUI(value);
    if (!next || value == _currentSubUI)
        return;
    CloseSubUI();
    UISound::Play(UISound::Open);
    _currentSubUI = value;
    next->Enable();
}

void UExtensionContentsUI::CloseSubUI()
{
    if (UBaseSubUI* open = GetSubUI(_currentSubUI))
        open->Disable();
    _currentSubUI = eSubUI::End;
}

void UExtensionContentsUI::OnSubUIClosed()
{
    UISound::Play(UISound::Close);
    _currentSubUI = eSubUI::End;
}

void UExtensionContentsUI::OnExit()
{
    UIManager& ui = UIManager::Instance();
    if (UMainUI* main = ui.Main())
        main->SetSubUI(UMainUI::eSubUI::None);
    if (UMenuButtonUI* bar = ui.MainMenu())
        bar->SetSubUI(UMainUI::eSubUI::None);
}
