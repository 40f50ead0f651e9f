#include "ui/framework/StoreShortcut.h"

#include "engine/Connection.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "ui/framework/HaltingGuide.h"
#include "ui/framework/StoreScreen.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UMainUI.h"

namespace
{

// The highlight the shortcut armed, and the panel change that releases it when the store closes
// first.
HaltingGuide storeGuide;
engine::Connection storeClosed;

} // namespace

StoreScreen* StoreShortcut::Open(StoreTab tab)
{
    UMainUI* main = UIManager::HasInstance() ? UIManager::Instance().Main() : nullptr;
    if (main == nullptr)
        return nullptr;
    // Asking for the screen that is open would close it.
    if (main->SubUI() != UMainUI::eSubUI::Store)
        main->SetSubUI(UMainUI::eSubUI::Store);
    auto* store = dynamic_cast<StoreScreen*>(main->GetSubUI(UMainUI::eSubUI::Store));
    if (store != nullptr)
        store->SetSubUI(tab);
    return store;
}

bool StoreShortcut::OpenWithHighlight(StoreTab tab, std::string_view package, std::int64_t maskRow)
{
    StoreScreen* store = Open(tab);
    if (store == nullptr)
        return false;
    // A card the tab does not show (sold out) gets no highlight: a hole over nothing would hold
    // the game with nothing to tap.
    if (!package.empty() && store->ScrollToPackage(package) == nullptr)
    {
        engine::Log::Error("Target object not found!");
        return false;
    }
    if (!storeGuide.Start(maskRow, [] { storeClosed.Disconnect(); }))
        return false;
    // The back key or the exit closes the store under the highlight: the game goes on.
    if (UMainUI* main = UIManager::Instance().Main())
        storeClosed = main->OnSubUIChanged().Connect(
            [](UMainUI::eSubUI open)
            {
                if (open != UMainUI::eSubUI::Store)
                {
                    storeClosed.Disconnect();
                    storeGuide.Stop();
                }
            });
    return true;
}

bool StoreShortcut::IsWaiting()
{
    return storeGuide.Running();
}
