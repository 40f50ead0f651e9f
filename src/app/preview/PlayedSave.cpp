#include "app/preview/PlayedSave.h"

#include "core/ClientConst.h"
#include "core/Culture.h"
#include "data/CollectionTable.h"
#include "data/GuideTable.h"
#include "data/RelicTable.h"
#include "data/SeasonQuestTable.h"
#include "data/TreasureTable.h"
#include "data/loader/DataManager.h"
#include "flow/GuideManager.h"
#include "player/CloudMessage.h"
#include "player/Player.h"
#include "player/PlayerAdvertisement.h"
#include "player/PlayerBless.h"
#include "player/PlayerCharacters.h"
#include "player/PlayerCloudMessage.h"
#include "player/PlayerDailyQuest.h"
#include "player/PlayerEncyclopedia.h"
#include "player/PlayerEquipment.h"
#include "player/PlayerMastery.h"
#include "player/PlayerParnter.h"
#include "player/PlayerPlunder.h"
#include "player/PlayerResearch.h"
#include "player/PlayerSeasonPass.h"
#include "player/PlayerSkill.h"
#include "player/PlayerTrait.h"
#include "player/PlayerTreasure.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"

#include <chrono>
#include <fmt/format.h>
#include <functional>
#include <string>
#include <vector>

namespace app
{

namespace
{

using namespace std::chrono_literals;

// An item, skill or partner: its level and the copies put by toward the next.
struct Owned
{
    std::int64_t index;
    std::int64_t level;
    std::int64_t spare;
};

// The weapons (1 to 100) and armors (101 on): a spread of grades, one at a level up for the taking.
constexpr Owned kEquipment[] = {{1, 14, 3}, {2, 9, 0},    {3, 6, 2},   {4, 2, 0},   {5, 3, 1},
                                {7, 1, 0},  {101, 12, 4}, {102, 7, 0}, {103, 4, 6}, {105, 1, 0}};
constexpr std::int64_t kWeapon = 3;
constexpr std::int64_t kArmor = 102;
constexpr Owned kSkills[] = {{1, 15, 2}, {2, 11, 0}, {3, 8, 9},  {4, 7, 1}, {5, 6, 0},
                             {6, 3, 4},  {9, 2, 0},  {13, 1, 1}, {17, 1, 0}};
// Stage 42 opens four skill slots and three partner slots.
constexpr std::int64_t kSkillSlots[6] = {5, 1, 2, 9, 0, 0};
constexpr Owned kPartners[] = {{1, 13, 1}, {2, 10, 0}, {3, 7, 8}, {4, 5, 0},
                               {5, 4, 2},  {7, 2, 0},  {10, 1, 0}};
constexpr std::int64_t kPartnerSlots[5] = {4, 1, 7, 0, 0};

// Something of the save and its level: a hero, relic, treasure, card, research, node or building.
struct Leveled
{
    std::int64_t index;
    std::int64_t level;
};

// Heroes and the levels they were fed to; the first is the main character.
constexpr Leveled kHeroes[] = {{1, 37}, {2, 26}, {3, 8}, {6, 1}};

// The stat upgrades: attack speed at its top (which opens double shot), triple shot still locked.
void BuyStats(SnapshotData& data)
{
    data.SetAttackDamage(140);
    data.SetAttackSpeed(300);
    data.SetHP(120);
    data.SetHPRecovery(80);
    data.SetCriticalProbability(60);
    data.SetCriticalDamage(45);
    data.SetDoubleShot(25);
    data.SetTripleShot(1);
}

// Relics by level, and the one chosen of each kind found (the others' slots stay empty).
constexpr Leveled kRelics[] = {{1, 12}, {2, 5}, {5, 30}, {6, 1}, {9, 3}, {13, 1}};
constexpr std::int64_t kChosenRelics[] = {2, 5, 9};

// Treasures by level (treasure 6 at its top) and the ones worn, each in its own kind's slot.
constexpr Leveled kTreasures[] = {{1, 12}, {5, 37}, {6, 100}, {9, 3}, {13, 20}};
constexpr std::int64_t kWornTreasures[] = {1, 6, 13};

// Collection cards: one below its members' lowest level (up for an upgrade), one level with them.
constexpr Leveled kCollection[] = {{1, 5}, {5, 7}, {16, 7}};

// Research levels, then the one started and still running.
constexpr Leveled kResearch[] = {{1, 10}, {2, 10}, {3, 4}, {4, 6}};
constexpr std::int64_t kResearching = 4;
// Mastery levels bought, in an order the tree allows: the next gate stays shut behind node 4.
constexpr Leveled kMastery[] = {{1, 10}, {2, 10}, {3, 10}, {4, 6}};

// Plunder: the experience collected (level 13, with the buildings its rewards opened), the levels
// the buildings were raised to and the heroes working there.
constexpr std::int64_t kPlunderExp = 5000;
constexpr Leveled kBuildings[] = {{1, 12}, {2, 6}, {3, 1}};
struct Worker
{
    std::int64_t building;
    std::int64_t hero;
};
constexpr Worker kWorkers[] = {{1, 2}, {2, 3}};

// Each blessing's starts; the last start of the attack blessing still runs.
constexpr int kGoldBlessStarts = 11;
constexpr int kAttackBlessStarts = 5;
// Rewarded ads watched in all, these starts among them: VIP level 2.
constexpr std::int64_t kAdsWatched = 137;

// A level of the tree, bought as the mastery screen buys it.
void ReachLevel(std::int64_t have, std::int64_t level, const std::function<bool()>& up)
{
    for (; have < level; ++have)
        if (!up())
            return;
}

// An item, skill or partner granted copy by copy and levelled up as its screen does, ending with
// its spare copies.
void Own(const Owned& item, SnapshotData::LongMap& levels, SnapshotData::LongMap& copies,
         const std::function<void(std::int64_t, std::int64_t)>& grant,
         const std::function<bool(std::int64_t)>& levelUp)
{
    const std::string key = ClientConst::LongToString(item.index);
    if (!levels.contains(key))
        grant(item.index, 1);
    if (!levels.contains(key) || !copies.contains(key))
        return;
    const auto& costs = ClientConst::RequireSummonItemLevelEXP();
    while (levels.at(key) < item.level)
    {
        const std::int64_t cost = costs[static_cast<std::size_t>(levels.at(key))];
        if (copies.at(key) < cost)
            grant(item.index, cost - copies.at(key));
        if (!levelUp(item.index))
            return;
    }
    if (copies.at(key) < item.spare)
        grant(item.index, item.spare - copies.at(key));
}

void OwnItems(SnapshotDataProperty& owner)
{
    SnapshotData& data = owner.Data();
    for (const Owned& item : kEquipment)
        Own(
            item, data.EquipmentLevelDictionary(), data.EquipmentExpDictionary(),
            [&](std::int64_t index, std::int64_t n) { owner.Equipment().AddExp(index, n); },
            [&](std::int64_t index) { return owner.Equipment().EquipmentLevelUpper(index); });
    data.SetEquipWeapon(kWeapon);
    data.SetEquipArmor(kArmor);
    for (const Owned& skill : kSkills)
        Own(
            skill, data.SkillLevelDictionary(), data.SkillExpDictionary(),
            [&](std::int64_t index, std::int64_t n) { owner.Skill().AddExp(index, n); },
            [&](std::int64_t index) { return owner.Skill().SkillLevelUpper(index); });
    for (const Owned& partner : kPartners)
        Own(
            partner, data.PartnerLevelDictionary(), data.PartnerExpDictionary(),
            [&](std::int64_t index, std::int64_t n) { owner.Partner().AddExp(index, n); },
            [&](std::int64_t index) { return owner.Partner().PartnerLevelUpper(index); });
    // The slots as the stage they opened at left them; the battle seats them when the stage starts.
    owner.Skill().RefreshAllSlotCondition();
    owner.Partner().RefreshAllSlotCondition();
    std::ranges::copy(kSkillSlots, data.SelectSkillArray().begin());
    std::ranges::copy(kPartnerSlots, data.SelectPartnerArray().begin());
    data.SetSkillDrawEXP(420);
    data.SetEquipmentDrawEXP(960);
    data.SetPartnerDrawEXP(150);
}

void FeedHeroes(SnapshotDataProperty& owner)
{
    SnapshotData& data = owner.Data();
    for (const Leveled& hero : kHeroes)
    {
        const std::string key = ClientConst::LongToString(hero.index);
        if (!data.CharacterLevelDictionary().contains(key))
            owner.Characters().AddAssetReward(eAssetType::Character, {hero.index});
        // One stone at a time, as the level-up screen feeds them.
        while (data.CharacterLevelDictionary().contains(key) &&
               data.CharacterLevelDictionary().at(key) < hero.level)
        {
            owner.Characters().AddAssetReward(eAssetType::ManaStone, {1});
            const std::int64_t stones = data.LibraryManaStoneCount();
            owner.Characters().SetExp(hero.index, 1);
            if (data.LibraryManaStoneCount() == stones)
                break;
        }
    }
    data.SetMainCharacter(kHeroes[0].index);
    data.SetLibraryManaStoneCount(24);
}

void FindRelicsAndTreasures(SnapshotDataProperty& owner)
{
    SnapshotData& data = owner.Data();
    for (const Leveled& relic : kRelics)
        data.RelicLevelDictionary().insert_or_assign(ClientConst::LongToString(relic.index), relic.level);
    const auto& relicRows = DataManager::Get<RelicTable>();
    for (const std::int64_t index : kChosenRelics)
        if (const Data::RelicData* row = relicRows.Item(index))
            data.SelectRelicArray()[static_cast<std::size_t>(row->Type) - 1] = index;

    const auto& treasures = DataManager::Get<TreasureTable>();
    for (const Leveled& treasure : kTreasures)
        if (const Data::TreasureData* row = treasures.Item(treasure.index))
            owner.Treasure().SetLevel(*row, treasure.level, false);
    for (const std::int64_t index : kWornTreasures)
        if (const Data::TreasureData* row = treasures.Item(index))
        {
            const int slot = static_cast<int>(row->Type) - 1;
            data.SelectTreasureArray()[static_cast<std::size_t>(slot)] = index;
            owner.Treasure().OnTreasureEquipped(slot);
        }
    data.SetTreasureBronze(3100000);
    data.SetTreasureSilver(48200);
    data.SetTreasureGold(1250);

    const auto& collection = DataManager::Get<CollectionTable>();
    for (const Leveled& card : kCollection)
        if (const Data::CollectionData* row = collection.Item(card.index))
            owner.Encyclopedia().SetLevel(*row, card.level, false);
}

void Study(SnapshotDataProperty& owner)
{
    SnapshotData& data = owner.Data();
    for (const Leveled& research : kResearch)
        ReachLevel(owner.Research().GetLevel(research.index), research.level,
                   [&]
                   {
                       owner.Research().ResearchLevelup(research.index);
                       return true;
                   });
    data.SetResearchPoint(320);
    owner.Research().StartResearch(kResearching);

    owner.Mastery().SetMasteryPoint(100);
    for (const Leveled& node : kMastery)
        ReachLevel(0, node.level, [&] { return owner.Mastery().MasteryLevelup(node.index); });
    owner.Mastery().SetMasteryPoint(6);

    // One re-roll made, the first slot then locked, points put by for the next.
    data.SetTraitPoint(owner.Trait().GetRequireTraitResetPoint());
    owner.Trait().ResetTrait();
    data.TraitLock()[0] = true;
    data.SetTraitPoint(40);
}

void Plunder(SnapshotDataProperty& owner)
{
    SnapshotData& data = owner.Data();
    PlayerPlunder& plunder = owner.Plunder();
    plunder.OnIncomeTakenPlaceWithoutResultUI(eAssetType::TreasureBronze, 0.0, kPlunderExp, false, nullptr);
    for (const Leveled& building : kBuildings)
    {
        // Built (by a level's reward or now), then raised a level at a time.
        const std::string key = ClientConst::LongToString(building.index);
        const auto level = [&]
        {
            const auto found = data.PlunderBuildingLevelDictionary().find(key);
            return found == data.PlunderBuildingLevelDictionary().end() ? 0 : found->second;
        };
        for (std::int64_t from = level(); from < building.level; ++from)
            plunder.PlunderBuildingLevelUp(building.index);
    }
    for (const Worker& worker : kWorkers)
    {
        data.PlunderCharacters()[static_cast<std::size_t>(worker.building) - 1] = worker.hero;
        plunder.OnDisposedCharacterToBuilding(worker.building);
    }
    // The first building has worked for forty minutes since its last collection.
    data.PlunderBuildingLastReceivedDate().insert_or_assign("1",
                                                            Culture::FormatDateTime(owner.UtcNow() - 40min));
    data.SetPlunderQuestIndex(4);
}

void Bless(SnapshotDataProperty& owner)
{
    PlayerBless& bless = owner.Bless();
    for (int start = 0; start < kGoldBlessStarts; ++start)
        bless.StartByWatchedAd(eBlessType::GoldObtain);
    bless.OnUpdateGoldObatinBless(static_cast<float>(PlayerBless::BlessDuration));
    for (int start = 0; start < kAttackBlessStarts; ++start)
        bless.StartByWatchedAd(eBlessType::AttackDamage);
    bless.OnUpdateAttackDamageBless(static_cast<float>(PlayerBless::BlessDuration / 3));
    // Every ad counts toward the VIP level: the other ads watched, up to the played total.
    while (owner.Data().AdvertisementCount() < kAdsWatched)
        owner.Advertisement().WatchedAdvertisement();
}

// Today's daily quests: the kill quest claimed, the stage quest done and waiting, the summon quest
// under way, the bonus quests behind their ads.
void DailyQuests(SnapshotDataProperty& owner)
{
    PlayerDailyQuest& quests = owner.DailyQuest();
    quests.Initialize();
    quests.TriggerQuestProgress(eDailyQuestType::Kill, 100000);
    quests.TriggerQuestProgress(eDailyQuestType::AnyStageClear, 1000);
    quests.TriggerQuestProgress(eDailyQuestType::AnySummon, 7);
    quests.TriggerQuestProgress(eDailyQuestType::AdCount, 5);
    const auto kills = quests.CurrentSelectedQuests().find(eDailyQuestType::Kill);
    if (kills != quests.CurrentSelectedQuests().end() && !kills->second.empty())
    {
        const std::string claimed = kills->second.front();
        quests.OnReceivedQuestReward(eDailyQuestType::Kill, claimed);
        quests.TriggerQuestProgress(eDailyQuestType::DailyQuestClear);
    }
}

// The season pass at level 8 with its first rewards taken; of the daily quests the first claimed,
// the second done, the third under way (the weekly ones wait for the premium pass).
void Season(SnapshotDataProperty& owner)
{
    PlayerSeasonPass& season = owner.SeasonPass();
    season.SetSeasonExp(150);
    for (std::int64_t order = 1; order <= 4; ++order)
        season.RequestReward(eSeasonPassType::Normal, order);
    const SeasonQuestTable& table = DataManager::Get<SeasonQuestTable>();
    const auto quest = [&](std::int64_t slot)
    { return table.Item(owner.Data().SeasonQuestDic()[static_cast<std::size_t>(slot)]); };
    if (const Data::SeasonQuestData* first = quest(0))
    {
        season.OnBroadcastQuestEvent(first->ConditionType, first->ConditionAmount);
        season.ClearQuest(0);
    }
    if (const Data::SeasonQuestData* second = quest(1))
        season.OnBroadcastQuestEvent(second->ConditionType, second->ConditionAmount);
    if (const Data::SeasonQuestData* third = quest(2); third && third->ConditionAmount > 1)
        season.OnBroadcastQuestEvent(third->ConditionType, third->ConditionAmount / 2);
}

// Beside the game's own daily mails: a notice read and received, and a gift of several rewards.
void Mail(SnapshotDataProperty& owner)
{
    PlayerCloudMessage& mail = owner.CloudMessage();
    const DateTime now = owner.UtcNow();
    CloudMessage notice;
    notice.Index = 1001;
    notice.Type = static_cast<std::int64_t>(eCloudMessageType::Notice);
    notice.RegistDate = DateOf(now) - std::chrono::days(2);
    notice.ValidDate = DateOf(now) + std::chrono::days(5);
    notice.Title = 9915;
    notice.Message = 9916;
    notice.RewardIndex = std::vector<std::int64_t>{static_cast<std::int64_t>(eAssetType::Gem)};
    notice.RewardAmount = std::vector<std::int64_t>{300};
    mail.AddCloudMessage(notice);
    mail.ReceiveMessageReward(notice.Index);

    CloudMessage gift;
    gift.Index = 1002;
    gift.RegistDate = DateOf(now) - std::chrono::days(1);
    gift.ValidDate = DateOf(now) + std::chrono::days(6);
    gift.Title = 9918;
    gift.RewardIndex = std::vector<std::int64_t>{static_cast<std::int64_t>(eAssetType::Gem),
                                                 static_cast<std::int64_t>(eAssetType::TreasureBronze),
                                                 static_cast<std::int64_t>(eAssetType::BossRushKey)};
    gift.RewardAmount = std::vector<std::int64_t>{500, 2000, 2};
    mail.AddCloudMessage(gift);
}

// What the stage, the tutorial and the side modes' screens left in the record.
void Progress(SnapshotDataProperty& owner)
{
    SnapshotData& data = owner.Data();
    const DateTime now = owner.UtcNow();
    data.SetIsFirstLogin(false);
    data.SetCurrentStageIndex(PlayedSave::kStage);
    data.SetQuestOrder(38);
    data.SetKillCount(18650);
    // The chapters behind it were cleared, and their gems taken, on the way.
    data.SetIsStageClearUpdateReward(true);
    data.SetConnectDayAmount(12);
    if (const auto* guides = DataManager::Find<GuideTable>())
        for (const auto& [key, guide] : guides->GetGuideData())
            GuideManager::SetCompletedGuide(data, key);
    data.SetGold(2450000);
    data.SetGem(4820);
    data.SetSchoolCredit(400);
    // Away for fifty minutes: the idle reward waits (short of the popup at the start), the bonus too.
    data.SetIdleRewardDate(now - 50min);
    data.SetIdleBonusRewardDate(now - 4h);
    // The dungeons climbed, each entered at the level below its best.
    data.SetBossRushChallengeLevel(4);
    data.SetBossRushSelectLevel(3);
    data.SetGoldDungeonChallengeLevel(6);
    data.SetGoldDungeonSelectLevel(6);
    data.SetTownOffenseChallengeLevel(2);
    data.SetSBDChallengeLevel(3);
    data.SetSBDSelectLevel(2);
    // Three days of attendance, the last yesterday (today's roulette spins are all still there).
    data.SetAttendanceReceivedIndex(3);
    data.SetAttendanceLastReceivedDate(now - std::chrono::days(1));
    // Nothing bought: what was paid for is the payment ledger's to say, not this record's.
}

} // namespace

void PlayedSave::Give()
{
    SnapshotDataProperty& owner = Player::SnapshotDataProperty();
    if (!owner.HasData() || !owner.HasModules())
        return;
    // The stage first: the slots and the stats the others read follow it.
    Progress(owner);
    BuyStats(owner.Data());
    OwnItems(owner);
    FeedHeroes(owner);
    FindRelicsAndTreasures(owner);
    Study(owner);
    Plunder(owner);
    Bless(owner);
    DailyQuests(owner);
    Season(owner);
    Mail(owner);
    Player::UpdateCombatPower();
}

bool PlayedSave::ToAFoundRelic(std::string& tap)
{
    constexpr std::string_view kFirstSlot = "/Relic_1/BGButton";
    if (!tap.ends_with(kFirstSlot))
        return true;
    const auto& relics = DataManager::Get<RelicTable>();
    for (auto kind = static_cast<int>(eRelicType::broomstick); kind < static_cast<int>(eRelicType::End);
         ++kind)
        if (relics.TargetTypeRelicExist_In_Inventory(static_cast<eRelicType>(kind)))
        {
            tap.replace(tap.size() - kFirstSlot.size(), kFirstSlot.size(),
                        fmt::format("/Relic_{}/BGButton", kind));
            return true;
        }
    return false;
}

} // namespace app
