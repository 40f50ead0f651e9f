/*
 * Shows whether the Google provider is linked and drives the linking of an account. A click asks
 * the network manager to start a link; its callback reads the other save and opens the nested
 * choice layer, whose event comes back here and is passed on as an eLinkChoice. While the layer is
 * enabled, the manager's connect event redraws the buttons. Initialization must come before Enable
 * or Disable, since both rely on the choice layer or the children being resolved.
 */
#include "ui/screens/account/SignInLayer.h"

#include "core/TimeManager.h"
#include "data/LocalizingManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "flow/NetworkManager.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDocument.h"
#include "ui/framework/GameUI.h"
#include "ui/framework/UIManager.h"

namespace
{
constexpr std::int32_t kTitleKey = 169;
constexpr std::int32_t kDescribeKey = 178;
constexpr std::int32_t kDescribeMoreKey = 506;
constexpr std::int32_t kConnectedKey = 199;
// The same text key as the title of the delete popup that this button opens, so the two read
// alike.
constexpr std::int32_t kRemoveKey = 177;
} // namespace

void SignInLayer::InitReference()
{
    Require<engine::ui::Button>(kGoogle).onClick.Add([this] { OnClickSignIn(); });
    Require<engine::ui::Button>(kApple).onClick.Add([this] { OnClickSignIn(); });
    // No Apple platform here.
    Child(kApple).SetActive(false);
    Require<engine::ui::Button>(kRemove).onClick.Add(
        []
        {
            // Without a UI manager, a game UI root or the popup's screen, the click does nothing.
            if (!UIManager::HasInstance() || UIManager::Instance().GameUIRoot() == nullptr)
                return;
            if (UBaseSubUI* popup = UIManager::Instance().GameUIRoot()->Screen(GameUI::Row::DeleteAccountUI))
                popup->Enable();
        });
    Require<engine::ui::Button>(kExit).onClick.Add([this] { StepBackLayer(); });
    _selectAccountLayer = &Require<SelectAccountLayer>(kSelectAccount);
    // The nested layer is initialized here, before its event is connected and before ViewProvider
    // can use its card viewers, which its InitReference creates.
    _selectAccountLayer->Initialize();
    _selectAccountLayer->OnSelectSignEvent.Add(
        engine::Delegate<void(
            SelectAccountLayer::eSelectTarget)>::Bind<&SignInLayer::OnSelectSignEventCallback>(*this));
}

void SignInLayer::Enable()
{
    Refresh();
    // Drawn once directly, because the event connected below reports only what happens after this
    // point.
    DrawState();
    if (NetworkManager::HasInstance())
        _linkEnds = NetworkManager::Instance().OnConnectSignProviderEvent.Connect(
            engine::Delegate<void()>::Bind<&SignInLayer::DrawState>(*this));
    gameObject().SetActive(true);
}

void SignInLayer::Disable()
{
    // The choice layer goes first: if its question is still open, it raises None, which reaches
    // ChooseLink as Cancel before LeaveLink runs. If nothing is being asked, its answer step does
    // nothing.
    _selectAccountLayer->Disable();
    // A link the player no longer sees ends as a Cancel: its choice is never asked under a closed
    // panel.
    if (NetworkManager::HasInstance())
        NetworkManager::Instance().LeaveLink();
    _linkEnds.Disconnect();
    gameObject().SetActive(false);
}

void SignInLayer::DrawState()
{
    // A missing manager is drawn as not linked: the Google button is shown but disabled, and the
    // connected image is hidden.
    const NetworkManager* network = NetworkManager::HasInstance() ? &NetworkManager::Instance() : nullptr;
    const bool google = network && network->HasProvider(eSignProvider::Google);
    Child(kGoogle).SetActive(!google);
    // One link at a time: the button waits while one runs.
    Require<engine::ui::Button>(kGoogle).SetInteractable(network && !network->IsLinking());
    Child(kConnected).SetActive(google);
    Require<engine::ui::Label>(std::string(kConnected) + "/Text")
        .SetText(LocalizingManager::GetLocalizing(kConnectedKey));
    Require<engine::ui::Label>(std::string(kRemove) + "/Text")
        .SetText(LocalizingManager::GetLocalizing(kRemoveKey));
}

void SignInLayer::OnClickSignIn()
{
    if (!NetworkManager::HasInstance())
        return;
    NetworkManager& network = NetworkManager::Instance();
    // The callback runs when the manager calls it, not necessarily during the click, so it fetches
    // the manager and its snapshot again. With no snapshot there is no choice to show, and it
    // returns without calling ChooseLink.
    const bool started = network.StartLink(
        [this]
        {
            NetworkManager& n = NetworkManager::Instance();
            if (!n.GetProviderSnapshot())
                return;
            SnapshotDocument::ReadResult found =
                SnapshotDocument::Read(*n.GetProviderSnapshot(), TimeManager::DeviceUtcNow());
            if (!found.Ok())
            {
                // A save the game cannot read is not offered: the guest stays.
                n.ChooseLink(eLinkChoice::Cancel);
                return;
            }
            // The read result lives only until this callback returns, so the choice layer has to
            // take what it needs during the call.
            _selectAccountLayer->ViewProvider(eSignProvider::Google, *found.Data);
        });
    // Redrawn only if a link began, so that IsLinking can disable the button at once. Later
    // redraws come from the connect event.
    if (started)
        DrawState();
}

void SignInLayer::OnSelectSignEventCallback(SelectAccountLayer::eSelectTarget target)
{
    if (!NetworkManager::HasInstance())
        return;
    // Load takes the linked account's save, Current keeps the one being played, and None, which
    // also stands for the layer being closed unanswered, cancels the link.
    switch (target)
    {
    case SelectAccountLayer::eSelectTarget::Load:
        NetworkManager::Instance().ChooseLink(eLinkChoice::LoadOther);
        break;
    case SelectAccountLayer::eSelectTarget::Current:
        NetworkManager::Instance().ChooseLink(eLinkChoice::KeepCurrent);
        break;
    case SelectAccountLayer::eSelectTarget::None:
        NetworkManager::Instance().ChooseLink(eLinkChoice::Cancel);
        break;
    }
}

void SignInLayer::OnRefresh()
{
    Require<engine::ui::Label>(kTitle).SetText(LocalizingManager::GetLocalizing(kTitleKey));
    Require<engine::ui::Label>(kDescribe).SetText(LocalizingManager::GetLocalizing(kDescribeKey) + "\n" +
                                                  LocalizingManager::GetLocalizing(kDescribeMoreKey));
}
