/*
 * Shows a dungeon's reward as an icon and an amount, keeps them invisible for one second and fades
 * them in during the next. Enable with a type and a value stores both and restarts the clock,
 * LateUpdate drives the fade from that clock, and Disable turns the stored pair into a burst of
 * icons before hiding the panel. InitReference has to run before any opening, because the pointers
 * it caches are used there unchecked.
 */
#include "ui/results/UResultUI_DungeonClear.h"

#include "core/ClientConst.h"
#include "core/DigitExtension.h"
#include "data/LocalizingManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/framework/CoinBurst.h"

#include <algorithm>

namespace
{
constexpr const char* kFade = "_FadeAmount";
} // namespace

void UResultUI_DungeonClear::InitReference()
{
    _titleText = &Require<engine::ui::Label>("Text_Title");
    _buttonText = &Require<engine::ui::Label>("Btn_Exit/text");
    _InfoText = &Require<engine::ui::Label>("text_info");
    _assteIcon = &Require<engine::ui::Image>("RewardRect/value/Image");
    _assetValueText = &Require<engine::ui::Label>("RewardRect/value");
    Require<engine::ui::Button>("Btn_Exit")
        .onClick.Add(engine::Delegate<void()>::Bind<&UResultUI_DungeonClear::Disable>(*this));
}

void UResultUI_DungeonClear::Enable(eAssetType rewardType, double rewardValue)
{
    Refresh();
    // A second clear before this one was closed shows the sum; both are in the save already.
    if (gameObject().activeSelf() && rewardType == _rewardType)
        rewardValue += _rewardValue;
    // Kept until the close, where Disable reads both to choose the burst.
    _rewardType = rewardType;
    _rewardValue = rewardValue;
    // Set means the fade is still running: LateUpdate returns at once when it is false.
    _isAnimationDone = true;
    _elapsedTime = 0.0f;
    const auto& assets = ClientConst::AssetData();
    if (auto it = assets.find(rewardType); it != assets.end())
        _assteIcon->SetSprite(it->second.IconPath);
    _assetValueText->SetText(DigitExtension::ToCurrencyStringZeroPoint(rewardValue));
    // LateUpdate writes no colour in the first second, so the labels have to start transparent
    // here.
    for (engine::ui::Label* label : {_InfoText, _assetValueText, _titleText, _buttonText})
        label->SetColor({0, 0, 0, 0});
    _assteIcon->material().SetFloat(kFade, 1.0f);
    Enable();
}

void UResultUI_DungeonClear::Enable()
{
    gameObject().SetActive(true);
}

void UResultUI_DungeonClear::LateUpdate()
{
    if (!_isAnimationDone)
        return;
    _elapsedTime += engine::Time::deltaTime();
    if (_elapsedTime < 1.0f)
        return;
    // The clamp ends the labels at exactly 1 however long the last frame was. At 1.25 seconds t is
    // 0.25 and the icon's fade amount is 0.75, so the two run in opposite directions.
    const float t = std::clamp(_elapsedTime - 1.0f, 0.0f, 1.0f);
    for (engine::ui::Label* label : {_assetValueText, _InfoText, _titleText, _buttonText})
        label->SetColor({t, t, t, t});
    _assteIcon->material().SetFloat(kFade, 2.0f - _elapsedTime);
    if (_elapsedTime > 2.0f)
        _isAnimationDone = false;
}

void UResultUI_DungeonClear::Disable()
{
    // A close of an already hidden panel skips the burst but still clears the state below.
    if (gameObject().activeSelf())
    {
        PresentRewardFromDungeonVictory(_rewardType, _rewardValue);
        gameObject().SetActive(false);
    }
    _rewardValue = 0.0;
    _isAnimationDone = false;
    HideOverlay();
}

void UResultUI_DungeonClear::PresentRewardFromDungeonVictory(eAssetType rewardType, double rewardValue)
{
    if (rewardValue <= 0.0)
        return;
    // Types other than coin and gem keep 0 and get no burst.
    int count = 0;
    if (rewardType == eAssetType::Coin)
        count = 30;
    else if (rewardType == eAssetType::Gem)
        count = 25;
    if (count > 0)
        CoinBurst::FromMainCamera(rewardType, count, 400.0f, 300.0f);
}

void UResultUI_DungeonClear::OnDestroy()
{
    // Null if the object is destroyed before InitReference ran.
    if (_assteIcon)
        _assteIcon->material().SetFloat(kFade, 0.0f);
}

void UResultUI_DungeonClear::OnRefresh()
{
    _buttonText->SetText(LocalizingManager::GetLocalizing(110));
    _InfoText->SetText(LocalizingManager::GetLocalizing(353));
    _titleText->SetText(LocalizingManager::GetLocalizing(514));
}
