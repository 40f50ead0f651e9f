#pragma once

#include "core/DateTime.h"
#include "engine/Event.h"
#include "engine/OrderedMap.h"
#include "player/CloudMessage.h"
#include "player/PlayerData.h"

#include <cstdint>

// The mailbox: public mails from the server, the game's own daily and gift mails, their rewards and
// their saved form. Every mail in the mailbox is also kept in the save's PrivateMessageDic under its
// index, so the mailbox is rebuilt from the save whenever the module is built.
class PlayerCloudMessage : public PlayerData
{
public:
    using MessageDictionary = engine::OrderedMap<std::int64_t, CloudMessage>;

    // The game's own mails.
    static constexpr std::int64_t DailyGemMessageIndex = 1;
    static constexpr std::int64_t DailyAdGemMessageIndex = 2;
    static constexpr std::int64_t DailyKeyMessageIndex = 3;
    static constexpr std::int64_t UpdateGiftMessageIndex = 4;
    static constexpr std::int64_t WelcomeGiftMessageIndex = 5;
    // Indexes up to this one are the game's own in the mailbox: public mail never takes them, or
    // the two would replace each other.
    static constexpr std::int64_t LastGameMessageIndex = WelcomeGiftMessageIndex;
    static constexpr bool IsGameMessageIndex(std::int64_t index) { return index <= LastGameMessageIndex; }

    explicit PlayerCloudMessage(SnapshotDataProperty& owner);

    // ---- the mailbox ----
    // Adds a mail whose index is new to the mailbox, and to the save unless the save has that index.
    void AddCloudMessage(const CloudMessage& message);
    // Takes a mail out of the mailbox and the save; the change event is raised in any case.
    void RemoveMessage(std::int64_t index);
    // Removes every mail whose validity ended at or before now.
    void RemoveInvalidMessage();
    // The mailbox in its own order, after the expired mails are removed.
    const MessageDictionary& GetMessageDictionary();
    // The mail, or null; valid until the mailbox changes.
    const CloudMessage* GetMessage(std::int64_t index) const;
    // The mailbox is not empty (received mails count too).
    bool IsThereReceivableItem() const;
    // True when every mail is received or still needs its ad, also for an empty mailbox: the badge
    // then has nothing to take at once.
    bool OnlyAdvertisementsExists() const;

    // ---- taking mail ----
    // The ad of an ad-locked mail was watched: the mail can be received now.
    void ReadAdvertisementMessage(std::int64_t index);
    // Grants a mail's rewards. A mail without body text is then removed; one with a body stays,
    // marked received. Nothing for a missing, reward-less or received mail. The ad lock is the
    // screen's business. True when the rewards were granted now.
    bool ReceiveMessageReward(std::int64_t index);
    // Deletes the received mails and the mails without rewards.
    void RemoveReadedMessage();

    // ---- the game's mails ----
    // The daily gems, the daily ad gems and the daily key of the weekday, replacing yesterday's.
    void DailyChanged();
    // The gift after an app update.
    void UpdateChanged();
    void GiveWelcomeGift();
    // The content key the daily key mail gives on a day of the week (0 Sunday to 6 Saturday).
    static eAssetType GetRewardIndex(int dayOfWeek);

    // A mail was removed, received or unlocked; the mail index.
    engine::Event<std::int64_t> OnChangedMessageEvent;

private:
    // Reads the saved mails into the mailbox. A damaged one is left out with a warning, its text
    // stays saved.
    void LoadStoredMessages();
    void Store(const CloudMessage& message);
    bool IsStored(std::int64_t index) const;
    // Replaces a game mail by a new one with a single reward, registered today.
    void MakeGameMessage(std::int64_t index, std::int64_t title, std::int64_t message, eAssetType reward,
                         std::int64_t amount, bool requireAdvertisement, DateTime validDate);

    MessageDictionary _publicMessageDictionary;
};
