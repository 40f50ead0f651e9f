#pragma once

#include "core/Enums.h"
#include "engine/Random.h"
#include "player/ItemRewardStruct.h"

#include <cstdint>
#include <vector>

class SnapshotData;
class SnapshotDataProperty;
struct PlayerContext;

// Base of the player modules. Each module owns the rules of one game area on top of the live save
// record and is built once by the save owner, which it keeps. It also owns the one routine that
// grants any kind of goods: attendance, mail, coupons, purchases and season rewards all pay out
// through AddAssetReward.
class PlayerData
{
public:
    explicit PlayerData(SnapshotDataProperty& owner);
    virtual ~PlayerData() = default;
    PlayerData(const PlayerData&) = delete;
    PlayerData& operator=(const PlayerData&) = delete;

    // ---- granting goods ----
    // Grants `count` of a kind of goods. Element 0 is the amount (a character's index for Character;
    // unused by reward boxes); Equipment, Partner and Skill read the item index from element 0 and
    // the copies from element 1. Coins are paid in units of the current stage's idle gold. A list
    // too short for its kind is refused with a warning; kinds without an effect grant nothing.
    void AddAssetReward(eAssetType type, const std::vector<std::int64_t>& count);
    // The same with the kind given as its number.
    void AddAssetReward(std::int64_t assetIndex, const std::vector<std::int64_t>& count);
    // True for the kinds a single amount pays, as a mail's reward carries it: not the items that
    // need an index and copies, nor the kinds without an effect here.
    static bool PaidByOneAmount(eAssetType type);
    // The most one reward of such a kind may give at once when it comes from outside (a mail): an
    // amount for what it drives, far above any the game gives itself. A reward box opens one box
    // and a character's amount is its index, so those stop at 1 and at the last item index. 0 for
    // the kinds a single amount does not pay.
    static std::int64_t MaxPaidAmount(eAssetType type);

    // Opens a reward box without showing it: draws and grants its contents and returns them (one
    // entry per distinct item with its copies); empty for a kind that is not a reward box. For a
    // result that shows the contents itself later.
    std::vector<ItemRewardStruct> DrawRewardBox(eAssetType box);

    // The draws of the three reward boxes.
    static constexpr int RewardBox1Draws = 15;
    static constexpr int RewardBox2Draws = 35;
    static constexpr int RewardBox3Draws = 105;

protected:
    SnapshotDataProperty& Owner() const { return owner_; }
    // The live record of the owner; Record reads it without counting as an edit (the collections
    // Data hands out count as edited, see StatRevision).
    SnapshotData& Data() const;
    const SnapshotData& Record() const { return Data(); }
    // The links to the screens and services.
    const PlayerContext& Context() const;
    // Schedules an upload of the changed fields; without the online layer nothing is sent.
    void CommitPlayerData(float waitTime) const;
    // Adds a plain amount of a kind the save holds as one number: gold (not in units of the stage's
    // idle reward), gems, trait points, school credits, the treasure metals and the dungeon keys.
    // False, adding nothing, for any other kind. Defined for whole and fractional amounts.
    template <typename Amount>
    bool AddPlainAmount(eAssetType type, Amount amount);
    // Flying icons of granted goods, when the screens are there.
    void SpawnIcons(eAssetType type, std::int64_t count, float spreadX, float spreadY) const;

    // The module's own draws; seeded from the shared source, so a run's seed repeats them.
    engine::Random _random;

private:
    bool GrantCoin(std::int64_t amount);
    void GrantCharacter(std::int64_t index);
    void OpenRewardBox(eAssetType box);

    SnapshotDataProperty& owner_;
};
