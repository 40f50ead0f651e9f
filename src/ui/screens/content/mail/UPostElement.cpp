/*
 * Draws one mail as a reusable row and turns its taps into mailbox calls or callbacks. Initialize
 * has to run before Enable, because it looks up the child widgets that Enable writes to. Enable
 * keeps a copy of the mail in _message and the click handlers work from that copy, so a row
 * emptied by Disable ignores taps. StateOf decides which action button shows, and its enum value
 * doubles as the index into the button array. Claiming and ad unlocking are passed to the mailbox;
 * the row changes its look only when Enable is called again.
 */
#include "ui/screens/content/mail/UPostElement.h"

#include "data/LocalizingManager.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "player/Player.h"
#include "player/PlayerCloudMessage.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/AssetButton.h"
#include "ui/framework/RewardedAdGate.h"
#include "ui/framework/UISound.h"
#include "ui/screens/content/mail/MailText.h"

#include <fmt/format.h>
#include <stdexcept>

namespace
{
constexpr std::int32_t kReceiveKey = 129;
constexpr std::int32_t kReadKey = 130;
constexpr std::int32_t kReceivedKey = 9613;
constexpr std::int32_t kReceiveSound = 10004;
constexpr const char* kPlacement = "AD_Mail_Bonus";
// The order must follow eMessageState, because the state's value indexes the array filled from
// these names: 0 is Btn_Default, 1 is Btn_Read and 2 is Btn_Advertisement.
constexpr std::array<const char*, 3> kButtons{"Btn_Default", "Btn_Read", "Btn_Advertisement"};

// Throws when the child or its component is absent, so a broken template fails during Initialize
// and not at some later draw or tap.
template <typename T>
T& Part(engine::Transform& root, const char* path)
{
    engine::Transform* found = root.Find(path);
    T* part = found ? found->gameObject().GetComponent<T>() : nullptr;
    if (part == nullptr)
        throw std::runtime_error(fmt::format("mail row: '{}' is missing its component", path));
    return *part;
}

PlayerCloudMessage& Mailbox()
{
    return Player::SnapshotDataProperty().CloudMessage();
}
} // namespace

void UPostElement::Initialize(ReadAction onRead, TooltipAction onTooltip)
{
    OnMessageLayerEnable = std::move(onRead);
    OnEnableTooltip = std::move(onTooltip);
    engine::Transform& root = transform();
    _background = gameObject().GetComponent<engine::ui::Image>();
    _typeIcon = &Part<engine::ui::Image>(root, "Img_Type");
    _titleText = &Part<engine::ui::Label>(root, "Text_Title");
    _remainingText = &Part<engine::ui::Label>(root, "Text_RemainingDate");
    // Btn_Asset carries both components: the AssetButton draws the reward, while the Image takes
    // the sprite that marks ad-locked mails and later anchors the tooltip.
    _assetButton = &Part<AssetButton>(root, "Btn_Asset");
    _assetImage = &Part<engine::ui::Image>(root, "Btn_Asset");
    _assetButton->Initialize();
    _assetButton->onClick.Add(engine::Delegate<void()>::Bind<&UPostElement::OnClickAsset>(*this));
    for (std::size_t i = 0; i < kButtons.size(); ++i)
        _buttonDictionary[i] = &Part<engine::ui::Button>(root, kButtons[i]).gameObject();
    _receiveText = &Part<engine::ui::Label>(root, "Btn_Default/Text");
    _readText = &Part<engine::ui::Label>(root, "Btn_Read/Text");
    Part<engine::ui::Button>(root, "Btn_Default")
        .onClick.Add(engine::Delegate<void()>::Bind<&UPostElement::OnClickReceive>(*this));
    Part<engine::ui::Button>(root, "Btn_Read")
        .onClick.Add(engine::Delegate<void()>::Bind<&UPostElement::OnClickRead>(*this));
    Part<engine::ui::Button>(root, "Btn_Advertisement")
        .onClick.Add(engine::Delegate<void()>::Bind<&UPostElement::OnClickAdvertisement>(*this));
}

eMessageState UPostElement::StateOf(const CloudMessage& message)
{
    // The checks run in order and the first match wins: received, then ad lock, then body, then
    // rewards. An unreceived mail with rewards, no ad lock and Message 5 gives Read, so its
    // rewards are claimed in the read layer and not from the row.
    const bool rewards = MailText::HasRewards(message);
    if (message.IsReceived)
        return eMessageState::Read;
    if (message.RequireAdvertisement)
        return rewards ? eMessageState::Advertisement : eMessageState::Read;
    if (message.Message != 0)
        return eMessageState::Read;
    return rewards ? eMessageState::Default : eMessageState::Read;
}

void UPostElement::Enable(const CloudMessage& message)
{
    _message = message;
    // The captions depend on the language alone, so they are rewritten only when it differs from
    // the one last drawn.
    if (const eLanguage language = LocalizingManager::GetCurrentLanguage(); language != _currentLanguage)
    {
        _currentLanguage = language;
        _receiveText->SetText(LocalizingManager::GetLocalizing(kReceiveKey));
        _readText->SetText(LocalizingManager::GetLocalizing(kReadKey));
    }
    MailText::Title(*_titleText, message);
    _remainingText->SetText(MailText::Remaining(message));
    _background->SetSprite(_backgroundArr[message.RequireAdvertisement ? 0 : 1]);
    _assetImage->SetSprite(_btnAssetImgArr[message.RequireAdvertisement ? 0 : 1]);
    const eMessageState state = StateOf(message);
    // Only the button of the last state is switched off, so _messageState must name the one that
    // is active. This also relies on the template leaving the other buttons inactive at first.
    if (state != _messageState)
    {
        _buttonDictionary[static_cast<std::size_t>(_messageState)]->SetActive(false);
        _messageState = state;
    }
    _buttonDictionary[static_cast<std::size_t>(state)]->SetActive(true);
    if (!MailText::HasRewards(message))
        _assetButton->gameObject().SetActive(false);
    else
    {
        // The row has room for the first reward only. Amounts {50, 3} show 50, and a null or empty
        // amount list shows 0 instead of calling front() on nothing.
        const std::int64_t amount =
            message.RewardAmount && !message.RewardAmount->empty() ? message.RewardAmount->front() : 0;
        _assetButton->Enable(message.RewardIndex->front(), amount);
        _assetButton->SetReceived2(message.IsReceived);
        if (message.IsReceived)
        {
            // Overwrites the remaining time and the background set above, so this block has to
            // stay after those calls.
            _remainingText->SetText(LocalizingManager::GetLocalizing(kReceivedKey));
            _remainingText->SetColor(engine::Color{0.2f, 0.5f, 1.0f, 1.0f});
            _background->SetSprite(_backgroundArr[2]);
            _typeIcon->SetSprite(_postArr[1]);
        }
        else
        {
            _remainingText->SetColor(engine::Color{1.0f, 0.5f, 0.0f, 1.0f});
            _typeIcon->SetSprite(_postArr[0]);
        }
    }
    gameObject().SetActive(true);
}

void UPostElement::Disable()
{
    // Emptying the copy is what marks the row as unused: UPostUI skips rows without a message when
    // it looks for a changed mail or receives all.
    _message.reset();
    gameObject().SetActive(false);
}

void UPostElement::OnClickReceive()
{
    if (!_message)
        return;
    UISound::Play(kReceiveSound);
    // Redrawing is left to UPostUI, which listens to the mailbox's change event and finds the row
    // by mail index.
    Mailbox().ReceiveMessageReward(_message->Index);
}

void UPostElement::OnClickRead()
{
    if (_message && OnMessageLayerEnable)
        OnMessageLayerEnable(*_message);
}

void UPostElement::OnClickAdvertisement()
{
    if (!_message || !_message->RequireAdvertisement)
        return;
    // The callback captures the index and not the row, so it still unlocks the tapped mail if the
    // row has been given another one by then.
    const std::int64_t index = _message->Index;
    RewardedAdGate::Grant(kPlacement, [index] { Mailbox().ReadAdvertisementMessage(index); });
}

void UPostElement::OnClickAsset()
{
    if (_message && MailText::HasRewards(*_message) && OnEnableTooltip)
        OnEnableTooltip(static_cast<eAssetType>(_message->RewardIndex->front()),
                        static_cast<engine::RectTransform&>(_assetImage->transform()));
}
