/*
 * Switches a passive's icon between its coloured and grey sprite and shows its lock while it is
 * off. SetState comes first: it finds the lock and level label and stores the two sprites that
 * SetImage later chooses from. It draws nothing itself, so a change of stat needs SetImage again.
 */
#include "ui/framework/CharacterPassiveButton.h"

#include "core/ClientConst.h"
#include "data/LocalizingManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <tuple>

namespace
{
// Localised text that SetLevel fills with the level.
constexpr std::int32_t kUnlockLevelKey = 525;
}

engine::ui::Image* CharacterPassiveButton::TargetGraphic() const
{
    // Without a graphic of its own, the Image on the button's object is used.
    return _targetGraphic ? _targetGraphic : gameObject().GetComponent<engine::ui::Image>();
}

void CharacterPassiveButton::SetState(eStatusType type)
{
    // The same stat again keeps the bindings and the level text already set.
    if (type == _type)
        return;
    ++_bindings;
    engine::Transform* lock = transform().Find("Image_Lock");
    _levelLockImage = lock ? &lock->gameObject() : nullptr;
    // The label is looked up beneath the lock, so without a lock there is no level text either.
    engine::Transform* level = lock ? lock->Find("Text_UnlockLevel") : nullptr;
    _levelText = level ? level->gameObject().GetComponent<engine::ui::Label>() : nullptr;
    // Clears the previous stat's level until SetLevel is called.
    if (_levelText)
        _levelText->SetText({});
    _type = type;
    // These are copies, so the sprite fields must be filled before this call.
    std::tie(_onImage, _offImage) = Sprites(type);
}

std::string CharacterPassiveButton::UnlockedSprite(eStatusType type) const
{
    return Sprites(type).first;
}

std::pair<std::string, std::string> CharacterPassiveButton::Sprites(eStatusType type) const
{
    switch (type)
    {
    case eStatusType::CriticalDamage:
        return std::pair{CriticalDamage, CriticalDamageGrey};
    case eStatusType::AttackDamageRate:
        return std::pair{AttackDamageSprite, AttackDamageGreySprite};
    case eStatusType::SkillDamage:
        return std::pair{SkillDamageSptire, SkillDamageGreySptire};
    case eStatusType::GoldObtain:
        return std::pair{GoldObtainSptire, GoldObtainGreySptire};
    case eStatusType::HPRate:
        return std::pair{HPSprite, HPGreySprite};
    case eStatusType::MoveSpeed:
        return std::pair{MoveSpeed, MoveSpeedGrey};
    default:
        // The stats without a picture of the layout's own show the stat's picture.
        return {ClientConst::StatusSpritePath(type), ClientConst::StatusSpritePath(type, true)};
    }
}

void CharacterPassiveButton::SetLevel(int level)
{
    if (_levelText)
        _levelText->SetText(LocalizingManager::GetLocalizing(kUnlockLevelKey, level));
}

void CharacterPassiveButton::SetImage(bool isOn)
{
    _isOn = isOn;
    if (_levelLockImage)
        _levelLockImage->SetActive(!isOn);
    if (engine::ui::Image* target = TargetGraphic())
        target->SetSprite(isOn ? _onImage : _offImage);
}
