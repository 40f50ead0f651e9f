/*
 * Offers the player a reward for watching an ad and makes sure the offer ends in one outcome.
 * EnablePortraitAD stores a success and a cancel callback and shows the popup; OnClickPlay
 * requests the ad, whose payment reaches OnEvent, while closing goes through Disable. OnEvent runs
 * the success callback and Disable runs the cancel callback, and each is emptied before it is
 * called. Players with the advertisement pass skip the popup and go straight to OnEvent.
 */
#include "ui/screens/store/UAdvertisementUI.h"

#include "data/CharacterTable.h"
#include "data/LocalizingManager.h"
#include "data/loader/DataManager.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "flow/AdMobManager.h"
#include "player/Player.h"
#include "player/PlayerAdvertisement.h"
#include "player/PlayerDailyQuest.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/UISound.h"
#include "ui/hud/UPlayerPropertyUI.h"
#include "ui/results/ResultAssets.h"

namespace
{
constexpr std::int32_t kCancelKey = 1129;
} // namespace

void UAdvertisementUI::InitReference()
{
    _portraitRectObj = &Child(kPortraitRect);
    _portraitImg = &Require<engine::ui::Image>(kPortrait);
    _titleText = &Require<engine::ui::Label>(kTitle);
    _describeText = &Require<engine::ui::Label>(kDescribe);
    _cancelButtonText = &Require<engine::ui::Label>(kCancelText);
    Require<engine::ui::Button>(kPlay).onClick.Add(
        engine::Delegate<void()>::Bind<&UAdvertisementUI::OnClickPlay>(*this));
    Require<engine::ui::Button>(kCancel).onClick.Add(
        engine::Delegate<void()>::Bind<&UAdvertisementUI::Disable>(*this));
    // The handler is kept outside this popup, so it holds a Ref and checks it rather than
    // capturing a bare pointer. Offers that arrive this way have no cancel callback.
    UPlayerPropertyUI::SetAdOffer(
        [self = engine::Ref<UAdvertisementUI>(this)](std::function<void()> reward,
                                                     const std::string& placement)
        {
            if (UAdvertisementUI* popup = self.Get())
                popup->EnablePortraitAD(std::move(reward), placement, {});
        });
}

void UAdvertisementUI::OnDestroy()
{
    // Replaces the handler set in InitReference with an empty one, so the property UI no longer
    // keeps an offer for a destroyed popup.
    UPlayerPropertyUI::SetAdOffer({});
}

void UAdvertisementUI::EnablePortraitAD(std::function<void()> callback, const std::string& adName,
                                        std::function<void()> cancelCallback)
{
    // Wraps the caller's reward so that each successful offer also advances the daily ad quest,
    // even if the caller passed no callback. The reward runs before the quest step.
    _successCallback = [callback = std::move(callback)]
    {
        if (callback)
            callback();
        if (Player::SnapshotDataProperty().HasModules())
            Player::SnapshotDataProperty().DailyQuest().TriggerQuestProgress(eDailyQuestType::AdCount);
    };
    _cancelCallback = std::move(cancelCallback);
    _adName = adName;
    // The callbacks are stored before this check because OnEvent takes the reward from
    // _successCallback.
    if (Player::Data().IsAdvertisementPass())
    {
        Player::SnapshotDataProperty().Advertisement().WatchedAdvertisement();
        OnEvent();
        return;
    }
    const auto* table = DataManager::Find<CharacterTable>();
    // If the main character has no row, the portrait keeps the sprite it had.
    if (const Data::CharacterData* row = table ? table->Item(Player::Data().MainCharacter()) : nullptr)
        _portraitImg->SetSprite(ResultAssets::Sprite(row->PortraitAdvertisementPath));
    RedrawRectState(0);
    Enable();
}

void UAdvertisementUI::Enable()
{
    Refresh();
    UISound::Play(UISound::Open);
    gameObject().SetActive(true);
}

// The popup stays open while the ad runs; it closes when the payment calls OnEvent. Without an ad
// manager the tap does nothing.
void UAdvertisementUI::OnClickPlay()
{
    if (!AdMobManager::HasInstance())
        return;
    // The ad may pay after this popup is gone.
    AdMobManager::Instance().GenerateReward(
        [self = engine::Ref<UAdvertisementUI>(this)]
        {
            if (UAdvertisementUI* popup = self.Get())
                popup->OnEvent();
        },
        _adName);
}

void UAdvertisementUI::OnEvent()
{
    // Dropped first because OnEvent ends in Disable, which would otherwise report a cancel after a
    // paid reward.
    _cancelCallback = nullptr;
    // Once: a second payment of the same offer grants nothing.
    if (std::function<void()> success = std::exchange(_successCallback, nullptr))
        success();
    Disable();
}

void UAdvertisementUI::Disable()
{
    // The exchange empties the member before the call, so a cancel callback that closes the popup
    // again does not run twice.
    if (std::function<void()> cancel = std::exchange(_cancelCallback, nullptr))
        cancel();
    // Once the popup is closed, a payment that arrives late finds no reward to grant.
    _successCallback = nullptr;
    // The pass route gets here without opening the popup, so the close sound plays only if it was
    // active.
    if (gameObject().activeSelf())
        UISound::Play(UISound::Close);
    gameObject().SetActive(false);
}

void UAdvertisementUI::RedrawRectState(int type)
{
    // Type 0 shows the portrait layout and any other value hides it; EnablePortraitAD passes 0.
    _portraitRectObj->SetActive(type == 0);
}

void UAdvertisementUI::OnRefresh()
{
    _cancelButtonText->SetText(LocalizingManager::GetLocalizing(kCancelKey));
    _titleText->SetText(LocalizingManager::GetLocalizing(_titleKey));
    _describeText->SetText(LocalizingManager::GetLocalizing(_describeKey));
}
