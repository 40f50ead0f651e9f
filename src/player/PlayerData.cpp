/*
 * Turns a kind of goods and a list of amounts into changes of the live save. AddAssetReward checks
 * that the list is long enough, then routes the kind to a plain adder, to the coin, hero or reward
 * box routine, or to the equipment, partner and skill modules reached through the owner. Reward
 * boxes come back to those same three modules for their draws. The screen links are optional and
 * tested for null, so a grant takes effect with no screen to show it. None of the grant routines
 * calls CommitPlayerData, so scheduling the upload is left to the code that grants.
 */
#include "player/PlayerData.h"

#include "core/ClientConst.h"
#include "data/CharacterTable.h"
#include "data/IdleRewardTable.h"
#include "data/StageTable.h"
#include "data/loader/DataManager.h"
#include "engine/Log.h"
#include "player/CoinEffectLink.h"
#include "player/ItemRewardStruct.h"
#include "player/NetworkLink.h"
#include "player/PlayerEquipment.h"
#include "player/PlayerParnter.h"
#include "player/PlayerSkill.h"
#include "player/ResultViewLink.h"
#include "player/SnapshotDataProperty.h"
#include "player/SummonResultStruct.h"
#include "player/TagPanelLink.h"

#include <utility>

namespace
{

// How many amounts a kind reads from the list.
std::size_t AmountsNeeded(eAssetType type)
{
    // Kinds in the 0 group read nothing from the list, so even an empty one passes the check in
    // AddAssetReward. A kind added to the enum without a case here falls to 1, which also makes
    // PaidByOneAmount true for it.
    switch (type)
    {
    case eAssetType::Equipment:
    case eAssetType::Partner:
    case eAssetType::Skill:
        return 2;
    case eAssetType::MasteryPoint:
    case eAssetType::RewardBox1:
    case eAssetType::RewardBox2:
    case eAssetType::RewardBox3:
    case eAssetType::PlunderMaxStorage:
    case eAssetType::PlunderRewardCycle:
    case eAssetType::ManyGem:
    case eAssetType::Length:
        return 0;
    default:
        return 1;
    }
}

// Adds the copies of one draw to its kind's merged list, in the order the items first came up.
void Merge(std::vector<ItemRewardStruct>& merged, const std::vector<SummonResultStruct>& drawn)
{
    // The search below starts at this position because only Index is compared. A skill 3 already
    // in the list and an equipment 3 drawn now must stay two entries.
    const std::size_t first = merged.size();
    for (const SummonResultStruct& result : drawn)
    {
        // Taken anew for each result, since emplace_back may reallocate and leave an older
        // iterator dangling.
        auto same = merged.begin() + static_cast<std::ptrdiff_t>(first);
        while (same != merged.end() && same->Index != result.Index)
            ++same;
        // Draws of 7, 4, 7 end as item 7 with count 2, then item 4 with count 1.
        if (same == merged.end())
            merged.emplace_back(result.Type, result.Index, 1);
        else
            ++same->Count;
    }
}

} // namespace

// Only the reference is kept, so the owner must outlive the module.
PlayerData::PlayerData(SnapshotDataProperty& owner) : owner_(owner) {}

SnapshotData& PlayerData::Data() const
{
    return owner_.Data();
}

const PlayerContext& PlayerData::Context() const
{
    return owner_.Context();
}

void PlayerData::CommitPlayerData(float waitTime) const
{
    if (Context().Network != nullptr)
        Context().Network->CommitPlayerData(waitTime);
}

// ---- granting goods -------------------------------------------------------------------------------

void PlayerData::AddAssetReward(std::int64_t assetIndex, const std::vector<std::int64_t>& count)
{
    // The range is tested before the cast, so no number outside the enum reaches the switches.
    // Such a number is dropped without a warning, unlike a list that is too short.
    if (assetIndex < 0 || assetIndex >= static_cast<std::int64_t>(eAssetType::Length))
        return;
    AddAssetReward(static_cast<eAssetType>(assetIndex), count);
}

bool PlayerData::PaidByOneAmount(eAssetType type)
{
    // AmountsNeeded gives 0 for a box because the grant ignores the amount, but a mail still
    // carries one, so boxes are let in by name. Gem passes with 1, while Equipment with 2 and
    // MasteryPoint with 0 do not.
    const bool box =
        type == eAssetType::RewardBox1 || type == eAssetType::RewardBox2 || type == eAssetType::RewardBox3;
    return box || AmountsNeeded(type) == 1;
}

std::int64_t PlayerData::MaxPaidAmount(eAssetType type)
{
    // Currencies a store pack gives by the hundred or the thousand; a million (a billion for the
    // plunder treasure, whose piles run to millions) stays far inside what the save holds.
    constexpr std::int64_t kCurrency = 1'000'000;
    constexpr std::int64_t kTreasure = 1'000'000'000;
    constexpr std::int64_t kGems = 10'000'000;
    // Keys, library tools and bombs are spent one at a time.
    constexpr std::int64_t kSpentOneByOne = 10'000;
    // This has to come first: the default below would otherwise give a currency limit to equipment
    // or mastery points.
    if (!PaidByOneAmount(type))
        return 0;
    switch (type)
    {
    case eAssetType::Gem:
        return kGems;
    case eAssetType::TreasureBronze:
    case eAssetType::TreasureSilver:
    case eAssetType::TreasureGold:
        return kTreasure;
    case eAssetType::Voidness:
    case eAssetType::HorizonBomb:
    case eAssetType::VerticalBomb:
    case eAssetType::BossRushKey:
    case eAssetType::GoldDungeonKey:
    case eAssetType::SBDKey:
    case eAssetType::TownOffenseKey:
        return kSpentOneByOne;
    case eAssetType::RewardBox1:
    case eAssetType::RewardBox2:
    case eAssetType::RewardBox3:
        return 1;
    // The limit is on the hero's index, not on a quantity. GrantCharacter still checks that the
    // index names a hero.
    case eAssetType::Character:
        return ClientConst::NumberCacheSize;
    // Coin ends up here as well, and its amount counts idle rewards of the stage, so the limit is
    // a million times GoldReward rather than a million gold.
    default:
        return kCurrency;
    }
}

void PlayerData::AddAssetReward(eAssetType type, const std::vector<std::int64_t>& count)
{
    // This check is what makes count[0] and count[1] valid in the cases below. Elements beyond the
    // needed ones are ignored.
    if (count.size() < AmountsNeeded(type))
    {
        engine::Log::Warning("grant of goods {} refused: it needs {} amounts, the reward names {}",
                             static_cast<int>(type), AmountsNeeded(type), count.size());
        return;
    }
    // The list can be empty only for kinds that need no amount, and their cases do not use n.
    const std::int64_t n = count.empty() ? 0 : count[0];
    SnapshotData& data = Data();
    switch (type)
    {
    case eAssetType::Coin:
        // The icons depend on the result, because GrantCoin refuses when the stage has no idle
        // reward row. Coins, gems and mana stones pass a fixed 30 to the effect whatever the
        // amount, while keys and Voidness pass n itself.
        if (GrantCoin(n))
            SpawnIcons(type, 30, 300.0f, 150.0f);
        break;
    case eAssetType::Gem:
        AddPlainAmount(type, n);
        SpawnIcons(type, 30, 300.0f, 150.0f);
        break;
    case eAssetType::TraitPoint:
    case eAssetType::SchoolCredit:
    case eAssetType::TreasureBronze:
    case eAssetType::TreasureSilver:
    case eAssetType::TreasureGold:
        AddPlainAmount(type, n);
        break;
    case eAssetType::ResearchingPoint:
        data.AddResearchPoint(n);
        break;
    case eAssetType::Voidness:
        data.AddVoidnessCount(n);
        SpawnIcons(type, n, 150.0f, 50.0f);
        break;
    case eAssetType::ManaStone:
        data.AddLibraryManaStoneCount(n);
        SpawnIcons(type, 30, 300.0f, 150.0f);
        break;
    case eAssetType::HorizonBomb:
        data.AddHorizontalBombCount(n);
        break;
    case eAssetType::VerticalBomb:
        data.AddVerticalBombCount(n);
        break;
    case eAssetType::BossRushKey:
    case eAssetType::GoldDungeonKey:
    case eAssetType::SBDKey:
    case eAssetType::TownOffenseKey:
        AddPlainAmount(type, n);
        SpawnIcons(type, n, 150.0f, 50.0f);
        break;
    case eAssetType::RewardBox1:
    case eAssetType::RewardBox2:
    case eAssetType::RewardBox3:
        // One call opens one box, even if the list says 5.
        OpenRewardBox(type);
        break;
    case eAssetType::Character:
        GrantCharacter(n);
        break;
    case eAssetType::Equipment:
        owner_.Equipment().AddExp(count[0], count[1]);
        break;
    case eAssetType::Partner:
        owner_.Partner().AddExp(count[0], count[1]);
        break;
    case eAssetType::Skill:
        owner_.Skill().AddExp(count[0], count[1]);
        break;
    default:
        // Mastery points and the plunder goods are granted elsewhere, if at all.
        break;
    }
}

// The amount keeps its own type so that a whole number reaches the counted kinds without a detour
// through double, which is exact only up to 2^53. A fractional amount is cut toward zero for those
// kinds: 2.7 gems add 2.
template <typename Amount>
bool PlayerData::AddPlainAmount(eAssetType type, Amount amount)
{
    SnapshotData& data = Data();
    const auto fraction = static_cast<double>(amount);
    // Only the counted kinds take it whole.
    const auto whole = [amount] { return static_cast<std::int64_t>(amount); };
    // The whole-number conversion waits until a counted case asks for it. Casting a double beyond
    // the 64-bit range is undefined in C++, so a gold amount of 1e20 must not go through whole().
    switch (type)
    {
    case eAssetType::Coin:
        data.AddGold(fraction);
        break;
    case eAssetType::Gem:
        data.AddGem(whole());
        break;
    case eAssetType::TraitPoint:
        data.AddTraitPoint(fraction);
        break;
    case eAssetType::SchoolCredit:
        data.AddSchoolCredit(fraction);
        break;
    case eAssetType::TreasureBronze:
        data.AddTreasureBronze(fraction);
        break;
    case eAssetType::TreasureSilver:
        data.AddTreasureSilver(fraction);
        break;
    case eAssetType::TreasureGold:
        data.AddTreasureGold(fraction);
        break;
    case eAssetType::BossRushKey:
        data.AddBossRushKeyCount(whole());
        break;
    case eAssetType::GoldDungeonKey:
        data.AddGoldDungeonKeyCount(whole());
        break;
    case eAssetType::SBDKey:
        data.AddSBDKeyCount(whole());
        break;
    case eAssetType::TownOffenseKey:
        data.AddTownOffenseKeyCount(whole());
        break;
    default:
        // AddAssetReward can ignore this result because it passes only kinds that have a case
        // above.
        return false;
    }
    return true;
}

// The template's body is in this source file, so other files can link only against the two forms
// instantiated here. A further amount type needs its own line.
template bool PlayerData::AddPlainAmount(eAssetType, std::int64_t);
template bool PlayerData::AddPlainAmount(eAssetType, double);

bool PlayerData::GrantCoin(std::int64_t amount)
{
    SnapshotData& data = Data();
    const Data::StageData* stage = DataManager::Get<StageTable>().Item(data.CurrentStageIndex());
    const IdleRewardTable& idle = DataManager::Get<IdleRewardTable>();
    // The stage pointer is tested first because the second test reads through it. Both rows must
    // exist before any gold is added.
    if (stage == nullptr || !idle.Contains(stage->IdleRewardKey))
    {
        engine::Log::Warning("coin grant refused: stage {} of the save has no idle reward row",
                             data.CurrentStageIndex());
        return false;
    }
    // With a GoldReward of 50, an amount of 120 adds 6000 gold.
    data.AddGold(static_cast<double>(amount) * idle.Item(stage->IdleRewardKey).GoldReward);
    return true;
}

void PlayerData::GrantCharacter(std::int64_t index)
{
    const Data::CharacterData* row = DataManager::Get<CharacterTable>().Item(index);
    // The index must have a prepared string as well as a table row, since that string becomes the
    // dictionary key below.
    if (row == nullptr || !ClientConst::HasLongToString(index))
    {
        engine::Log::Warning("character grant refused: there is no hero {}", index);
        return;
    }
    SnapshotData& data = Data();
    const std::string& key = ClientConst::LongToString(index);
    // A hero already owned keeps its level and experience; granting it again changes nothing and
    // gives no substitute.
    if (data.CharacterLevelDictionary().contains(key))
        return;
    // Level and experience are written as a pair under the same key, and before the refresh, so
    // the panel is not refreshed against a half-added hero.
    data.CharacterLevelDictionary().insert_or_assign(key, 1);
    data.CharacterExpDictionary().insert_or_assign(key, 0);
    if (Context().TagPanel != nullptr)
        Context().TagPanel->RefreshTagPanel();
}

void PlayerData::OpenRewardBox(eAssetType box)
{
    // The contents are granted by the draw itself, so they are kept even when no result view is
    // linked.
    const std::vector<ItemRewardStruct> rewards = DrawRewardBox(box);
    if (Context().ResultView != nullptr)
        Context().ResultView->ViewRewardBoxResult(box, rewards);
}

std::vector<ItemRewardStruct> PlayerData::DrawRewardBox(eAssetType box)
{
    int draws = 0;
    switch (box)
    {
    case eAssetType::RewardBox1:
        draws = RewardBox1Draws;
        break;
    case eAssetType::RewardBox2:
        draws = RewardBox2Draws;
        break;
    case eAssetType::RewardBox3:
        draws = RewardBox3Draws;
        break;
    default:
        return {};
    }
    // The upper end of Range is exclusive. For 15 draws, skills can be 0 to 14; if 6 come up,
    // equipment is 0 to 8, and if that gives 5, the partners get the remaining 4.
    const int skills = _random.Range(0, draws);
    // Since skills stays below draws, the upper end here is at least 1 and the range is not empty.
    const int equipment = _random.Range(0, draws - skills);
    // At least one draw is always left for the partners.
    const int partners = draws - skills - equipment;

    std::vector<ItemRewardStruct> rewards;
    // Merge joins copies only within what a single call appends, so each kind is drawn and merged
    // in one call. The result lists skills, then equipment, then partners.
    if (skills >= 1)
        Merge(rewards, owner_.Skill().DrawSummonSkill(skills, false));
    // With false, these draws leave the equipment draw EXP alone, so opening boxes does not
    // improve the summon odds.
    if (equipment > 0)
        Merge(rewards, owner_.Equipment().DrawSummonEquipment(equipment, false));
    if (partners > 0)
        Merge(rewards, owner_.Partner().DrawSummonPartner(partners, false));
    return rewards;
}

void PlayerData::SpawnIcons(eAssetType type, std::int64_t count, float spreadX, float spreadY) const
{
    if (Context().CoinEffect != nullptr)
        Context().CoinEffect->SpawnAsset(type, count, spreadX, spreadY);
}
