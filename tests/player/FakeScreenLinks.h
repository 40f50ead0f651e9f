/*
 * Stands in for the screen, sound, quest and partner spawning links, so that tests can see what
 * the player code asked of them. Commands append their arguments to public lists or raise
 * counters, and queries answer from public fields that a test may set beforehand. Nothing clears a
 * recording, so counts run over the whole life of the object. The partner spawner also keeps the
 * callbacks it is given and runs one when the test completes that load.
 */
#pragma once

#include "player/AttentionLink.h"
#include "player/CoinEffectLink.h"
#include "player/PartnerSpawnLink.h"
#include "player/PlayerPropertyLink.h"
#include "player/QuestLink.h"
#include "player/ResultViewLink.h"
#include "player/SoundLink.h"
#include "player/TagPanelLink.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>
#include <vector>

// Recording stand-ins for the screens and the quest line.
class RecordingAttention final : public AttentionLink
{
public:
    void RaiseAttention(eAttentionType type, bool on) override { raised.emplace_back(type, on); }
    // Counts the calls that switched the mark on, not its present state: on, off, on gives 2.
    // Calls that switch it off stay in the list but are not counted.
    int Count(eAttentionType type) const
    {
        return static_cast<int>(std::ranges::count(raised, std::pair{type, true}));
    }

    std::vector<std::pair<eAttentionType, bool>> raised;
};

// One request for flying icons, in the same form for both SpawnAsset overloads.
struct SpawnedIcons
{
    eAssetType type;
    std::int64_t count;
    float spreadX;
    float spreadY;
};

class RecordingCoinEffect final : public CoinEffectLink
{
public:
    void SpawnAsset(eAssetType type, std::int64_t count, float spreadX, float spreadY) override
    {
        spawned.push_back({type, count, spreadX, spreadY});
    }
    // The world position is dropped, so a recorded entry does not tell which overload was called.
    void SpawnAsset(eAssetType type, std::int64_t count, float spreadX, float spreadY,
                    engine::Vector3 /*worldPosition*/) override
    {
        spawned.push_back({type, count, spreadX, spreadY});
    }

    std::vector<SpawnedIcons> spawned;
};

class RecordingResultView final : public ResultViewLink
{
public:
    // The rewards are copied into the list, so the record outlives the caller's vector.
    void ViewRewardBoxResult(eAssetType boxType, const std::vector<ItemRewardStruct>& rewards) override
    {
        boxes.emplace_back(boxType, rewards);
    }
    void ViewCharacterResult(std::int64_t characterIndex) override { characters.push_back(characterIndex); }
    void ViewAttendanceResult(eAssetType type, std::int64_t count) override
    {
        attendance.emplace_back(type, count);
    }
    void ViewPassResult(eAssetType type, std::int64_t count) override { pass.emplace_back(type, count); }
    void ViewRewardCommonResult(eDailyBuff type, double count) override { daily.emplace_back(type, count); }

    // The plunder panel stays busy from each opening until the test closes it.
    void ViewPlunderRewardResult(eAssetType asset, double amount, std::int64_t exp) override
    {
        // A single asset is stored as lists of one element, so a test reads both overloads alike:
        // an amount of 10 becomes amounts {10}.
        plunderRewards.push_back({{asset}, {amount}, exp});
        plunderLayerEnabled = true;
    }
    void ViewPlunderRewardResult(const std::vector<eAssetType>& incomeTypes,
                                 const std::vector<double>& incomes, std::int64_t exp) override
    {
        plunderRewards.push_back({incomeTypes, incomes, exp});
        plunderLayerEnabled = true;
    }
    void ViewPlunderLevelUpResult(const PlunderLevelUpResultStruct& result) override
    {
        plunderLevelUps.push_back(result);
        plunderLayerEnabled = true;
    }
    void ViewPlunderQuestResult(eAssetType asset, std::int64_t amount) override
    {
        plunderQuests.emplace_back(asset, amount);
        plunderLayerEnabled = true;
    }
    bool IsPlunderLayerEnabled() const override { return plunderLayerEnabled; }
    // Opening a reward box does not set this flag, unlike the plunder panel; a test that needs a
    // busy box layer sets it by hand.
    bool IsRewardBoxLayerEnabled() const override { return rewardBoxLayerEnabled; }

    // The amount at position i belongs to the type at position i. The lists are kept as passed,
    // without a check that their lengths match.
    struct PlunderReward
    {
        std::vector<eAssetType> types;
        std::vector<double> amounts;
        std::int64_t exp;
    };

    std::vector<std::pair<eAssetType, std::vector<ItemRewardStruct>>> boxes;
    std::vector<std::int64_t> characters;
    std::vector<std::pair<eAssetType, std::int64_t>> attendance;
    std::vector<std::pair<eAssetType, std::int64_t>> pass;
    std::vector<std::pair<eDailyBuff, double>> daily;
    std::vector<PlunderReward> plunderRewards;
    std::vector<PlunderLevelUpResultStruct> plunderLevelUps;
    std::vector<std::pair<eAssetType, std::int64_t>> plunderQuests;
    bool plunderLayerEnabled = false;
    bool rewardBoxLayerEnabled = false;
};

class RecordingTagPanel final : public TagPanelLink
{
public:
    void RefreshTagPanel() override { ++refreshes; }

    int refreshes = 0;
};

class FakeQuest final : public QuestLink
{
public:
    // Empty until a test sets a condition, which stands for having no current quest condition.
    std::optional<eQuestType> CurrentQuestCondition() const override { return condition; }
    void RefreshQuestProgress() override { ++refreshes; }

    std::optional<eQuestType> condition;
    int refreshes = 0;
};

class RecordingSound final : public SoundLink
{
public:
    // Repeated sounds are kept, in call order.
    void PlaySFXMusic(std::int32_t soundIndex) override { played.push_back(soundIndex); }

    std::vector<std::int32_t> played;
};

// The battle's partner spawner: loads wait until the test completes them.
class FakePartnerSpawn final : public PartnerSpawnLink
{
public:
    // A load that was asked for. It stays in the list after completion, so the positions of later
    // requests do not shift.
    struct Request
    {
        std::int64_t partnerIndex;
        std::int32_t partnerNumber;
        Loaded onLoaded;
    };

    void SpawnPartner(std::int64_t partnerIndex, std::int32_t partnerNumber, Loaded onLoaded) override
    {
        requests.push_back({partnerIndex, partnerNumber, std::move(onLoaded)});
    }
    // Only the address is kept, for comparison; the record does not own the actor. The actor's
    // entry in indexes stays, so PartnerIndexOf still answers for a cleaned actor.
    void CleanPartner(engine::Ref<engine::Object> actor) override { cleaned.push_back(actor.Get()); }
    // An actor that no completed load has registered gives 0.
    std::int64_t PartnerIndexOf(engine::Ref<engine::Object> actor) const override
    {
        const auto found = indexes.find(actor.Get());
        return found == indexes.end() ? 0 : found->second;
    }
    void ResetPartnerStat(engine::Ref<engine::Object> actor) override { statResets.push_back(actor.Get()); }
    // The same damage for whichever actor is passed, and 0 for an empty reference.
    double PartnerAttackDamage(engine::Ref<engine::Object> actor) const override
    {
        return actor ? attackDamage : 0.0;
    }
    void OnPartnerSlotChanged(std::int64_t conditionIndex) override { conditions.push_back(conditionIndex); }

    // Completes the load of request `i` with `actor`, which then stands for the requested partner.
    void Complete(std::size_t i, engine::Object& actor)
    {
        // The actor is registered before the callback runs, so code inside the callback can
        // already ask PartnerIndexOf for it. A position past the end throws from at().
        indexes[&actor] = requests.at(i).partnerIndex;
        requests.at(i).onLoaded(engine::Ref<engine::Object>(actor));
    }

    std::vector<Request> requests;
    std::vector<const engine::Object*> cleaned;
    // Filled by Complete; an actor used for a second load takes the index of the later request.
    std::map<const engine::Object*, std::int64_t> indexes;
    std::vector<const engine::Object*> statResets;
    std::vector<std::int64_t> conditions;
    double attackDamage = 10.0;
};

// Two separate counters let a test tell an accelerator redraw from a roulette button refresh.
class RecordingPlayerProperty final : public PlayerPropertyLink
{
public:
    void OnUpdateAcceleratorInfo() override { ++acceleratorRedraws; }
    void RefreshRouletteButton() override { ++rouletteRefreshes; }

    int acceleratorRedraws = 0;
    int rouletteRefreshes = 0;
};
