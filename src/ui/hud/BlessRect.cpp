/*
 * Keeps three icons in step with the player's blesses and opens the bless screen on a click.
 * InitReference finds the icons and subscribes to the three change events; Enable reads the
 * remaining times, because events report only later changes. Both routes end in Light.
 */
#include "ui/hud/BlessRect.h"

#include "engine/ui/Button.h"
#include "player/Player.h"
#include "player/PlayerBless.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/GameUI.h"
#include "ui/framework/SwitchImage.h"
#include "ui/framework/UIManager.h"

void BlessRect::InitReference()
{
    Require<engine::ui::Button>("").onClick.Add(
        engine::Delegate<void()>::Bind<&BlessRect::OnClickBless>(*this));
    goldOptainSwitchImage = &Require<SwitchImage>(_goldImagePath);
    attackDamageSwitchImage = &Require<SwitchImage>(_attackImagePath);
    cooltimeReduceSwitchImage = &Require<SwitchImage>(_cooltimeImagePath);
    const SnapshotDataProperty& owner = Player::SnapshotDataProperty();
    // Without the player's modules there is no bless object to follow: the icons are bound, but no
    // change events are connected.
    if (!owner.HasModules())
        return;
    PlayerBless& bless = owner.Bless();
    _gold =
        bless.OnChangedGoldBlessState.Connect(engine::Delegate<void(bool)>::Bind<&BlessRect::OnGold>(*this));
    _attack = bless.OnChangedAttackDamageBlessState.Connect(
        engine::Delegate<void(bool)>::Bind<&BlessRect::OnAttack>(*this));
    _cooltime = bless.OnChangedCooltimeBlessState.Connect(
        engine::Delegate<void(bool)>::Bind<&BlessRect::OnCooltime>(*this));
}

// Sprite 1 is the lit look and sprite 0 the dark one. The null test lets this run before
// InitReference has bound the icons.
void BlessRect::Light(SwitchImage* image, bool on)
{
    if (image)
        image->SwitchSpriteWithSetNativeSize(on ? 1 : 0);
}

void BlessRect::OnGold(bool on)
{
    Light(goldOptainSwitchImage, on);
}

void BlessRect::OnAttack(bool on)
{
    Light(attackDamageSwitchImage, on);
}

void BlessRect::OnCooltime(bool on)
{
    Light(cooltimeReduceSwitchImage, on);
}

void BlessRect::Enable()
{
    // Until player data exists the icons keep their current look, but the button is still shown. A
    // remaining time above zero counts as running.
    if (Player::SnapshotDataProperty().HasData())
    {
        const SnapshotData& data = Player::Data();
        Light(goldOptainSwitchImage, data.GoldObtainBlessTime() > 0);
        Light(attackDamageSwitchImage, data.AttackDamageBlessTime() > 0);
        Light(cooltimeReduceSwitchImage, data.CooltimeReduceBlessTime() > 0);
    }
    gameObject().SetActive(true);
}

void BlessRect::Disable()
{
    gameObject().SetActive(false);
}

void BlessRect::OnClickBless()
{
    // A click does nothing while the game UI or its bless screen is absent.
    if (GameUI* game = UIManager::Instance().GameUIRoot())
        if (UBaseSubUI* screen = game->Screen(GameUI::Row::BlessUI))
            screen->Enable();
}
