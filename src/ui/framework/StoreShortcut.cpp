#include "ui/framework/StoreShortcut.h"

#include "battle/stages/StageManager.h"
#include "core/TimeManager.h"
#include "engine/Connection.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "ui/framework/GameUI.h"
#include "ui/framework/StoreScreen.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UMainUI.h"
#include "ui/hud/UGuideUI.h"

namespace
{

// The guide the shortcut armed, and the panel change that releases it when the store closes first.
engine::Ref<UGuideUI> waitingGuide;
engine::Connection storeClosed;

void HoldGame(bool hold)
{
    if (StageManager::HasInstance())
        StageManager::Instance().LockStage = hold;
    if (TimeManager::HasInstance())
        TimeManager::Instance().IsActiveTimeFlow = !hold;
}

void Release()
{
    storeClosed.Disconnect();
    if (UGuideUI* guide = waitingGuide.Get())
        guide->Disable();
    waitingGuide = nullptr;
    HoldGame(false);
}

UGuideUI* Guide()
{
    if (!UIManager::HasInstance() || !UIManager::Instance().GameUIRoot())
        return nullptr;
    return dynamic_cast<UGuideUI*>(UIManager::Instance().GameUIRoot()->Screen(GameUI::Row::GuidUI));
}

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
    UGuideUI* guide = Guide();
    if (guide == nullptr || !guide->SetMask(maskRow, [] { Release(); }))
        return false;
    guide->Enable();
    waitingGuide = guide;
    HoldGame(true);
    // The back key or the exit closes the store under the highlight: the game goes on.
    if (UMainUI* main = UIManager::Instance().Main())
        storeClosed = main->OnSubUIChanged().Connect(
            [](UMainUI::eSubUI open)
            {
                if (open != UMainUI::eSubUI::Store)
                    Release();
            });
    return true;
}

bool StoreShortcut::IsWaiting()
{
    return waitingGuide.Get() != nullptr;
}
