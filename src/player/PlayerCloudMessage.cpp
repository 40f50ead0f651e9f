/*
 * Keeps a mailbox in two copies: parsed mails in _publicMessageDictionary and their text form in
 * the save, both under the mail index. Loading fills the first from the second, and after that
 * Store and RemoveMessage carry changes to the save. Mails arrive through AddCloudMessage, either
 * from callers or built here by MakeGameMessage for daily, update and welcome gifts. Taking one
 * pays its rewards and then deletes it or marks it received, and expired mails go when the
 * dictionary is asked for.
 */
#include "player/PlayerCloudMessage.h"

#include "engine/Log.h"
#include "player/SnapshotDataProperty.h"

#include <chrono>
#include <string>
#include <vector>

namespace
{

constexpr std::int64_t DailyGemTitle = 136;
constexpr std::int64_t WeekendGemTitle = 140;
constexpr std::int64_t DailyGems = 3500;
constexpr std::int64_t WeekendGems = 6000;
constexpr std::int64_t DailyAdGemTitle = 544;
constexpr std::int64_t DailyAdGems = 2000;
constexpr std::int64_t DailyKeyTitle = 543;
constexpr std::int64_t DailyKeys = 2;
constexpr std::int64_t UpdateGiftTitle = 9915;
constexpr std::int64_t UpdateGiftMessage = 9916;
constexpr std::int64_t UpdateGiftGems = 3000;
constexpr std::int64_t WelcomeGiftTitle = 9918;
constexpr std::int64_t WelcomeGiftGems = 4000;

std::string Key(std::int64_t index)
{
    return std::to_string(index);
}

// Has to hold before RewardIndex is dereferenced; a missing list and an empty one both mean no
// rewards.
bool HasRewards(const CloudMessage& mail)
{
    return mail.RewardIndex && !mail.RewardIndex->empty();
}

} // namespace

PlayerCloudMessage::PlayerCloudMessage(SnapshotDataProperty& owner) : PlayerData(owner)
{
    LoadStoredMessages();
}

// ---- the mailbox ----------------------------------------------------------------------------------

void PlayerCloudMessage::LoadStoredMessages()
{
    for (const auto& [key, text] : Data().PrivateMessageDic())
    {
        auto mail = CloudMessage::FromStored(key, text);
        if (!mail)
            continue;
        // Later saves and removals build the key from the index, so a mail under another key could
        // never be updated or deleted.
        if (Key(mail->Index) != key)
        {
            engine::Log::Warning("stored mail \"{}\" left out of the mailbox: it holds mail {}", key,
                                 mail->Index);
            continue;
        }
        _publicMessageDictionary.emplace(mail->Index, std::move(*mail));
    }
}

// Neither copy is overwritten: a mail whose index is already in the box is ignored, so one
// delivered again keeps its received and ad state. To replace a mail, remove it first.
void PlayerCloudMessage::AddCloudMessage(const CloudMessage& message)
{
    _publicMessageDictionary.emplace(message.Index, message);
    if (!IsStored(message.Index))
        Store(message);
}

// Both copies are gone before the event, so a listener that looks the mail up finds nothing. The
// event is raised even if there was no such mail.
void PlayerCloudMessage::RemoveMessage(std::int64_t index)
{
    Data().PrivateMessageDic().erase(Key(index));
    _publicMessageDictionary.erase(index);
    OnChangedMessageEvent.Raise(index);
}

void PlayerCloudMessage::RemoveInvalidMessage()
{
    const DateTime now = Owner().UtcNow();
    // Collected first, because RemoveMessage erases from the map being walked and would invalidate
    // the loop's iterator.
    std::vector<std::int64_t> expired;
    for (const auto& [index, mail] : _publicMessageDictionary)
    {
        // A mail is over at the very moment of its end date, not after it.
        if (mail.ValidDate <= now)
            expired.push_back(index);
    }
    for (const std::int64_t index : expired)
        RemoveMessage(index);
}

const PlayerCloudMessage::MessageDictionary& PlayerCloudMessage::GetMessageDictionary()
{
    // Purging first means that this getter can change the save and raise events.
    RemoveInvalidMessage();
    return _publicMessageDictionary;
}

const CloudMessage* PlayerCloudMessage::GetMessage(std::int64_t index) const
{
    const auto found = _publicMessageDictionary.find(index);
    return found == _publicMessageDictionary.end() ? nullptr : &found->second;
}

bool PlayerCloudMessage::IsThereReceivableItem() const
{
    // Counts any mail in the box, including those received or expired but not yet removed.
    return !_publicMessageDictionary.empty();
}

// True when no unreceived mail can be taken without an ad, which includes an empty box and one
// where all is received.
bool PlayerCloudMessage::OnlyAdvertisementsExists() const
{
    for (const auto& [index, mail] : _publicMessageDictionary)
    {
        if (!mail.IsReceived && !mail.RequireAdvertisement)
            return false;
    }
    return true;
}

// ---- taking mail ----------------------------------------------------------------------------------

void PlayerCloudMessage::ReadAdvertisementMessage(std::int64_t index)
{
    const auto found = _publicMessageDictionary.find(index);
    if (found == _publicMessageDictionary.end())
        return;
    // Grants nothing; it lifts the ad condition and saves that, so the condition stays lifted
    // after a reload.
    found->second.RequireAdvertisement = false;
    Store(found->second);
    OnChangedMessageEvent.Raise(index);
}

bool PlayerCloudMessage::ReceiveMessageReward(std::int64_t index)
{
    const auto found = _publicMessageDictionary.find(index);
    if (found == _publicMessageDictionary.end() || !HasRewards(found->second) || found->second.IsReceived)
        return false;
    // Copies: granting may reach handlers that change the mailbox.
    const std::vector<std::int64_t> types = *found->second.RewardIndex;
    const std::vector<std::int64_t> amounts =
        found->second.RewardAmount.value_or(std::vector<std::int64_t>{});
    // Read before granting for the same reason as the copies: the iterator may be stale
    // afterwards.
    const bool hasBody = found->second.Message != 0;
    // Missing amounts count as an empty list, so they fail here too. The check comes before the
    // first grant, so a refused mail has paid nothing.
    if (amounts.size() != types.size())
    {
        // A mail from the server with mismatched lists stays as it is rather than paying half.
        engine::Log::Warning("mail {} not received: {} reward kinds but {} amounts", index, types.size(),
                             amounts.size());
        return false;
    }
    for (std::size_t i = 0; i < types.size(); ++i)
        AddAssetReward(types[i], {amounts[i]});

    // A mail with no text has nothing left to read and goes at once, as the daily gem mail does.
    // The update gift carries message 9916, so it stays in the box marked as received.
    if (!hasBody)
    {
        RemoveMessage(index);
        return true;
    }
    // Looked up again because a handler may have removed the mail during the grants. The rewards
    // are paid by then, so the answer is still true.
    const auto received = _publicMessageDictionary.find(index);
    if (received == _publicMessageDictionary.end())
        return true;
    received->second.IsReceived = true;
    Store(received->second);
    OnChangedMessageEvent.Raise(index);
    return true;
}

void PlayerCloudMessage::RemoveReadedMessage()
{
    std::vector<std::int64_t> read;
    for (const auto& [index, mail] : _publicMessageDictionary)
    {
        // A mail without rewards counts as read from the start, so it goes whether or not it was
        // opened.
        if (mail.IsReceived || !HasRewards(mail))
            read.push_back(index);
    }
    for (const std::int64_t index : read)
        RemoveMessage(index);
}

// ---- the game's mails -----------------------------------------------------------------------------

void PlayerCloudMessage::DailyChanged()
{
    const DateTime now = Owner().UtcNow();
    const DateTime today = DateOf(now);
    // Days follow UTC, with Sunday as 0 and Saturday as 6. On a Saturday the gem mail has title
    // 140 and 6000 gems, and the key mail holds two SBDKey.
    const int weekday =
        static_cast<int>(std::chrono::weekday{std::chrono::floor<std::chrono::days>(now)}.c_encoding());
    const bool weekend = weekday == 0 || weekday == 6;
    const DateTime midnight = today + std::chrono::days(1);

    // The indexes are fixed, so each new day replaces yesterday's mails and unclaimed ones do not
    // pile up.
    MakeGameMessage(DailyGemMessageIndex, weekend ? WeekendGemTitle : DailyGemTitle, 0, eAssetType::Gem,
                    weekend ? WeekendGems : DailyGems, false, midnight);
    MakeGameMessage(DailyAdGemMessageIndex, DailyAdGemTitle, 0, eAssetType::Gem, DailyAdGems, true, midnight);
    // Only until noon: a player who first comes in the afternoon gets a key mail that is already over.
    MakeGameMessage(DailyKeyMessageIndex, DailyKeyTitle, 0, GetRewardIndex(weekday), DailyKeys, false,
                    today + std::chrono::hours(12));
}

void PlayerCloudMessage::UpdateChanged()
{
    // Ends with the current UTC day, not 24 hours after it is made: a gift from 23:00 lasts one
    // hour.
    MakeGameMessage(UpdateGiftMessageIndex, UpdateGiftTitle, UpdateGiftMessage, eAssetType::Gem,
                    UpdateGiftGems, false, DateOf(Owner().UtcNow()) + std::chrono::days(1));
}

void PlayerCloudMessage::GiveWelcomeGift()
{
    MakeGameMessage(WelcomeGiftMessageIndex, WelcomeGiftTitle, 0, eAssetType::Gem, WelcomeGiftGems, false,
                    DateOf(Owner().UtcNow()) + std::chrono::days(1));
}

// Expects 0 for Sunday to 6 for Saturday, as DailyChanged passes it; any other number is logged
// and gives gems.
eAssetType PlayerCloudMessage::GetRewardIndex(int dayOfWeek)
{
    switch (dayOfWeek)
    {
    case 0:
    case 1:
    case 5:
        return eAssetType::GoldDungeonKey;
    case 2:
        return eAssetType::BossRushKey;
    case 3:
    case 6:
        return eAssetType::SBDKey;
    case 4:
        return eAssetType::TownOffenseKey;
    default:
        engine::Log::Error("error : Invalid day of Week");
        return eAssetType::Gem;
    }
}

// ---- saving ---------------------------------------------------------------------------------------

void PlayerCloudMessage::Store(const CloudMessage& message)
{
    // Overwrites an existing entry, which is how changed received and ad flags reach the save.
    Data().PrivateMessageDic().insert_or_assign(Key(message.Index), message.ParseString());
}

bool PlayerCloudMessage::IsStored(std::int64_t index) const
{
    return Data().PrivateMessageDic().contains(Key(index));
}

void PlayerCloudMessage::MakeGameMessage(std::int64_t index, std::int64_t title, std::int64_t message,
                                         eAssetType reward, std::int64_t amount, bool requireAdvertisement,
                                         DateTime validDate)
{
    // A saved copy that could not be read back counts too, or it would keep the new mail from the save.
    if (_publicMessageDictionary.contains(index) || IsStored(index))
        RemoveMessage(index);
    CloudMessage mail;
    mail.Index = index;
    mail.RegistDate = DateOf(Owner().UtcNow());
    mail.ValidDate = validDate;
    mail.Type = static_cast<std::int64_t>(eCloudMessageType::Default);
    mail.Title = title;
    mail.Message = message;
    mail.RequireAdvertisement = requireAdvertisement;
    // Both lists get exactly one element, which meets the equal lengths ReceiveMessageReward asks
    // for.
    mail.RewardIndex = std::vector<std::int64_t>{static_cast<std::int64_t>(reward)};
    mail.RewardAmount = std::vector<std::int64_t>{amount};
    mail.IsReceived = false;
    AddCloudMessage(mail);
}
