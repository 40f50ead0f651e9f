/*
 * Fills the inherited single-reward widgets with one skill's texts and icon, then shows the panel
 * with a sound. The four-argument Enable writes the content first and ends in the plain Enable,
 * which only activates and plays; calling the plain one directly would show whatever content was
 * set last.
 */
#include "ui/results/UResultUI_CharacterLevel.h"

#include "data/LocalizingManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/framework/UISound.h"
#include "ui/results/ResultAssets.h"

namespace
{
constexpr std::int32_t kOpenSound = 10004;
constexpr std::int32_t kPassiveKey = 551;
constexpr std::int32_t kUniqueKey = 552;
constexpr std::int32_t kExitKey = 110;
} // namespace

void UResultUI_CharacterLevel::Enable(const std::string& name, const std::string& icon,
                                      const std::string& description, bool isPassive)
{
    _itemNameText->SetText(name);
    _rewardImage->SetSprite(ResultAssets::Sprite(icon));
    _valueText->SetText(description);
    // The flag changes only the title: true takes kPassiveKey, false kUniqueKey.
    _titleText->SetText(LocalizingManager::GetLocalizing(isPassive ? kPassiveKey : kUniqueKey));
    _buttonText->SetText(LocalizingManager::GetLocalizing(kExitKey));
    Enable();
}

void UResultUI_CharacterLevel::Enable()
{
    gameObject().SetActive(true);
    UISound::Play(kOpenSound);
}

void UResultUI_CharacterLevel::Disable()
{
    gameObject().SetActive(false);
    HideOverlay();
}
