/*
 * Draws the day's quests, counts their progress and pays them out. The save holds the progress,
 * the claims and the date of the draw; _currentSelectedQuests is the working list beside it,
 * grouped by kind and holding the unclaimed quests only. Redraw fills both on a new day or
 * rebuilds the list from the save, and has to run before progress or claims have any effect.
 * Progress travels through an event whose first handler writes to the save, and a claim then
 * checks the list, the progress and the ad before it pays.
 */
#include "player/PlayerDailyQuest.h"

#include "core/DateTime.h"
#include "data/DailyQuestTable.h"
#include "data/loader/DataManager.h"
#include "engine/Log.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"

#include <algorithm>

namespace
{

// Rows of the table in a block of the daily draw.
constexpr std::int64_t BlockSize = 10;

} // namespace

PlayerDailyQuest::PlayerDailyQuest(SnapshotDataProperty& owner) : PlayerData(owner) {}

// ---- set-up ---------------------------------------------------------------------------------------

void PlayerDailyQuest::Initialize()
{
    Redraw();
    // Replacing the connection keeps a second set-up from counting progress twice.
    _progressHook = OnChangedQuestProgress.Connect(
        engine::Event<eDailyQuestType,
                      std::int64_t>::Handler::Bind<&PlayerDailyQuest::OnChangedQuestProgressMethod>(*this));
}

// Dates are compared for difference, not for order, so a clock set back to an earlier day also
// draws a new set.
void PlayerDailyQuest::Redraw()
{
    const SnapshotData& data = Data();
    // A brand-new record carries today's date but no quests; it gets its first set now.
    if (DateOf(Owner().UtcNow()) != DateOf(data.DailyQuestRefreshedDate()) ||
        data.DailyQuestsDictionary().empty())
        RedrawQuests();
    else
        Reload();
}

void PlayerDailyQuest::RedrawQuests()
{
    SnapshotData& data = Data();
    // Claims, progress and ad unlocks belong to one set and are cleared together. A claim left
    // behind would hide a quest drawn again today, as Reload leaves out every index in the
    // received list.
    data.DailyQuestsReceivedList().clear();
    data.DailyQuestsDictionary().clear();
    _unlockedBonus.clear();
    data.SetDailyQuestRefreshedDate(DateOf(Owner().UtcNow()));
    _currentSelectedQuests.clear();

    // The boundary moves up one block per row that reaches it, as the table is laid out in blocks.
    std::int64_t boundary = BlockSize;
    // Collects the rows of the current block until a row of the next one arrives. With rows 0 to
    // 24, row 10 triggers the draw from 0 to 9 and row 20 the draw from 10 to 19. This counts on
    // the table being walked in ascending index order.
    std::vector<const Data::DailyQuestData*> gathered;
    for (const auto& [index, quest] : DataManager::Get<DailyQuestTable>().GetQuestDic())
    {
        if (index >= boundary)
        {
            DrawOne(gathered);
            gathered.clear();
            boundary += BlockSize;
        }
        gathered.push_back(&quest);
    }
    // No further row follows the last block to trigger its draw, so it is drawn here: rows 20 to
    // 24 in the example above.
    DrawOne(gathered);
    CommitPlayerData(1.5f);
}

void PlayerDailyQuest::DrawOne(const std::vector<const Data::DailyQuestData*>& gathered)
{
    // A table whose first row lies beyond the first block leaves nothing to draw from there.
    if (gathered.empty())
        return;
    // The size is passed as the upper end, so Range has to leave that end out for the pick to stay
    // inside the list.
    const Data::DailyQuestData& quest =
        *gathered[static_cast<std::size_t>(_random.Range(0, static_cast<int>(gathered.size())))];
    // The quest is entered twice: by kind in the working list, so that progress finds it, and by
    // index in the save, where its progress starts at 0.
    _currentSelectedQuests[quest.ConditionType].push_back(quest.IndexToString);
    Data().DailyQuestsDictionary().insert_or_assign(quest.IndexToString, 0);
}

void PlayerDailyQuest::Reload()
{
    const SnapshotData& data = Data();
    const DailyQuestTable& table = DataManager::Get<DailyQuestTable>();
    _currentSelectedQuests.clear();
    for (const auto& [index, progress] : data.DailyQuestsDictionary())
    {
        const Data::DailyQuestData* quest = table.Item(index);
        if (quest == nullptr)
        {
            // Kept in the save as it is: a later table may know it again.
            engine::Log::Warning(
                "daily quest \"{}\" of the save has no row in the daily quest table; it is skipped", index);
            continue;
        }
        // The kind gets its entry before the claim check, so a kind whose quests are all claimed
        // stays known with an empty list. TriggerQuestProgress still raises its events for it.
        std::vector<std::string>& listed = _currentSelectedQuests[quest->ConditionType];
        if (std::ranges::find(data.DailyQuestsReceivedList(), index) == data.DailyQuestsReceivedList().end())
            listed.push_back(index);
    }
}

// ---- progress and rewards -------------------------------------------------------------------------

void PlayerDailyQuest::TriggerQuestProgress(eDailyQuestType type, std::int64_t count)
{
    // A kind that is not drawn leaves before the count is checked, so it gives no warning even for
    // a bad count.
    if (!_currentSelectedQuests.contains(type))
        return;
    if (count <= 0)
    {
        engine::Log::Warning("daily quest progress of {} ignored for kind {}", count, static_cast<int>(type));
        return;
    }
    // The module's own handler, connected in Initialize, writes the progress during this call. The
    // screen's event follows, so its handlers read the new values.
    OnChangedQuestProgress.Raise(type, count);
    OnChangedQuestProgressUI.Raise(type);
}

void PlayerDailyQuest::OnChangedQuestProgressMethod(eDailyQuestType type, std::int64_t count)
{
    const auto listed = _currentSelectedQuests.find(type);
    if (listed == _currentSelectedQuests.end())
        return;
    const DailyQuestTable& table = DataManager::Get<DailyQuestTable>();
    for (const std::string& index : listed->second)
    {
        const Data::DailyQuestData* quest = table.Item(index);
        std::int64_t* progress = Progress(index);
        // Skipping finished quests also keeps the difference below above zero. With a goal of 50
        // and progress 45, a count of 10 reaches the missing 5 and stores 50, while a count of 3
        // stores 48.
        if (quest == nullptr || progress == nullptr || *progress >= quest->ConditionAmount)
            continue;
        // Subtracting first keeps a huge count from overflowing.
        *progress = count >= quest->ConditionAmount - *progress ? quest->ConditionAmount : *progress + count;
    }
}

void PlayerDailyQuest::OnReceivedQuestReward(eDailyQuestType type, const std::string& index)
{
    const auto listed = _currentSelectedQuests.find(type);
    if (listed == _currentSelectedQuests.end())
        return;
    // Only today's unclaimed quests are listed, so a second tap pays nothing.
    if (std::ranges::find(listed->second, index) == listed->second.end())
    {
        engine::Log::Warning("daily quest \"{}\" is not waiting to be claimed; nothing is paid", index);
        return;
    }
    const Data::DailyQuestData* quest = DataManager::Get<DailyQuestTable>().Item(index);
    const std::int64_t* progress = Progress(index);
    if (quest == nullptr || progress == nullptr || *progress < quest->ConditionAmount)
    {
        engine::Log::Warning("daily quest \"{}\" is not finished; nothing is paid", index);
        return;
    }
    if (NeedsAdvertisement(*quest))
    {
        engine::Log::Warning("bonus daily quest \"{}\" waits for its ad; nothing is paid", index);
        return;
    }
    // Raised before the reward is paid and the quest leaves the list, so handlers still find it
    // among the unclaimed ones.
    OnReceivedElementEvent_DeleteFromScannedArray.Raise(quest->Index);
    GrantReward(*quest);
    Data().DailyQuestsReceivedList().push_back(index);
    CommitPlayerData(1.5f);
    // Looked up again: a handler of the event above may have redrawn the lists.
    if (const auto again = _currentSelectedQuests.find(type); again != _currentSelectedQuests.end())
        std::erase(again->second, index);
}

void PlayerDailyQuest::UnlockBonus(const std::string& index)
{
    // An index outside today's set is ignored, and unlocking the same quest twice changes nothing.
    if (Progress(index) != nullptr)
        _unlockedBonus.insert(index);
}

bool PlayerDailyQuest::NeedsAdvertisement(const Data::DailyQuestData& quest) const
{
    return quest.IsBonus && !_unlockedBonus.contains(quest.IndexToString);
}

void PlayerDailyQuest::GrantReward(const Data::DailyQuestData& quest)
{
    // Gold is plain gold here, not in units of the stage's idle reward.
    if (!AddPlainAmount(quest.RewardType, quest.RewardAmount))
        return;
    // The amount is already added; only the icons are left to show. Coins and gems ask for 25
    // icons whatever the reward, keys for as many as were granted: 3 keys give 3 icons.
    switch (quest.RewardType)
    {
    case eAssetType::Coin:
    case eAssetType::Gem:
        SpawnIcons(quest.RewardType, 25, 300.0f, 150.0f);
        break;
    case eAssetType::BossRushKey:
    case eAssetType::GoldDungeonKey:
    case eAssetType::SBDKey:
    case eAssetType::TownOffenseKey:
        SpawnIcons(quest.RewardType, quest.RewardAmount, 150.0f, 50.0f);
        break;
    default:
        break;
    }
}

// Although the method is const, the pointer leads into the save and OnChangedQuestProgressMethod
// writes through it. A redraw clears the map, so the pointer must not be kept across one.
std::int64_t* PlayerDailyQuest::Progress(std::string_view index) const
{
    SnapshotData::LongMap& progress = Data().DailyQuestsDictionary();
    const auto found = progress.find(std::string(index));
    return found == progress.end() ? nullptr : &found->second;
}

// ---- badge ----------------------------------------------------------------------------------------

bool PlayerDailyQuest::ThereAreOnlyAdvertisementQuests() const
{
    const DailyQuestTable& table = DataManager::Get<DailyQuestTable>();
    for (const auto& [type, quests] : _currentSelectedQuests)
    {
        for (const std::string& index : quests)
        {
            const Data::DailyQuestData* quest = table.Item(index);
            const std::int64_t* progress = Progress(index);
            // One claimable quest settles the answer. Unfinished quests and those without a table
            // row do not count, so an empty list gives true.
            if (quest != nullptr && progress != nullptr && *progress >= quest->ConditionAmount &&
                !NeedsAdvertisement(*quest))
                return false;
        }
    }
    return true;
}

void PlayerDailyQuest::RefreshAttentionIconState()
{
    OnChangedRemainedQuestsEvent_ForBadgeChange.Raise(ThereAreOnlyAdvertisementQuests());
}
