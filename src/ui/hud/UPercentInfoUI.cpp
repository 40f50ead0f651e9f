/*
 * Collects the rows found under the window once, initialises them, and passes each refresh on to
 * them, so derived windows only have to fill them.
 */
#include "ui/hud/UPercentInfoUI.h"

#include "engine/GameObject.h"
#include "ui/framework/UISound.h"
#include "ui/hud/UPercentInfoUIElement.h"

void UPercentInfoUI::InitReference()
{
    _percentInfoElements = gameObject().GetComponentsInChildren<UPercentInfoUIElement>(true);
    for (UPercentInfoUIElement* row : _percentInfoElements)
        row->Initialize();
    OnRefresh();
}

void UPercentInfoUI::Enable()
{
    UISound::Play(UISound::Open);
    gameObject().SetActive(true);
    OnRefresh();
}

void UPercentInfoUI::Disable()
{
    // Keeps a Disable on a window that is already hidden silent.
    if (gameObject().activeSelf())
        UISound::Play(UISound::Close);
    gameObject().SetActive(false);
}

void UPercentInfoUI::OnRefresh()
{
    for (UPercentInfoUIElement* row : _percentInfoElements)
        row->Refresh();
}
