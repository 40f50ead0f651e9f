#pragma once

#include "engine/Connection.h"
#include "ui/framework/UBaseSubUI.h"

#include <string>

class SwitchImage;

// The bless button of the top bar: opens the bless screen, and its three icons light up while the
// gold, attack and cooldown blesses run.
class BlessRect : public UBaseSubUI
{
public:
    void InitReference() override;
    void Enable() override;
    void Disable() override;
    void OnClickBless();

private:
    friend class HudComponents;
    void OnGold(bool on);
    void OnAttack(bool on);
    void OnCooltime(bool on);
    static void Light(SwitchImage* image, bool on);

    // Child paths of the three icons, set on the template.
    std::string _goldImagePath = "Img_GoldObtain";
    std::string _attackImagePath = "Img_AttackDamage";
    std::string _cooltimeImagePath = "Img_CooltimeReduce";
    SwitchImage* goldOptainSwitchImage = nullptr;
    SwitchImage* attackDamageSwitchImage = nullptr;
    SwitchImage* cooltimeReduceSwitchImage = nullptr;
    engine::Connection _gold, _attack, _cooltime;
};
