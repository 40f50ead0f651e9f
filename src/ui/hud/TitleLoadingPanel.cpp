/*
 * Opens a panel only when the held reference gives none; Hide never opens one.
 */
#include "ui/hud/TitleLoadingPanel.h"

void TitleLoadingPanel::Show()
{
    if (AddressbleLoadUI* panel = _panel.Get())
        panel->Show();
    else
        _panel = AddressbleLoadUI::Open(_loader);
}

void TitleLoadingPanel::Hide()
{
    if (AddressbleLoadUI* panel = _panel.Get())
        panel->Hide();
}
