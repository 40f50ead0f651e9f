#include "ui/framework/CharacterPassiveButton.h"

#include "data/LocalizingManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace
{
constexpr std::int32_t kUnlockLevelKey = 525;
}

engine::ui::Image* CharacterPassiveButton::TargetGraphic() const
{
    return _targetGraphic ? _targetGraphic : gameObject().GetComponent<engine::ui::Image>();
}

void CharacterPassiveButton::SetState(eStatusType type)
{
    if (type == _type)
        return;
    ++_bindings;
    engine::Transform* lock = transform().Find("Image_Lock");
    _levelLockImage = lock ? &lock->gameObject() : nullptr;
    engine::Transform* level = lock ? lock->Find("Text_UnlockLevel") : nullptr;
    _levelText = level ? level->gameObject().GetComponent<engine::ui::Label>() : nullptr;
    if (_levelText)
        _levelText->SetText({});
    _type = type;
    const auto pick = [this](const std::string& on, const std::string& off)
    {
        _onImage = on;
        _offImage = off;
    };
    switch (type)
    {
    case eStatusType::CriticalDamage:
        pick(CriticalDamage, CriticalDamageGrey);
        break;
    case eStatusType::AttackDamageRate:
        pick(AttackDamageSprite, AttackDamageGreySprite);
        break;
    case eStatusType::SkillDamage:
        pick(SkillDamageSptire, SkillDamageGreySptire);
        break;
    case eStatusType::GoldObtain:
        pick(GoldObtainSptire, GoldObtainGreySptire);
        break;
    case eStatusType::HPRate:
        pick(HPSprite, HPGreySprite);
        break;
    case eStatusType::MoveSpeed:
        pick(MoveSpeed, MoveSpeedGrey);
        break;
    default:
        break;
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
