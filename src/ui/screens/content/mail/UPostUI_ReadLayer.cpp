/*
 * Shows one opened mail with its body and rewards and lets the player claim them. Initialize
 * collects the reward slots and has to run before Enable, which copies the mail into _message and
 * fills the slots. Filling, marking, hiding and tapping slots are all bounded by Shown, which
 * counts from _message, so the copy is set before the slots are filled and cleared after they are
 * hidden. A claim reads the mail back from the mailbox and redraws from the result, or closes the
 * layer when the mail is gone and paid nothing.
 */
#include "ui/screens/content/mail/UPostUI_ReadLayer.h"

#include "data/LocalizingManager.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "player/Player.h"
#include "player/PlayerCloudMessage.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/AssetButton.h"
#include "ui/framework/SwitchButton.h"
#include "ui/screens/content/mail/MailText.h"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>

namespace
{
constexpr std::int32_t kReceiveKey = 129;
constexpr std::int32_t kReceivedKey = 192;
constexpr std::int32_t kDoneKey = 9613;
constexpr std::int32_t kTakenKey = 158;

// Fails loudly at set-up when the template lacks a child or its component, so the stored pointers
// are not null afterwards.
template <typename T>
T& Part(engine::Transform& root, const char* path)
{
    engine::Transform* found = root.Find(path);
    T* part = found ? found->gameObject().GetComponent<T>() : nullptr;
    if (part == nullptr)
        throw std::runtime_error(fmt::format("mail read layer: '{}' is missing its component", path));
    return *part;
}
} // namespace

void UPostUI_ReadLayer::Initialize(TooltipAction onTooltip)
{
    OnEnableTooltip = std::move(onTooltip);
    engine::Transform& root = transform();
    _typeIcon = &Part<engine::ui::Image>(root, "Panel/Img_Type");
    _titleText = &Part<engine::ui::Label>(root, "Panel/Text_Title");
    _remainingText = &Part<engine::ui::Label>(root, "Panel/Text_RemainingDate");
    _messageText = &Part<engine::ui::Label>(root, "Panel/Text_Message");
    engine::Transform& slots = *root.Find("Panel/AssetLayer");
    for (int k = 0; k < slots.childCount(); ++k)
    {
        auto* button = slots.GetChild(k).gameObject().GetComponent<AssetButton>();
        // A child without an AssetButton uses up no slot number: if child 1 of 3 is plain,
        // children 0 and 2 become slots 0 and 1.
        if (button == nullptr)
            continue;
        // Taken before push_back, so it equals the button's own position in the array and matches
        // the reward at that position.
        const std::size_t slot = _messageButtonArr.size();
        button->Initialize();
        button->onClick.Add(
            [this, slot, button]
            {
                // Tested at tap time, because the open mail and its number of rewards change after
                // the handler is added.
                if (_message && slot < Shown() && OnEnableTooltip)
                    OnEnableTooltip(static_cast<eAssetType>((*_message->RewardIndex)[slot]),
                                    static_cast<engine::RectTransform&>(button->transform()));
            });
        button->gameObject().SetActive(false);
        _messageButtonArr.push_back(button);
    }
    _receiveButton = &Part<SwitchButton>(root, "Panel/Btn_Receive");
    _receiveText = &Part<engine::ui::Label>(root, "Panel/Btn_Receive/Text");
    _receiveButton->onClick.Add(engine::Delegate<void()>::Bind<&UPostUI_ReadLayer::OnClickReceive>(*this));
    Part<engine::ui::Button>(root, "Panel/Btn_Exit")
        .onClick.Add(engine::Delegate<void()>::Bind<&UPostUI_ReadLayer::Disable>(*this));
    gameObject().SetActive(false);
}

std::size_t UPostUI_ReadLayer::Shown() const
{
    // Both lists are dereferenced below, so a mail without an amount list counts as showing no
    // rewards.
    if (!_message || !MailText::HasRewards(*_message) || !_message->RewardAmount)
        return 0;
    // With 3 reward indexes, 2 amounts and 5 slots this gives 2, so no loop reads past the
    // shortest list.
    return std::min(
        {_message->RewardIndex->size(), _message->RewardAmount->size(), _messageButtonArr.size()});
}

void UPostUI_ReadLayer::Enable(const CloudMessage& message)
{
    if (const eLanguage language = LocalizingManager::GetCurrentLanguage(); language != _currentLanguage)
    {
        _currentLanguage = language;
        _receiveText->SetText(LocalizingManager::GetLocalizing(kReceiveKey));
    }
    // Has to come before the loop: Shown counts from _message, and with the previous mail or none
    // it would give the wrong number of slots.
    _message = message;
    for (std::size_t i = 0; i < Shown(); ++i)
        _messageButtonArr[i]->Enable((*message.RewardIndex)[i], (*message.RewardAmount)[i]);
    DrawReceiveState();
    MailText::Title(*_titleText, message);
    MailText::Body(*_messageText, message);
    _remainingText->SetText(message.IsReceived ? LocalizingManager::GetLocalizing(kDoneKey)
                                               : MailText::Remaining(message));
    _typeIcon->SetSprite(_postArr[message.IsReceived ? 1 : 0]);
    gameObject().SetActive(true);
}

void UPostUI_ReadLayer::DrawReceiveState()
{
    // A mail with nothing to claim counts as done too, so the button is disabled for it just as
    // for a received one, and the slots take the same flag.
    const bool done = !_message || !MailText::HasRewards(*_message) || _message->IsReceived;
    _receiveButton->SetImage(!done);
    _receiveButton->SetInteractable(!done);
    for (std::size_t i = 0; i < Shown(); ++i)
        _messageButtonArr[i]->SetReceived(done);
}

void UPostUI_ReadLayer::OnClickReceive()
{
    if (!_message)
        return;
    PlayerCloudMessage& mailbox = Player::SnapshotDataProperty().CloudMessage();
    const bool received = mailbox.ReceiveMessageReward(_message->Index);
    // Read back after the claim, which may have changed the mail or removed it from the mailbox.
    const CloudMessage* now = mailbox.GetMessage(_message->Index);
    if (now == nullptr && !received)
    {
        // The mail went (it expired while it was open) and paid nothing: there is nothing to claim.
        Disable();
        return;
    }
    // If the mail is gone here it did pay, since the unpaid case returned above. The local copy is
    // then marked received so that the layer can still show the outcome.
    if (now != nullptr)
        _message = *now;
    else
        _message->IsReceived = true;
    // Works from _message, so it must follow the update above or the button would stay claimable.
    DrawReceiveState();
    _receiveText->SetText(LocalizingManager::GetLocalizing(kReceivedKey));
    if (_message->IsReceived)
    {
        _typeIcon->SetSprite(_postArr[1]);
        _remainingText->SetText(LocalizingManager::GetLocalizing(kTakenKey));
    }
    else
        _typeIcon->SetSprite(_postArr[0]);
}

void UPostUI_ReadLayer::Disable()
{
    // The slots are hidden before the reset because Shown gives 0 once _message is empty; in the
    // other order they would stay active. With no mail open the loop simply does nothing.
    for (std::size_t i = 0; i < Shown(); ++i)
        _messageButtonArr[i]->gameObject().SetActive(false);
    _message.reset();
    gameObject().SetActive(false);
}
