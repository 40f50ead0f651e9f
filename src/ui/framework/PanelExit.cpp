/*
 * Plays the close sound even without an interface, then has the main UI, if there is one, switch
 * to no sub screen.
 */
#include "ui/framework/PanelExit.h"

#include "ui/framework/UIManager.h"
#include "ui/framework/UISound.h"
#include "ui/framework/UMainUI.h"

void PanelExit::Close()
{
    UISound::Play(UISound::Close);
    if (!UIManager::HasInstance())
        return;
    // The bar's highlight follows the panel's change.
    if (UMainUI* main = UIManager::Instance().Main())
        main->SetSubUI(UMainUI::eSubUI::None);
}
