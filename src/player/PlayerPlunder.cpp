/*
 * Runs buildings that pile up treasure and experience over time, the collection of those piles,
 * the player level they feed and a chain of quests. Income per cycle and storage caps are not
 * computed when asked for but held in four dictionaries, which CacheDatas refills when
 * OnBuildingStatChanged is raised; a change of the player level raises it for every building. The
 * path of income is settle, collect, add experience, then one level step at a time with its
 * reward, either at once or in a routine that waits for the result panels. Whatever changes a
 * building's level or character has to raise the event, or the cached rates stay old.
 */
#include "player/PlayerPlunder.h"

#include "core/ClientConst.h"
#include "core/Culture.h"
#include "core/Utility.h"
#include "data/CharacterTable.h"
#include "data/PlunderLevelTable.h"
#include "data/PlunderQuestTable.h"
#include "data/PlunderTable.h"
#include "data/loader/DataManager.h"
#include "engine/Log.h"
#include "player/ResultViewLink.h"
#include "player/SnapshotDataProperty.h"
#include "player/SoundLink.h"

#include <chrono>
#include <cmath>
#include <utility>

namespace
{

// Sound numbers for PlaySound: level-ups, placing a character, and collecting income or a quest
// reward.
constexpr int SoundLevelUp = 20001;
constexpr int SoundConfirm = 20003;
constexpr int SoundCollect = 10004;

// A pile after new income: the cap once reached, never below 0.
double CapPile(double value, double cap)
{
    if (value >= cap)
        return cap;
    return value < 0.0 ? 0.0 : value;
}

// Reads without inserting, as operator[] would, so a lookup never leaves a new key in the save or
// the caches.
template <typename Map>
auto ValueOr(const Map& map, const typename Map::key_type& key, typename Map::mapped_type fallback)
{
    const auto found = map.find(key);
    return found == map.end() ? fallback : found->second;
}

} // namespace

PlayerPlunder::PlayerPlunder(SnapshotDataProperty& owner) : PlayerData(owner)
{
    // Both handlers have to be bound before the first raise. It runs RecacheAllBuildings, which
    // raises OnBuildingStatChanged for each building and so reaches CacheDatas; without it the
    // caches would start empty.
    OnBuildingStatChanged += engine::Event<std::int64_t>::Handler::Bind<&PlayerPlunder::CacheDatas>(*this);
    OnPlayerPlunderLevelChanged += engine::Event<>::Handler::Bind<&PlayerPlunder::RecacheAllBuildings>(*this);
    OnPlayerPlunderLevelChanged.Raise();
}

// ---- cached values --------------------------------------------------------------------------------

double PlayerPlunder::GetMaxStorage(std::int64_t building) const
{
    // A building that was not cached reads as 0, here and in the three getters below.
    return ValueOr(_maxStorageDataDictionary, building, 0.0);
}

double PlayerPlunder::GetRewardCycle(std::int64_t building) const
{
    return ValueOr(_rewardDataDictionary, building, 0.0);
}

std::int64_t PlayerPlunder::GetMaxExp(std::int64_t building) const
{
    return ValueOr(_maxEXPDataDictionary, building, std::int64_t{0});
}

std::int64_t PlayerPlunder::GetExpCycle(std::int64_t building) const
{
    return ValueOr(_expDataDictionary, building, std::int64_t{0});
}

// ---- income over time -----------------------------------------------------------------------------

std::optional<PlunderIncomeSettlement> PlayerPlunder::SettleAccumulatedIncome(std::int64_t building)
{
    // Pays the whole cycles since the saved date into the saved piles, then moves the date. With a
    // cycle of 60 seconds and 150 seconds gone, 2 cycles are paid, the date moves on by 120
    // seconds and the gauge shows 30.
    const Data::PlunderData* row = Building(building);
    if (row == nullptr || !BuildingLevel(building))
        return std::nullopt;
    SnapshotData& data = Data();
    const std::string& key = row->IndexToString;
    PlunderIncomeSettlement settled;
    settled.Assets = ValueOr(data.PlunderBuildingAccumulatedAssets(), key, 0.0);
    settled.Exp = ValueOr(data.PlunderBuildingAccumulatedExp(), key, std::int64_t{0});

    // Taken once, so that the elapsed time and the new date refer to the same moment.
    const DateTime now = UtcNow();
    std::int64_t seconds = 0;
    const auto date = data.PlunderBuildingLastReceivedDate().find(key);
    const std::optional<DateTime> last = date == data.PlunderBuildingLastReceivedDate().end()
                                             ? std::nullopt
                                             : Utility::TryMigrationParseDateTime(date->second);
    if (last)
        seconds = std::chrono::duration_cast<std::chrono::seconds>(now - *last).count();
    else
        engine::Log::Warning(
            "plunder building {}: last-received date \"{}\" cannot be read; no cycles counted", building,
            date == data.PlunderBuildingLastReceivedDate().end() ? "" : date->second);

    // A date after now (a clock put right after it ran ahead) counts no cycles and takes nothing
    // from the piles; the date starts again from now, so the building does not stand idle until
    // the clock catches up with it.
    if (seconds > 0 && CharacterAt(building) != 0)
    {
        // Only finished cycles pay; the fraction is cut off here and comes back as the gauge and
        // in the saved date.
        settled.Cycles =
            static_cast<std::int64_t>(std::trunc(static_cast<double>(seconds) / row->TimePerCycle));
        const double cycles = static_cast<double>(settled.Cycles);
        // A pile of 90 with 3 cycles of 5 and a cap of 100 ends at 100. A pile already above the
        // cap, for instance after the cap has shrunk, is cut down to it as well.
        settled.Assets = CapPile(settled.Assets + GetRewardCycle(building) * cycles, GetMaxStorage(building));
        // In double, so that a very old date cannot overflow the experience.
        settled.Exp = static_cast<std::int64_t>(
            CapPile(static_cast<double>(settled.Exp) + static_cast<double>(GetExpCycle(building)) * cycles,
                    static_cast<double>(GetMaxExp(building))));
        // Rounding in float can push the remainder slightly below 0, hence the floor on the next
        // line.
        const float remainder =
            static_cast<float>(seconds) - row->TimePerCycle * static_cast<float>(settled.Cycles);
        settled.GaugeSeconds = remainder > 0.0f ? remainder : 0.0f;
    }
    // Judged outside the branch above, so a building without a character still reports a full
    // storage.
    settled.IsStorageFull = settled.Assets >= GetMaxStorage(building);

    data.PlunderBuildingAccumulatedAssets().insert_or_assign(key, settled.Assets);
    data.PlunderBuildingAccumulatedExp().insert_or_assign(key, settled.Exp);
    // Only whole cycles were paid: the date moves on by them, so the part of a cycle counts later.
    DateTime received = now;
    // Three cases: paid cycles move the old date on, a running first cycle leaves it alone, and
    // anything else starts again from now. The last one covers a building without a character, so
    // the time it stood empty is not paid once somebody is placed there. Paid cycles move the date
    // even when the cap swallowed their income.
    if (last && settled.Cycles > 0)
        received = *last + std::chrono::duration_cast<DateTime::duration>(std::chrono::duration<double>(
                               static_cast<double>(row->TimePerCycle) * static_cast<double>(settled.Cycles)));
    else if (last && seconds > 0 && CharacterAt(building) != 0)
        received = *last;
    data.PlunderBuildingLastReceivedDate().insert_or_assign(key, Culture::FormatDateTime(received));
    // The saved form keeps whole seconds.
    settled.CycleStarted = std::chrono::floor<std::chrono::seconds>(received);
    return settled;
}

void PlayerPlunder::StoreAccumulatedIncome(std::int64_t building, double assets, std::int64_t exp,
                                           float gaugeSeconds)
{
    // Overwrites both piles with the given values as they are, without holding them against the
    // caps. A building that is unknown or not unlocked is left untouched.
    const Data::PlunderData* row = Building(building);
    if (row == nullptr || !BuildingLevel(building))
        return;
    SnapshotData& data = Data();
    const std::string& key = row->IndexToString;
    // The gauge is saved as a date in the past. At 25 seconds into a cycle of 60 the date lies 25
    // seconds back, so the cycle is paid after 35 more. A negative gauge counts as 0, since it
    // would put the date ahead of now.
    const auto ran = std::chrono::duration_cast<TimeSpan>(
        std::chrono::duration<double>(gaugeSeconds > 0.0f ? static_cast<double>(gaugeSeconds) : 0.0));
    data.PlunderBuildingAccumulatedAssets().insert_or_assign(key, assets);
    data.PlunderBuildingAccumulatedExp().insert_or_assign(key, exp);
    data.PlunderBuildingLastReceivedDate().insert_or_assign(key, Culture::FormatDateTime(UtcNow() - ran));
}

void PlayerPlunder::ClearAccumulatedIncome(std::int64_t building)
{
    // A gauge of 0 dates the building to now, so the next cycle starts from its beginning.
    StoreAccumulatedIncome(building, 0.0, 0, 0.0f);
}

// ---- buildings ------------------------------------------------------------------------------------

bool PlayerPlunder::IsAffordableToUpgrade(std::int64_t building) const
{
    // No cost means an unknown building or one not priced in a treasure currency, and such a
    // building cannot be upgraded.
    const std::optional<double> cost = UpgradeCost(building);
    if (!cost)
        return false;
    const SnapshotData& data = Data();
    // UpgradeCost returned a value, so the row exists and its currency is one of three; the
    // default branch can only be bronze.
    switch (Building(building)->CostType)
    {
    case eAssetType::TreasureGold:
        return data.TreasureGold() >= *cost;
    case eAssetType::TreasureSilver:
        return data.TreasureSilver() >= *cost;
    default:
        return data.TreasureBronze() >= *cost;
    }
}

void PlayerPlunder::OnCostTakenPlace(std::int64_t building)
{
    // The price belongs to the current level, so this has to run before PlunderBuildingLevelUp;
    // afterwards it would take the price of the following level. The balance is not tested here,
    // which is what IsAffordableToUpgrade is for.
    const std::optional<double> cost = UpgradeCost(building);
    if (!cost)
        return;
    SnapshotData& data = Data();
    switch (Building(building)->CostType)
    {
    case eAssetType::TreasureGold:
        data.SetTreasureGold(data.TreasureGold() - *cost);
        break;
    case eAssetType::TreasureSilver:
        data.SetTreasureSilver(data.TreasureSilver() - *cost);
        break;
    default:
        data.SetTreasureBronze(data.TreasureBronze() - *cost);
        break;
    }
}

std::optional<double> PlayerPlunder::UpgradeCost(std::int64_t building) const
{
    const Data::PlunderData* row = Building(building);
    if (row == nullptr ||
        (row->CostType != eAssetType::TreasureBronze && row->CostType != eAssetType::TreasureSilver &&
         row->CostType != eAssetType::TreasureGold))
        return std::nullopt;
    // A building not yet unlocked is priced as level 0.
    return row->GetEnhanceCost(BuildingLevel(building).value_or(0));
}

void PlayerPlunder::PlunderBuildingLevelUp(std::int64_t building)
{
    // 0 names no building and is passed over quietly, while any other unknown number is logged
    // below.
    if (building == 0)
        return;
    const Data::PlunderData* row = Building(building);
    if (row == nullptr)
    {
        // Only a level reward names a building by number; a bad one must not put a stray key in the save.
        engine::Log::Warning("plunder building {} does not exist; nothing unlocked or raised", building);
        return;
    }
    PlaySound(SoundLevelUp);
    SnapshotData& data = Data();
    const std::string& key = row->IndexToString;
    auto& levels = data.PlunderBuildingLevelDictionary();
    if (const auto found = levels.find(key); found != levels.end())
    {
        ++found->second;
    }
    else
    {
        // The first level is the unlocking: the building gets empty piles and a date of now, so
        // that SettleAccumulatedIncome has a point to count from.
        levels.insert_or_assign(key, 1);
        data.PlunderBuildingAccumulatedAssets().insert_or_assign(key, 0.0);
        data.PlunderBuildingAccumulatedExp().insert_or_assign(key, 0);
        data.PlunderBuildingLastReceivedDate().insert_or_assign(key, Culture::FormatDateTime(UtcNow()));
        OnBuildingBecomeAvailableEvent.Raise(building);
    }
    // Refills the caches through CacheDatas before the UI event, so a screen that redraws on that
    // event reads the new values.
    OnBuildingStatChanged.Raise(building);
    OnBuildingStatChanged_UIEvent.Raise();
}

void PlayerPlunder::OnDisposedCharacterToBuilding(std::int64_t building)
{
    PlaySound(SoundConfirm);
    // CacheDatas reads the character from the save, so the new placement has to be stored before
    // this call. Cycles not settled by then are later paid at the new rate.
    OnBuildingStatChanged.Raise(building);
    OnBuildingStatChanged_UIEvent.Raise();
}

void PlayerPlunder::PlunderPlayerLevelUp()
{
    PlaySound(SoundLevelUp);
    // The level itself has already been changed by ApplyLevelStep. Each cached value contains a
    // factor of the player level, so all buildings have to be refilled.
    OnPlayerPlunderLevelChanged.Raise();
}

void PlayerPlunder::CharacterSelectUI(bool isOpen)
{
    if (isOpen)
        OnCharacterSelectUIEnabled.Raise();
    else
        OnCharacterSelectUIDisabled.Raise();
}

// ---- collection -----------------------------------------------------------------------------------

void PlayerPlunder::OnIncomeTakenPlaceWithoutResultUI(eAssetType costType, double cost,
                                                      std::int64_t stackedExp, bool /*commitData*/,
                                                      std::function<void()> OnCompletedCallback)
{
    PlaySound(SoundCollect);
    AddIncome(costType, cost);
    // Takes all level-ups in this call, so the callback finds the rewards already granted.
    ApplyExperienceAtOnce(stackedExp);
    if (OnCompletedCallback)
        OnCompletedCallback();
}

void PlayerPlunder::OnIncomeTakenPlaceWithoutResultUI(const std::vector<eAssetType>& incomeTypes,
                                                      const std::vector<double>& Incomes,
                                                      std::int64_t stackedExp, bool /*commitData*/,
                                                      std::function<void()> OnCompletedCallback)
{
    PlaySound(SoundCollect);
    AddIncomes(incomeTypes, Incomes);
    ApplyExperienceAtOnce(stackedExp);
    if (OnCompletedCallback)
        OnCompletedCallback();
}

void PlayerPlunder::ApplyExperienceAtOnce(std::int64_t stackedExp)
{
    AddExperience(stackedExp);
    // Takes one level per pass, and stops when the experience falls short or the top level is
    // reached. With 300 experience and requirements of 100, 150 and 200, it gains two levels and
    // keeps 50.
    while (ApplyLevelStep() == LevelStepResult::LevelGained)
    {
        // A reward box is added here as a box, not opened as it is in GrantLevelUpReward, because
        // this path has no panel to show its contents.
        OnReceivedLevelUpReward(CurrentLevelReward());
        PlunderPlayerLevelUp();
    }
}

engine::Routine PlayerPlunder::OnIncomeTakenPlace(eAssetType costType, double cost, std::int64_t stackedExp,
                                                  bool /*commitData*/,
                                                  std::function<void()> OnCompletedCallback)
{
    PlaySound(SoundCollect);
    // Income and experience are booked before the first wait, so nothing collected depends on the
    // panels being closed.
    AddIncome(costType, cost);
    AddExperience(stackedExp);
    if (ResultViewLink* view = Context().ResultView)
        view->ViewPlunderRewardResult(costType, cost, stackedExp);
    // A single income does not wait for the reward box layer between level-ups; the form with
    // lists below does.
    co_await ShowLevelUps(false, std::move(OnCompletedCallback));
}

// The lists are taken by value because the routine goes on after the caller's statement has ended,
// when references could point to lists that are gone.
engine::Routine PlayerPlunder::OnIncomeTakenPlace(std::vector<eAssetType> incomeTypes,
                                                  std::vector<double> Incomes, std::int64_t stackedExp,
                                                  bool /*commitData*/,
                                                  std::function<void()> OnCompletedCallback)
{
    PlaySound(SoundCollect);
    AddIncomes(incomeTypes, Incomes);
    AddExperience(stackedExp);
    if (ResultViewLink* view = Context().ResultView)
        view->ViewPlunderRewardResult(incomeTypes, Incomes, stackedExp);
    co_await ShowLevelUps(true, std::move(OnCompletedCallback));
}

engine::Routine PlayerPlunder::ShowLevelUps(bool waitForRewardBoxes, std::function<void()> onCompleted)
{
    // The routine runs on a host that outlives the screen; should this module be replaced meanwhile
    // (another account signed in), it stops without touching the old one. The predicates capture
    // plain pointers only: GCC 12 destroys non-trivial captures of a co_await operand twice.
    const std::weak_ptr<const bool> alive = _alive;
    // A plain pointer to a local of this routine, which stays alive for as long as the waits that
    // use it.
    const std::weak_ptr<const bool>* token = &alive;
    // The token is tested first in both predicates, so `this` is not touched once the module is
    // gone and the wait ends instead.
    engine::WaitWhile incomePanel{[this, token] { return !token->expired() && IsPanelBusy(false); }};
    engine::WaitWhile levelPanel{[this, token, waitForRewardBoxes]
                                 { return !token->expired() && IsPanelBusy(waitForRewardBoxes); }};

    // Every wait lasts at least one frame, so a panel opened in this frame is seen as busy.
    co_await engine::WaitForNextFrame{};
    co_await incomePanel;
    // With the module gone, the level-ups and the callback are both dropped.
    if (alive.expired())
        co_return;
    // The top level passes too, so that ApplyLevelStep can cut its surplus experience.
    if (Data().PlunderPlayerLevel() <= PlunderLevelTable::MaxPlunderLevel)
    {
        co_await engine::WaitForNextFrame{};
        // Tested anew on each pass, since the module may have been replaced while a panel was
        // open.
        while (!alive.expired() && ApplyLevelStep() == LevelStepResult::LevelGained)
        {
            // Granted before it shows: a quit or a second result while the panel is up loses nothing.
            const PlunderLevelUpResultStruct reward = GrantLevelUpReward(CurrentLevelReward());
            PlunderPlayerLevelUp();
            // Requested for each level before its panel opens, not once at the end.
            CommitPlayerData(CommitDelay);
            if (ResultViewLink* view = Context().ResultView)
                view->ViewPlunderLevelUpResult(reward);
            co_await engine::WaitForNextFrame{};
            co_await levelPanel;
            // Leaves a frame between the closing of one panel and the opening of the next.
            co_await engine::WaitForNextFrame{};
        }
        if (alive.expired())
            co_return;
    }
    if (onCompleted)
        onCompleted();
}

bool PlayerPlunder::IsPanelBusy(bool withRewardBoxes) const
{
    const ResultViewLink* view = Context().ResultView;
    // Without a result view no panel can be open; answering false keeps the routine from waiting
    // forever.
    if (view == nullptr)
        return false;
    return view->IsPlunderLayerEnabled() || (withRewardBoxes && view->IsRewardBoxLayerEnabled());
}

PlunderLevelUpResultStruct PlayerPlunder::GrantLevelUpReward(const PlunderLevelUpResultStruct& result)
{
    PlunderLevelUpResultStruct granted = result;
    // A box is opened at once and its contents travel in the returned struct for the panel to
    // show. The other kinds are granted by OnReceivedLevelUpReward, and their result comes back
    // unchanged.
    switch (result.RewardType)
    {
    case ePlunderRewardType::RewardBox1:
        granted.BoxContents = DrawRewardBox(eAssetType::RewardBox1);
        break;
    case ePlunderRewardType::RewardBox2:
        granted.BoxContents = DrawRewardBox(eAssetType::RewardBox2);
        break;
    case ePlunderRewardType::RewardBox3:
        granted.BoxContents = DrawRewardBox(eAssetType::RewardBox3);
        break;
    default:
        OnReceivedLevelUpReward(result);
        break;
    }
    return granted;
}

void PlayerPlunder::OnReceivedLevelUpReward(const PlunderLevelUpResultStruct& result)
{
    const std::int64_t value = result.RewardValue;
    switch (result.RewardType)
    {
    case ePlunderRewardType::Plunder:
        // The reward value is a building number here, not an amount; a building that is already
        // unlocked gains a level.
        PlunderBuildingLevelUp(value);
        break;
    case ePlunderRewardType::Bronze:
        AddAssetReward(eAssetType::TreasureBronze, {value});
        break;
    case ePlunderRewardType::Silver:
        AddAssetReward(eAssetType::TreasureSilver, {value});
        break;
    case ePlunderRewardType::Gold:
        AddAssetReward(eAssetType::TreasureGold, {value});
        break;
    case ePlunderRewardType::Gem:
        AddAssetReward(eAssetType::Gem, {value});
        break;
    // A box is one box, whatever the value says.
    case ePlunderRewardType::RewardBox1:
        AddAssetReward(eAssetType::RewardBox1, {1});
        break;
    case ePlunderRewardType::RewardBox2:
        AddAssetReward(eAssetType::RewardBox2, {1});
        break;
    case ePlunderRewardType::RewardBox3:
        AddAssetReward(eAssetType::RewardBox3, {1});
        break;
    default:
        // A kind without a case of its own, ResearchTool among them, is passed on as Voidness with
        // its value, as quest rewards do.
        AddAssetReward(eAssetType::Voidness, {value});
        break;
    }
}

void PlayerPlunder::AddExperience(std::int64_t exp)
{
    SnapshotData& data = Data();
    // Experience only piles up here, and the levels are taken by ApplyLevelStep. The top level
    // still accepts it, and that step trims it back; negative amounts and 0 are ignored.
    if (exp > 0 && data.PlunderPlayerLevel() <= PlunderLevelTable::MaxPlunderLevel)
        data.SetPlunderExpPoint(data.PlunderExpPoint() + exp);
}

PlayerPlunder::LevelStepResult PlayerPlunder::ApplyLevelStep()
{
    // Takes one level at most, so that the caller can grant and show the reward of each level
    // before asking for the next.
    SnapshotData& data = Data();
    const std::int64_t level = data.PlunderPlayerLevel();
    if (level > PlunderLevelTable::MaxPlunderLevel)
        return LevelStepResult::Done;
    const PlunderLevelTable* table = DataManager::Find<PlunderLevelTable>();
    const Data::PlunderLevelData* row = table == nullptr ? nullptr : table->Item(level);
    const bool top = level >= PlunderLevelTable::MaxPlunderLevel;
    // The row of the next level is required as well, because CurrentLevelReward dereferences it
    // right after a gain.
    if (row == nullptr || (!top && table->Item(level + 1) == nullptr))
    {
        // A level the table does not hold (a damaged save): the experience is kept, not thrown away.
        engine::Log::Error(
            "plunder level {} has no row in the level table; {} experience kept without a level-up", level,
            data.PlunderExpPoint());
        return LevelStepResult::Done;
    }
    const std::int64_t exp = data.PlunderExpPoint();
    if (exp < row->RequiredEXP)
        return LevelStepResult::Done;
    if (top)
    {
        // The top level keeps a full bar; what is beyond it goes nowhere.
        data.SetPlunderExpPoint(row->RequiredEXP);
        return LevelStepResult::Done;
    }
    data.SetPlunderPlayerLevel(level + 1);
    // The surplus carries over: 130 experience against a requirement of 100 leaves 30 for the next
    // level.
    data.SetPlunderExpPoint(exp - row->RequiredEXP);
    return LevelStepResult::LevelGained;
}

PlunderLevelUpResultStruct PlayerPlunder::CurrentLevelReward() const
{
    const std::int64_t level = Data().PlunderPlayerLevel();
    // ApplyLevelStep has made sure the row exists.
    const Data::PlunderLevelData& row = *DataManager::Get<PlunderLevelTable>().Item(level);
    // The reward comes from the row of the level just reached, so this has to be called after the
    // step and not before it.
    return {level, row.RewardType, row.RewardValue};
}

void PlayerPlunder::AddIncome(eAssetType type, double amount)
{
    if (type == eAssetType::TreasureBronze || type == eAssetType::TreasureSilver ||
        type == eAssetType::TreasureGold)
        AddPlainAmount(type, amount);
    else
        engine::Log::Warning("plunder income of kind {} is no treasure currency; {} not added",
                             static_cast<int>(type), amount);
}

void PlayerPlunder::AddIncomes(const std::vector<eAssetType>& types, const std::vector<double>& amounts)
{
    if (types.size() != amounts.size())
        engine::Log::Warning(
            "plunder collection names {} currencies for {} amounts; the unpaired ones are dropped",
            types.size(), amounts.size());
    // Pairs the lists up to the shorter one: three currencies with two amounts book two incomes.
    for (std::size_t i = 0; i < types.size() && i < amounts.size(); ++i)
        AddIncome(types[i], amounts[i]);
}

// ---- quests ---------------------------------------------------------------------------------------

bool PlayerPlunder::IsPlunderQuestCompletable() const
{
    const PlunderQuestTable* table = DataManager::Find<PlunderQuestTable>();
    const Data::PlunderQuestData* row = table == nullptr ? nullptr : table->Item(Data().PlunderQuestIndex());
    // A quest index without a row, such as one past the last quest, is not completable.
    if (row == nullptr)
        return false;
    // This kind looks at the player level; the remaining ones are taken as questions about a
    // single building.
    if (row->QuestType == ePlunderQuestType::PlunderLevel)
        return Data().PlunderPlayerLevel() >= row->QuestConditionValue;
    return QuestConditionCheck_BuildingTypeValue(row->QuestType, row->QuestConditionValue);
}

bool PlayerPlunder::QuestConditionCheck_BuildingTypeValue(ePlunderQuestType type, std::int64_t value) const
{
    const auto number = static_cast<std::int64_t>(type);
    // Keeps other quest kinds from being read as a building number.
    if (number < static_cast<std::int64_t>(ePlunderQuestType::Plunder1) ||
        number > static_cast<std::int64_t>(ePlunderQuestType::Plunder8))
        return false;
    // The enum value lies one below the building number, so a kind with value 2 asks for building
    // 3. A building that is not unlocked fails, even for a condition of 0.
    const std::optional<std::int64_t> level = BuildingLevel(number + 1);
    return level && *level >= value;
}

void PlayerPlunder::OnPlunderQuestCompleted()
{
    // The condition is not tested here; a caller has to ask IsPlunderQuestCompletable first.
    SnapshotData& data = Data();
    const PlunderQuestTable* table = DataManager::Find<PlunderQuestTable>();
    const Data::PlunderQuestData* row = table == nullptr ? nullptr : table->Item(data.PlunderQuestIndex());
    if (row == nullptr)
    {
        engine::Log::Warning("plunder quest {} does not exist; nothing completed", data.PlunderQuestIndex());
        return;
    }
    PlaySound(SoundCollect);
    if (ResultViewLink* view = Context().ResultView)
        view->ViewPlunderQuestResult(GetQuestRewardAssetType(row->RewardType), row->RewardValue);
    TakeRewardFromQuestCompletence(*row);
    // Moved on after the reward but before the UI event, so that a screen answering the event
    // already reads the next quest.
    data.SetPlunderQuestIndex(data.PlunderQuestIndex() + 1);
    OnBuildingQuestCompleted_UIEvent.Raise();
}

void PlayerPlunder::TakeRewardFromQuestCompletence(const Data::PlunderQuestData& row)
{
    switch (row.RewardType)
    {
    case ePlunderRewardType::Bronze:
    case ePlunderRewardType::Silver:
    case ePlunderRewardType::Gold:
    case ePlunderRewardType::Gem:
        AddPlainAmount(GetQuestRewardAssetType(row.RewardType), row.RewardValue);
        break;
    case ePlunderRewardType::ResearchTool:
        AddAssetReward(eAssetType::Voidness, {row.RewardValue});
        break;
    // Other kinds add nothing, though the quest still counts as completed.
    default:
        break;
    }
}

eAssetType PlayerPlunder::GetQuestRewardAssetType(ePlunderRewardType type)
{
    switch (type)
    {
    case ePlunderRewardType::Bronze:
        return eAssetType::TreasureBronze;
    case ePlunderRewardType::Silver:
        return eAssetType::TreasureSilver;
    case ePlunderRewardType::Gold:
        return eAssetType::TreasureGold;
    case ePlunderRewardType::Gem:
        return eAssetType::Gem;
    default:
        return eAssetType::Voidness;
    }
}

// ---- factors of the cached values -----------------------------------------------------------------

double PlayerPlunder::GetPurchasedStoargePercent() const
{
    // A factor, not a percentage: 1.0 changes nothing, and a constant of 50 would give 1.5.
    return Data().IsPlunderMaxStoragePurchased() ? 1.0 + MAX_STORAGE_PURCHASED_PERCENT / 100.0 : 1.0;
}

double PlayerPlunder::GetPurchasedRewardPercent() const
{
    return Data().IsPlunderRewardPurchased() ? 1.0 + REWARD_PURCHASED_PERCENT / 100.0 : 1.0;
}

double PlayerPlunder::GetIncreasePercentByCharacterType(const Data::PlunderData& row,
                                                        std::int64_t character) const
{
    // No character gives no bonus, and neither does one missing from the table or with another
    // bonus type.
    if (character == 0)
        return 1.0;
    const CharacterTable* table = DataManager::Find<CharacterTable>();
    const Data::CharacterData* hero = table == nullptr ? nullptr : table->Item(character);
    return hero != nullptr && hero->BonusType == row.BonusType ? MatchingCharacterFactor : 1.0;
}

double PlayerPlunder::GetIncreasePercentByPlayerPlunderLevel() const
{
    // Level 1 is neutral and each further level adds one percent, so level 11 gives 1.10.
    return static_cast<double>(Data().PlunderPlayerLevel() - 1) * 0.01 + 1.0;
}

double PlayerPlunder::GetDecreaseValueByCharacterLevel(const Data::PlunderData& row, std::int64_t character,
                                                       double value) const
{
    // The result is an amount to subtract from the value, not a factor; 0 means no penalty.
    if (character == 0 || !ClientConst::HasLongToString(character))
        return 0.0;
    const auto& levels = Data().CharacterLevelDictionary();
    const auto found = levels.find(ClientConst::LongToString(character));
    // For a required level of 30, a character at 20 and a value of 1000, each missing level costs
    // 100 / 30 = 3 percent, so 10 of them take away 300.
    const std::int64_t required = row.CharacterRequiredLevel;
    // A building without a required level has no penalty to divide by.
    if (found == levels.end() || found->second >= required || required <= 0)
        return 0.0;
    // Whole-number division first: above level 100 the penalty vanishes.
    return static_cast<double>(100 / required) * value * static_cast<double>(required - found->second) * 0.01;
}

void PlayerPlunder::CacheDatas(std::int64_t building)
{
    const Data::PlunderData* row = Building(building);
    if (row == nullptr)
        return;
    // A character without a row is treated like an empty place, which gives neither a type bonus
    // nor a level penalty.
    std::int64_t character = CharacterAt(building);
    if (character != 0)
    {
        const CharacterTable* table = DataManager::Find<CharacterTable>();
        if (table == nullptr || table->Item(character) == nullptr)
        {
            engine::Log::Warning("plunder building {}: character {} does not exist; counted as no character",
                                 building, character);
            character = 0;
        }
    }
    // Only whole cycles count toward the cap, so a part of a cycle at the end of the storage time
    // adds nothing.
    const double cycles = std::trunc(MAX_HOUR_FOR_STORING_ASSETS / static_cast<double>(row->TimePerCycle));
    // A locked building is cached as if it were at level 1, so its values can be shown before it
    // is unlocked.
    const double income = row->GetIncomePerCycle(BuildingLevel(building).value_or(1));
    const double typeFactor = GetIncreasePercentByCharacterType(*row, character);
    const double levelFactor = GetIncreasePercentByPlayerPlunderLevel();

    // The storage purchase raises only this cap and the reward purchase only the income per cycle;
    // the type and level factors apply to both.
    const double storage = cycles * income * GetPurchasedStoargePercent() * typeFactor * levelFactor;
    // The penalty is worked out from the amount that already contains the bonuses.
    _maxStorageDataDictionary.insert_or_assign(
        building, storage - GetDecreaseValueByCharacterLevel(*row, character, storage));

    const double reward = income * GetPurchasedRewardPercent() * typeFactor * levelFactor;
    _rewardDataDictionary.insert_or_assign(
        building, reward - GetDecreaseValueByCharacterLevel(*row, character, reward));

    // Experience follows the player level alone, without the purchases or the character type,
    // though the level penalty still applies.
    const auto maxExp = static_cast<std::int64_t>(
        levelFactor * static_cast<double>(static_cast<std::int64_t>(cycles) * row->ExpPerCycle));
    _maxEXPDataDictionary.insert_or_assign(
        building, maxExp - static_cast<std::int64_t>(GetDecreaseValueByCharacterLevel(
                               *row, character, static_cast<double>(maxExp))));

    // Cut to a whole number per cycle: 5 experience at a factor of 1.1 pays 5. The cap is cut only
    // after multiplying by the cycles, so 10 cycles pay 50 while the cap is 55.
    const auto exp = static_cast<std::int64_t>(levelFactor * static_cast<double>(row->ExpPerCycle));
    _expDataDictionary.insert_or_assign(
        building, exp - static_cast<std::int64_t>(
                            GetDecreaseValueByCharacterLevel(*row, character, static_cast<double>(exp))));
}

void PlayerPlunder::RecacheAllBuildings()
{
    // Raises the event instead of calling CacheDatas directly, so that other listeners hear of
    // each building too. Locked buildings are included.
    for (std::int64_t building = 1; building <= PlunderTable::BuildingCount; ++building)
        OnBuildingStatChanged.Raise(building);
}

// ---- helpers --------------------------------------------------------------------------------------

const Data::PlunderData* PlayerPlunder::Building(std::int64_t building) const
{
    const PlunderTable* table = DataManager::Find<PlunderTable>();
    return table == nullptr ? nullptr : table->Item(building);
}

std::optional<std::int64_t> PlayerPlunder::BuildingLevel(std::int64_t building) const
{
    // No value covers both a number without a prepared text and a building that is not unlocked
    // yet.
    if (!ClientConst::HasLongToString(building))
        return std::nullopt;
    const auto& levels = Data().PlunderBuildingLevelDictionary();
    const auto found = levels.find(ClientConst::LongToString(building));
    return found == levels.end() ? std::nullopt : std::optional<std::int64_t>(found->second);
}

std::int64_t PlayerPlunder::CharacterAt(std::int64_t building) const
{
    const auto& characters = Data().PlunderCharacters();
    // Buildings are numbered from 1 and the array from 0, so building 3 reads element 2. A number
    // outside the array counts as having no character.
    if (building < 1 || building > static_cast<std::int64_t>(characters.size()))
        return 0;
    return characters[static_cast<std::size_t>(building - 1)];
}

DateTime PlayerPlunder::UtcNow() const
{
    // The time comes from the owner of the save, so income and saved dates here share one clock.
    return Owner().UtcNow();
}

void PlayerPlunder::PlaySound(int index) const
{
    // Without a sound link the call does nothing, and the game logic around it goes on.
    if (SoundLink* sound = Context().Sound)
        sound->PlaySFXMusic(index);
}
