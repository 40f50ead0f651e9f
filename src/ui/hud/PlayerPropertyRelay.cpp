/*
 * Forwards each redraw request to the current top bar; without one the request is dropped, not
 * kept for later.
 */
#include "ui/hud/PlayerPropertyRelay.h"

#include "ui/hud/UPlayerPropertyUI.h"

void PlayerPropertyRelay::OnUpdateAcceleratorInfo()
{
    if (UPlayerPropertyUI* bar = UPlayerPropertyUI::Current())
        bar->OnUpdateAcceleratorInfo();
}

void PlayerPropertyRelay::RefreshRouletteButton()
{
    if (UPlayerPropertyUI* bar = UPlayerPropertyUI::Current())
        bar->RefreshRouletteButton();
}
