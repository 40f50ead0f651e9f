#pragma once

#include "core/Enums.h"
#include "engine/ui/Button.h"

#include <string>
#include <utility>

namespace engine::ui
{
class Image;
class Label;
} // namespace engine::ui

// The icon of a character's passive bonus: a coloured or a grey picture by stat (the layout's own for
// six stats, the stat's picture for the others), with its lock and the level that unlocks it.
class CharacterPassiveButton : public engine::ui::Button
{
public:
    void SetState(eStatusType type);
    void SetLevel(int level);
    void SetImage(bool isOn);
    bool IsOn() const { return _isOn; }
    engine::ui::Image* TargetGraphic() const;
    eStatusType type() const { return _type; }
    // The coloured picture of a stat's passive.
    std::string UnlockedSprite(eStatusType type) const;
    // How many times the lock and its level text were bound (once per new stat).
    int bindings() const { return _bindings; }

    std::string AttackDamageSprite, AttackDamageGreySprite;
    std::string HPSprite, HPGreySprite;
    std::string SkillDamageSptire, SkillDamageGreySptire;
    std::string GoldObtainSptire, GoldObtainGreySptire;
    std::string MoveSpeed, MoveSpeedGrey;
    std::string CriticalDamage, CriticalDamageGrey;

private:
    // The coloured and the grey picture of a stat.
    std::pair<std::string, std::string> Sprites(eStatusType type) const;

    eStatusType _type = eStatusType::End;
    engine::ui::Image* _targetGraphic = nullptr;
    std::string _onImage;
    std::string _offImage;
    engine::GameObject* _levelLockImage = nullptr;
    engine::ui::Label* _levelText = nullptr;
    bool _isOn = false;
    int _bindings = 0;
};
