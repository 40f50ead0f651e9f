/*
 * Shows one reward with its icon, name and count under a title that depends on how the panel was
 * opened. The public openings differ only in the title key they pass to Show, which fills the
 * widgets, plays the sound and activates the panel. InitReference must come first, both for the
 * widget pointers and for the colours that IEAnimation fades towards.
 */
#include "ui/results/UResultUI_PassReward.h"

#include "core/CoroutineUtility.h"
#include "data/LocalizingManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/framework/UISound.h"
#include "ui/results/ResultAssets.h"

#include <string>

namespace
{
constexpr std::int32_t kPassKey = 248;
constexpr std::int32_t kAttendanceKey = 358;
constexpr std::int32_t kExitKey = 110;
constexpr std::int32_t kRewardSound = 20016;
} // namespace

void UResultUI_PassReward::InitReference()
{
    _titleText = &Require<engine::ui::Label>("Text_Title");
    _countText = &Require<engine::ui::Label>("Text_Count");
    _assetImg = &Require<engine::ui::Image>("Img_Asset");
    _assetNameText = &Require<engine::ui::Label>("itemNameText");
    _lightSparkleObj = &Child("LightSparkleObj");
    _btn = &Require<engine::ui::Button>("Btn_Exit");
    _btnText = _btn->gameObject().GetComponentInChildren<engine::ui::Label>(true);
    _btn->onClick.Add(engine::Delegate<void()>::Bind<&UResultUI_PassReward::Disable>(*this));
    // Both vectors are filled in the same order, so _color[i] belongs to _graphics[i]. The colours
    // are recorded here, before a fade can change them.
    _graphics = gameObject().GetComponentsInChildren<engine::ui::Graphic>(true);
    for (const engine::ui::Graphic* graphic : _graphics)
        _color.push_back(graphic->color());
}

// The title is written here and not in OnRefresh, which has no record of the key used for this
// opening.
void UResultUI_PassReward::Show(eAssetType type, std::int64_t count, std::int32_t titleKey)
{
    Refresh();
    _assetImg->SetSprite(ResultAssets::AssetIcon(type));
    _assetNameText->SetText(ResultAssets::AssetName(type));
    _countText->SetText(std::to_string(count));
    _titleText->SetText(LocalizingManager::GetLocalizing(titleKey));
    UISound::Play(kRewardSound);
    Enable();
}

void UResultUI_PassReward::Enable(eAssetType type, std::int64_t count)
{
    Show(type, count, kPassKey);
}

void UResultUI_PassReward::EnableAttendance(eAssetType type, std::int64_t count)
{
    Show(type, count, kAttendanceKey);
}

void UResultUI_PassReward::EnableLocalKey(eAssetType type, std::int64_t count, std::int32_t localizingIndex)
{
    Show(type, count, localizingIndex);
}

void UResultUI_PassReward::Enable()
{
    gameObject().SetActive(true);
}

void UResultUI_PassReward::Disable()
{
    HideOverlay();
    gameObject().SetActive(false);
}

engine::Routine UResultUI_PassReward::IEAnimation()
{
    // Every graphic runs its own lerp at the same time, ending at its recorded colour: one
    // recorded at alpha 0.5 stops at 0.5 and not at full opacity.
    for (std::size_t i = 0; i < _graphics.size(); ++i)
        StartCoroutine(
            CoroutineUtility::UIColorLerp(*_graphics[i], engine::Color::clear(), _color[i], kFadeTime),
            "reward fade-in");
    // The lerps last equally long, so a single wait of that length covers them all.
    co_await engine::WaitForSecondsRealtime{kFadeTime};
    _lightSparkleObj->SetActive(true);
    _btn->SetInteractable(true);
    _btn->gameObject().SetActive(true);
}

void UResultUI_PassReward::OnRefresh()
{
    // The exit button may have no label below it.
    if (_btnText)
        _btnText->SetText(LocalizingManager::GetLocalizing(kExitKey));
}
