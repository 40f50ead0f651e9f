/*
 * Works out the hero's derived stats from the live save record, the data tables and the bonus
 * caches of the player modules, and folds them into one combat power. A single hub state, made on
 * first use, holds the SnapshotDataProperty that owns record and modules. Reset swaps that owner,
 * Initialize gives it a record, and Start then publishes the save view, builds the modules and
 * refreshes the power; the stat getters count on that order. Stats asked often are split in two: a
 * getter that returns a kept value and a "Now" function that computes it. A kept value lives until
 * the stat or table revision moves, so code that changes an input must move one of them.
 */
#include "player/Player.h"

#include "core/ClientConst.h"
#include "core/Utility.h"
#include "data/BlessTable.h"
#include "data/EquipmentTable.h"
#include "data/PartnerTable.h"
#include "data/ProgressSaveView.h"
#include "data/RelicEnhanceTable.h"
#include "data/RelicIndexesContainer.h"
#include "data/RelicTable.h"
#include "data/SkillTable.h"
#include "data/StageTable.h"
#include "data/StatusTable.h"
#include "data/TreasureIndexesContainer.h"
#include "data/TreasureTable.h"
#include "data/loader/DataManager.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "player/PlayerAdvertisement.h"
#include "player/PlayerCharacters.h"
#include "player/PlayerEncyclopedia.h"
#include "player/PlayerMastery.h"
#include "player/PlayerParnter.h"
#include "player/PlayerResearch.h"
#include "player/PlayerTrait.h"
#include "player/PlayerTreasure.h"
#include "player/SnapshotDataProperty.h"
#include "player/SnapshotProgressSaveView.h"
#include "player/StatRevision.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <queue>

namespace
{

// Treasure slots (0-based kinds) whose treasures change a stat formula.
constexpr int kBirdTreasureSlot = 0;
// Both trade-off treasures, the one that costs HP and the one that costs attack speed, are looked
// for in this slot.
constexpr int kMinusTreasureSlot = 1;
constexpr int kFishTreasureSlot = 2;
constexpr int kInsectTreasureSlot = 5;

// Bird relic: the selected partners that must be birds.
constexpr int kBirdPartnersForRelic = 4;

// The owned level of an item, found under the string form of its index. None when the index has no
// string form or the map has no entry, so callers can skip an item that is not owned instead of
// reading it at level 0.
std::optional<std::int64_t> LevelOf(const SnapshotData::LongMap& levels, std::int64_t index)
{
    if (!ClientConst::HasLongToString(index))
        return std::nullopt;
    const auto found = levels.find(ClientConst::LongToString(index));
    if (found == levels.end())
        return std::nullopt;
    return found->second;
}

// The index of a save key; none for a key that is no item index (an edited save).
std::optional<std::int64_t> IndexOf(const std::string& key)
{
    return ClientConst::TryStringToLong(key);
}

// True when the type has no bit outside those of Bird, so each kind of bird passes. Were Bird the
// bits 6, then 2, 4 and 6 would pass and 3 would not; a type with no bits at all passes too.
bool IsBird(ePartnerType type)
{
    return (static_cast<std::int32_t>(type) & ~static_cast<std::int32_t>(ePartnerType::Bird)) == 0;
}

// An exact match, unlike IsBird: a type that combines Cat with another bit is not counted.
bool IsCat(ePartnerType type)
{
    return type == ePartnerType::Cat;
}

// The derived stats read every frame (the bars, the regeneration, the attacks) and kept until what
// they are worked out from changes.
enum class eDerived : std::uint8_t
{
    AttackDamage,
    AttackDamageRate,
    AttackDamageToBoss,
    HP,
    HPRate,
    HPRecovery,
    CriticalProbability,
    CriticalDamage,
    AttackSpeed,
    SkillDamage,
    GoldObtain,
    BaseCooltimeReduce,
    PartnerDamageRate,
    PartnerAttackSpeed,
    MoveSpeed,
    TotalPartnerEffectOwn,
    TotalSkillEffectOwn,
    TotalWeaponEffectOwn,
    TotalArmorEffectOwn,
    TotalRelicEffectOwn,
    RelicPlayerAttackDamagePlus,
    DoubleShotValue,
    TripleShotValue,
    RelicEnemyMoveSpeedReduceRate,
    // Must stay last: it sizes the value array and the known flags of DerivedStats.
    Count
};

// Keeps one number per eDerived entry, valid for one pair of stat and table revisions. Entries
// fill on demand and are dropped together, because nothing records which inputs a single stat was
// worked out from.
class DerivedStats
{
public:
    // The kept value, or `compute`'s, kept when nothing it reads changed while it ran.
    template <typename Compute>
    double Get(eDerived which, Compute&& compute)
    {
        // Both revisions are read before the computation, so a change made while it runs shows up
        // in the comparison afterwards.
        const std::uint64_t stats = StatRevision::Current();
        const std::uint64_t tables = DataManager::Revision();
        if (stats != stats_ || tables != tables_)
        {
            // Clearing the flags is enough: an old number left in values_ is not read until its
            // flag is set again, which happens only after it is overwritten.
            known_.reset();
            stats_ = stats;
            tables_ = tables;
        }
        const auto i = static_cast<std::size_t>(which);
        if (known_[i])
            return values_[i];
        // The computation may come back into Get for another stat, as HPRecoveryNow does through
        // GetHPRate. No reference into the arrays is held across the call, so a nested ask may
        // fill or drop entries freely.
        const double value = compute();
        // If an input changed meanwhile, the caller still gets this value but it is not kept.
        // Keeping it would file a result built from old inputs under the new revision.
        if (StatRevision::Current() == stats && DataManager::Revision() == tables)
        {
            values_[i] = value;
            known_[i] = true;
        }
        return value;
    }

private:
    static constexpr std::size_t kCount = static_cast<std::size_t>(eDerived::Count);
    std::uint64_t stats_ = 0;
    std::uint64_t tables_ = 0;
    // Starts with no flag set, so the initial revisions of 0 cannot produce a false hit even if
    // the real counters also stand at 0.
    std::bitset<kCount> known_;
    std::array<double, kCount> values_{};
};

// The static sits in a template, so there is one per callable type: functions returning double
// share one, functions returning float another, and each lambda has its own. Ask a given entry
// with one kind of callable, or it is computed and kept twice; the answers still agree, since each
// instance checks the revisions itself.
template <typename Compute>
double Derived(eDerived which, Compute&& compute)
{
    static DerivedStats kept;
    return kept.Get(which, std::forward<Compute>(compute));
}

} // namespace

// The state behind the static functions of Player. The object itself stays for the whole run;
// Reset exchanges its parts.
struct Player::State
{
    // Filled from the start, so the hub has an owner to ask even before the first Reset, though
    // not yet a record.
    std::unique_ptr<::SnapshotDataProperty> owner = std::make_unique<::SnapshotDataProperty>();
    // Only the critical roll draws from it.
    engine::Random _random;
    engine::Ref<engine::Object> playerCharacter;
    std::string clientVersion;
    engine::Event<double, double> changeCombatPowerEvent;
    // Extra cooldown reductions waiting their turn; GetCooltimeReduce takes out one per call.
    std::queue<float> _coolTimeReductions;
    // Made over *owner and declared after it, so it is destroyed before the owner it was built
    // from.
    std::unique_ptr<SnapshotProgressSaveView> saveView;
};

Player::State& Player::Hub()
{
    // Constant-initialised, so no guard: each ask after the first is a load and a test, small enough
    // for the getters to inline. The player belongs to the main thread.
    static State* state = nullptr;
    if (!state) [[unlikely]]
        state = &CreateHub();
    return *state;
}

// The local static makes sure the state is built once. Staying out of line keeps that construction
// and its guard out of the getters that inline Hub.
[[gnu::noinline]] Player::State& Player::CreateHub()
{
    static State state;
    return state;
}

// ---- save and set-up ------------------------------------------------------------------------------

::SnapshotDataProperty& Player::SnapshotDataProperty()
{
    // The reference ends with the next Reset, which destroys this owner. Ask again rather than
    // keeping it.
    return *Hub().owner;
}

// For use while a record is present. Code that can run earlier asks HasData first, as
// UpdateCombatPower and the stage name source do.
SnapshotData& Player::Data()
{
    return Hub().owner->Data();
}

// Puts a fresh owner without a started player in place of the old one. One of the Initialize calls
// has to follow before the stats are asked again. The generator of the critical roll is left as it
// is and simply carries on.
void Player::Reset(PlayerContext context)
{
    // The stats kept for the previous player would otherwise be handed out for the next one.
    StatRevision::Changed();
    State& hub = Hub();
    // Withdrawn before the view is destroyed on the next line, so the tables never hold a pointer
    // to a dead view.
    ProgressSaveView::SetCurrent(nullptr);
    hub.saveView.reset();
    // Has to be copied before the context is moved into the new owner.
    hub.clientVersion = context.ClientVersion;
    hub.owner = std::make_unique<::SnapshotDataProperty>(std::move(context));
    hub.playerCharacter.Reset();
    hub.changeCombatPowerEvent.Clear();
    // Reductions queued for the old player must not shorten the cooldowns of the new one.
    hub._coolTimeReductions = {};
}

// Start-up of a new player: the owner makes a fresh record, which Start needs in place.
void Player::Initialize()
{
    Hub().owner->New();
    Start();
}

// Start-up from a loaded record. Ownership passes to the owner before Start, which builds the
// modules on that record.
void Player::Initialize(std::unique_ptr<SnapshotData> data)
{
    Hub().owner->SetData(std::move(data));
    Start();
}

// The shared second half of both Initialize calls. The save view comes first, then the hooks, then
// the modules, and the combat power last because it reads the caches the modules fill.
void Player::Start()
{
    State& hub = Hub();
    // The relic and treasure tables answer their equip questions from the live record; the modules
    // built next already ask them.
    hub.saveView = std::make_unique<SnapshotProgressSaveView>(*hub.owner);
    // Only a plain pointer is handed over; the hub keeps the ownership, which is why Reset has to
    // withdraw it.
    ProgressSaveView::SetCurrent(hub.saveView.get());
    // The hooks capture nothing and go through the static functions, so they stay valid across a
    // Reset and find the owner current at the time of the call. This one may already fire while
    // the modules are being built; UpdateCombatPower returns early then.
    Utility::SetCombatPowerUpdater([] { UpdateCombatPower(); });
    // The stage's full name (analytics, reports) reads the live record's stage.
    ClientConst::SetStageNameSource([] { return Hub().owner->HasData() ? Data().CurrentStageIndex() : 0; },
                                    [](std::int64_t index)
                                    {
                                        // The table may not be there yet and the index may have no
                                        // row; both give an empty name instead of an error.
                                        const auto* stages = DataManager::Find<StageTable>();
                                        const ::Data::StageData* stage =
                                            stages ? stages->Item(index) : nullptr;
                                        return stage ? stage->SuffixName : std::string{};
                                    });
    hub.owner->Initialize();
    // Brings the saved power in line with the current tables. A record saved with 1000 that now
    // works out to 1200 raises the event with (1000, 1200); an equal power raises nothing.
    UpdateCombatPower();
}

const std::string& Player::ClientVersion()
{
    return Hub().clientVersion;
}

engine::Ref<engine::Object> Player::PlayerCharacter()
{
    return Hub().playerCharacter;
}

void Player::SetPlayerCharacter(engine::Ref<engine::Object> character)
{
    Hub().playerCharacter = character;
}

// ---- combat power ---------------------------------------------------------------------------------

void Player::UpdateCombatPower()
{
    // The last known power lives in the record, so the comparison also works across sessions. An
    // unchanged power neither writes the record nor raises the event.
    const ::SnapshotDataProperty& owner = *Hub().owner;
    // The modules call in here while they are being built; the power follows once all are.
    if (!owner.HasData() || !owner.HasModules())
        return;
    SnapshotData& data = owner.Data();
    const double previous = data.CombatPower();
    const double current = GetCombatPower();
    if (previous == current)
        return;
    // Stored before the event is raised: a listener that reads the record sees the new power, and
    // one that calls back in here finds both values equal and stops.
    data.SetCombatPower(current);
    Hub().changeCombatPowerEvent.Raise(previous, current);
}

// The event belongs to the hub and not to the owner, so this reference outlives a Reset, although
// Reset clears the event.
engine::Event<double, double>& Player::ChangeCombatPowerEvent()
{
    return Hub().changeCombatPowerEvent;
}

double Player::GetCombatPower()
{
    const double p = GetCriticalProbability();
    const double cd = GetCriticalDamage();
    const double attack = GetAttackDamage();
    const double attackRate = GetAttackDamageRate();
    // The first factor is the average damage of a hit with criticals weighed in. With a chance of
    // 0.2 and critical damage of 1.5 it is 0.3 + 1 - 0.2 = 1.1.
    double power = (cd * p + 1.0 - p) * (attack * attackRate * GetAttackSpeed());
    // The chances are percents, yet the power takes them as they stand: a 30 % double shot counts
    // 31 times. Every displayed power has been built this way.
    if (StatusLevel(eStatusType::DoubleShot) != 0)
    {
        const double v = StatusValue(eStatusType::DoubleShot);
        power *= v + v + 1.0 - v;
    }
    if (StatusLevel(eStatusType::TripleShot) != 0)
    {
        // Stacks on the double shot factor: chances of 30 and 10 multiply the power by 31 * 11 =
        // 341.
        const double v = StatusValue(eStatusType::TripleShot);
        power *= v + v + 1.0 - v;
    }

    const SnapshotData& data = Data();
    const auto& partners = SnapshotDataProperty().Partner().PartnerArray;
    const PartnerTable& partnerTable = DataManager::Get<PartnerTable>();
    for (std::size_t slot = 0; slot < partners.size(); ++slot)
    {
        if (!partners[slot])
            continue;
        // The two arrays run in parallel: the module's slot tells whether a partner is there, the
        // record's slot of the same number which one it is.
        const std::int64_t index = data.SelectPartnerArray()[slot];
        const Data::PartnerData* row = partnerTable.Item(index);
        const auto level = LevelOf(data.PartnerLevelDictionary(), index);
        if (row == nullptr || !level)
            continue;
        // A partner's attack is a percentage of the hero's. At 50, with a partner rate of 1.2, an
        // attack of 1000, an attack rate of 2 and both speeds at 1, it adds 0.5 * 1.2 * 1000 * 2 =
        // 1200. The hero's criticals and attack speed do not enter.
        power += row->GetAttackDamage(*level) * 0.01 * GetPartnerDamageRate() * attack * attackRate *
                 row->AttackSpeed * GetPartnerAttackSpeed();
    }
    // Added flat at the end, so no multiplier above applies to it.
    power += GetRelicPlayerAttackDamagePlus();
    return power;
}

// ---- hero -----------------------------------------------------------------------------------------

double Player::GetAttackDamage()
{
    return Derived(eDerived::AttackDamage, &AttackDamageNow);
}

// The flat part of the attack: the status table's value plus the encyclopedia's flat bonus.
// Percent bonuses belong in AttackDamageRateNow; users multiply the two, so a bonus placed in both
// would count twice.
double Player::AttackDamageNow()
{
    return StatusValue(eStatusType::AttackDamage) +
           GetEncylopediaStatusAddCoefficient(eStatusType::AttackDamage);
}

double Player::GetAttackDamageRate()
{
    return Derived(eDerived::AttackDamageRate, &AttackDamageRateNow);
}

double Player::AttackDamageRateNow()
{
    const SnapshotData& data = Data();
    // Owned partners, skills and weapons add up before they multiply, while the treasure and relic
    // totals already come as factors. With 10, 20 and 30 points, a treasure factor of 1.1 and a
    // relic factor of 1.2 this gives 1.1 * 1.2 * 1.6 = 2.112.
    double own =
        GetTotalTreasureEffectOwn() * GetTotalRelicEffectOwn() *
        (1.0 +
         (GetTotalPartnerEffectOwn() + GetTotalSkillEffectOwn() + GetTotalEquipmentEffectOwn(1)) * 0.01);
    // 0 is the empty weapon slot. The equipped weapon counts twice on purpose of the formula: in
    // the owned sum above and again here, where an equip effect of 50 multiplies by 1.5.
    if (data.EquipWeapon() != 0)
    {
        const Data::EquipmentData* weapon = DataManager::Get<EquipmentTable>().Item(data.EquipWeapon());
        const auto level = LevelOf(data.EquipmentLevelDictionary(), data.EquipWeapon());
        if (weapon != nullptr && level)
            own *= 1.0 + weapon->GetEffectEquip(*level) * 0.01;
    }
    // The synergy is asked before the trait; the trait module counts its gems on whichever question
    // comes first, so the order changes nothing.
    const float synergy = Synergy(eStatusType::AttackDamageRate);
    const float trait = Trait(eStatusType::AttackDamageRate);
    double rate = own * (1.0 + synergy * 0.01) * (1.0 + trait * 0.01) *
                  GetContentsStatusCoefficient(eStatusType::AttackDamageRate);
    // The encyclopedia and treasure percents are filed under AttackDamage, not AttackDamageRate;
    // asking for the latter would look up a different entry.
    rate *= GetRelicPlayerAttackDamageRate() * GetRelicPlayerAttackDamageByBirdPartner() *
            GetEncylopediaStatusPercentCoefficient(eStatusType::AttackDamage) *
            GetTreasureStatusPercentCoefficient(eStatusType::AttackDamage);
    // Each VIP level adds 10 points, so level 3 multiplies by 1.3.
    rate *= (1.0f + 0.1f * static_cast<float>(VipLevel())) *
            GetResearchStatusPercentCoefficient(eStatusType::AttackDamageRate);
    // The remaining time is tested only when the rate is worked out. The start and the end of a
    // blessing therefore show in the kept value only once the stat revision moves.
    if (data.AttackDamageBlessTime() > 0.0)
    {
        if (const auto value = BlessValue(eBlessType::AttackDamage, data.AttackDamageBlessLevel()))
            rate *= 1.0f + static_cast<float>(*value) * 0.01f;
    }
    // This factor goes into the attack rate, while its bird counterpart goes into SkillDamageNow.
    if (TreasureInSlot(kFishTreasureSlot, TreasureIndexesContainer::SkillDamageByFishCount))
        rate *= SnapshotDataProperty().Treasure().FishSlotsSkillDamagePercent;
    return rate;
}

double Player::GetAttackDamageToBoss()
{
    return Derived(eDerived::AttackDamageToBoss, &AttackDamageToBossNow);
}

double Player::AttackDamageToBossNow()
{
    return GetEncylopediaStatusPercentCoefficient(eStatusType::BossDamage);
}

double Player::GetHP()
{
    return Derived(eDerived::HP, &HPNow);
}

double Player::HPNow()
{
    return GetEncylopediaStatusAddCoefficient(eStatusType::HP) + StatusValue(eStatusType::HP);
}

double Player::GetHPRate()
{
    return Derived(eDerived::HPRate, &HPRateNow);
}

// Built like the attack rate but from fewer sources: the owned effects of partners, skills and
// treasures do not enter. A VIP level is worth 1 point here, so level 3 multiplies by 1.03.
double Player::HPRateNow()
{
    const SnapshotData& data = Data();
    const float trait = Trait(eStatusType::HPRate);
    const float synergy = Synergy(eStatusType::HPRate);
    double h = GetTotalRelicEffectOwn() * (1.0 + trait * 0.01) * (1.0 + synergy * 0.01);
    const double armorOwn = GetTotalEquipmentEffectOwn(2);
    if (armorOwn > 0.0)
        h *= 1.0 + armorOwn * 0.01;
    if (data.EquipArmor() != 0)
    {
        const Data::EquipmentData* armor = DataManager::Get<EquipmentTable>().Item(data.EquipArmor());
        const auto level = LevelOf(data.EquipmentLevelDictionary(), data.EquipArmor());
        if (armor != nullptr && level)
            h *= 1.0 + armor->GetEffectEquip(*level) * 0.01;
    }
    h = h * GetContentsStatusCoefficient(eStatusType::HPRate) * GetRelicPlayerHPRate() *
        GetRelicPlayerHPRateByCatPartner() * GetEncylopediaStatusPercentCoefficient(eStatusType::HP) *
        GetTreasureStatusPercentCoefficient(eStatusType::HP) *
        (1.0f + 0.01f * static_cast<float>(VipLevel())) *
        GetResearchStatusPercentCoefficient(eStatusType::HPRate);
    // The price of this treasure applies to the finished product: a rate of 2.0 becomes 1.8.
    if (TreasureInSlot(kMinusTreasureSlot, TreasureIndexesContainer::HPMinusButPlusSkillDamage))
        h *= 0.9;
    return h;
}

double Player::GetHPRecovery()
{
    return Derived(eDerived::HPRecovery, &HPRecoveryNow);
}

// Recovery grows with the HP rate but not with the flat HP: a status value of 5 at a rate of 2
// recovers 10.
double Player::HPRecoveryNow()
{
    return StatusValue(eStatusType::HPRecovery) * GetHPRate();
}

double Player::GetCriticalProbability()
{
    return Derived(eDerived::CriticalProbability, &CriticalProbabilityNow);
}

// Turns percent points into a fraction: 15 from the status and 5 from the trait give 0.2. The
// result is not capped at 1.
double Player::CriticalProbabilityNow()
{
    return (StatusValue(eStatusType::CriticalProbability) + Trait(eStatusType::CriticalProbability)) * 0.01;
}

double Player::GetCriticalDamage()
{
    return Derived(eDerived::CriticalDamage, &CriticalDamageNow);
}

// The treasure and encyclopedia factors scale only the bonus, not the base of 1. With 150 points
// and a treasure factor of 1.1 the result is 1 + 1.1 * 1.5 = 2.65.
double Player::CriticalDamageNow()
{
    const double points = StatusValue(eStatusType::CriticalDamage) + Trait(eStatusType::CriticalDamage) +
                          Synergy(eStatusType::CriticalDamage);
    return 1.0 + GetTreasureStatusPercentCoefficient(eStatusType::CriticalDamage) *
                     GetEncylopediaStatusPercentCoefficient(eStatusType::CriticalDamage) * points * 0.01;
}

// Returns the factor for one hit: the critical damage, or 1 for a normal hit. One number is drawn
// per call whatever the chance, and since the roll stays below 1 and the test is strict, a chance
// of 0 never hits.
double Player::ComputeCritical(bool& isCritical)
{
    isCritical = false;
    const double p = GetCriticalProbability();
    // A uniform double in [0, 1).
    const double roll = static_cast<double>(Hub()._random.NextUInt64() >> 11) * 0x1.0p-53;
    if (p >= 1.0 || p > roll)
    {
        isCritical = true;
        return GetCriticalDamage();
    }
    return 1.0;
}

float Player::GetAttackSpeed()
{
    // Kept as a double and narrowed here; a float survives that round trip unchanged.
    return static_cast<float>(Derived(eDerived::AttackSpeed, &AttackSpeedNow));
}

float Player::AttackSpeedNow()
{
    // The trait bonus of this stat is a plain factor, not a percent.
    const double speed = GetContentsStatusCoefficient(eStatusType::AttackSpeed) *
                         (1.0f + Trait(eStatusType::AttackSpeed)) * StatusValue(eStatusType::AttackSpeed) *
                         GetEncylopediaStatusPercentCoefficient(eStatusType::AttackSpeed);
    float result = static_cast<float>(speed);
    if (TreasureInSlot(kMinusTreasureSlot, TreasureIndexesContainer::AttackSpeedMinusButPlusSkillDamage))
        result *= 0.99f;
    return result;
}

// The triple shot is rolled only after the double shot came up. Chances of 30 and 10 give three
// shots in about 3 of 100 attacks, two in 27 and one in the other 70.
int Player::GetAttackCount()
{
    engine::Random& random = engine::Random::Shared();
    // Below level 2 the shot is not rolled at all; the triple shot has the same threshold.
    if (StatusLevel(eStatusType::DoubleShot) < 2)
        return 1;
    // The chance is in percent, matching the roll's range: 30 against a roll of 45 stays at one
    // shot, against 12 it goes on.
    if (Derived(eDerived::DoubleShotValue, [] { return StatusValue(eStatusType::DoubleShot); }) <
        random.Range(0.0f, 100.0f))
        return 1;
    if (StatusLevel(eStatusType::TripleShot) < 2)
        return 2;
    return Derived(eDerived::TripleShotValue, [] { return StatusValue(eStatusType::TripleShot); }) >=
                   random.Range(0.0f, 100.0f)
               ? 3
               : 2;
}

double Player::GetMultiShot()
{
    return Trait(eStatusType::Multishot) * 0.01;
}

double Player::GetSkillDamage()
{
    return Derived(eDerived::SkillDamage, &SkillDamageNow);
}

double Player::SkillDamageNow()
{
    double damage = GetTreasureStatusPercentCoefficient(eStatusType::SkillDamage) *
                    GetRelicPlayerSkillDamageRate() * (1.0f + Trait(eStatusType::SkillDamage) * 0.01f) *
                    GetContentsStatusCoefficient(eStatusType::SkillDamage);
    if (TreasureInSlot(kBirdTreasureSlot, TreasureIndexesContainer::SkillDamageByBirdCount))
        damage *= SnapshotDataProperty().Treasure().BirdSlotsSkillDamagePercent;
    return damage;
}

float Player::GetGoldObtain()
{
    return static_cast<float>(Derived(eDerived::GoldObtain, &GoldObtainNow));
}

// The relic and contents factors scale the trait's points, so without a trait bonus they add
// nothing. With a trait of 50, a relic factor of 1.2 and a contents factor of 1.1 the gain is 66
// points, hence 1.66, which the blessing then multiplies as a whole.
float Player::GoldObtainNow()
{
    const SnapshotData& data = Data();
    float blessing = 1.0f;
    if (data.GoldObtainBlessTime() > 0.0)
    {
        // The gold blessing's value is a whole multiplier in percent: 100 is x1.
        if (const auto value = BlessValue(eBlessType::GoldObtain, data.GoldObtainBlessLevel()))
            blessing = static_cast<float>(*value) * 0.01f;
    }
    return blessing * (Trait(eStatusType::GoldObtain) * GetRelicGoldObtain() *
                           GetContentsStatusCoefficient(eStatusType::GoldObtain) * 0.01f +
                       1.0f);
}

float Player::GetIdleReward()
{
    return GetContentsStatusCoefficient(eStatusType::IdleReward);
}

float Player::GetCharacterExp()
{
    return GetContentsStatusCoefficient(eStatusType::CharacterExp);
}

float Player::GetMeleeAttackDamage()
{
    return GetContentsStatusCoefficient(eStatusType::MeleeAttackDamage);
}

float Player::GetDodge()
{
    // The mastery's own value, not a factor around 1 as GetContentsStatusCoefficient would return;
    // the boss time below is read the same way.
    return SnapshotDataProperty().Mastery().GetStatus(eStatusType::Dodge);
}

float Player::GetBossTimeCoefficient()
{
    return SnapshotDataProperty().Mastery().GetStatus(eStatusType::BattleTime);
}

double Player::GetResearchTimeReduce()
{
    return GetResearchStatusPercentCoefficient(eStatusType::ResearchSpeed);
}

// ---- cooldowns ------------------------------------------------------------------------------------

void Player::AddCooltimeReductions(float value)
{
    Hub()._coolTimeReductions.push(value);
}

float Player::GetCooltimeReduce()
{
    std::queue<float>& queued = Hub()._coolTimeReductions;
    float extra = 0.0f;
    if (!queued.empty())
    {
        extra = queued.front();
        queued.pop();
    }
    return extra + GetBaseCooltimeReduce();
}

float Player::GetBaseCooltimeReduce()
{
    return static_cast<float>(Derived(eDerived::BaseCooltimeReduce, &BaseCooltimeReduceNow));
}

float Player::BaseCooltimeReduceNow()
{
    const SnapshotData& data = Data();
    float blessing = 1.0f;
    if (data.CooltimeReduceBlessTime() > 0.0)
    {
        // This blessing's value is a fraction, not a percent, and counts by how far it lies below
        // 2: 0.7 gives a factor of 1.3.
        if (const auto value = BlessValue(eBlessType::Cooltime, data.CooltimeReduceBlessLevel()))
            blessing = 2.0f - static_cast<float>(*value);
    }
    // Multiplies with the blessing instead of adding to it: 1.3 becomes 1.82.
    if (data.DailyBuffTime() > 0.0f)
        blessing *= 1.4f;
    return GetRelicCooltimeReduction() * blessing;
}

float Player::GetRelicSkillCooltimeReduction()
{
    // A neutral factor; the cooldown relic takes effect through GetRelicCooltimeReduction.
    return 1.0f;
}

// ---- partners -------------------------------------------------------------------------------------

double Player::GetPartnerDamageRate()
{
    return Derived(eDerived::PartnerDamageRate, &PartnerDamageRateNow);
}

// Trait and synergy points add up and the other factors scale that sum. With 20 and 10 points, a
// relic factor of 1.5, a contents factor of 1 and an insect factor of 2 the rate is 1 + 1.5 * 30 *
// 2 * 0.01 = 1.9.
double Player::PartnerDamageRateNow()
{
    double insects = 1.0;
    if (TreasureInSlot(kInsectTreasureSlot, TreasureIndexesContainer::PartnerDamageByInsectCount))
        insects = SnapshotDataProperty().Treasure().PartnersDamageByInsectCountPercent;
    // Without a trait or synergy bonus the rate stays 1, whatever the relic.
    return 1.0 + GetRelicPartnerDamageRate() *
                     (Trait(eStatusType::PartnerDamageRate) + Synergy(eStatusType::PartnerDamageRate)) *
                     GetContentsStatusCoefficient(eStatusType::PartnerDamageRate) * insects * 0.01;
}

float Player::GetPartnerAttackSpeed()
{
    return static_cast<float>(Derived(eDerived::PartnerAttackSpeed, &PartnerAttackSpeedNow));
}

float Player::PartnerAttackSpeedNow()
{
    return static_cast<float>(GetContentsStatusCoefficient(eStatusType::PartnerAttackSpeed) *
                              GetEncylopediaStatusPercentCoefficient(eStatusType::PartnerAttackSpeed));
}

// ---- ranges and speed -----------------------------------------------------------------------------

float Player::GetAttackRange()
{
    return 4.2f * GetContentsStatusCoefficient(eStatusType::AttackRange);
}

float Player::GetCharacterEnemyAttackRange()
{
    return 4.2f * GetContentsStatusCoefficient(eStatusType::AttackRange);
}

float Player::GetEnemyAttackRange()
{
    return 30.0f * GetContentsStatusCoefficient(eStatusType::AttackRange);
}

float Player::GetSpeciaAttackRange()
{
    return 17.0f * GetContentsStatusCoefficient(eStatusType::SpeciaAttackRange);
}

float Player::GetMoveSpeed()
{
    return static_cast<float>(Derived(eDerived::MoveSpeed, &MoveSpeedNow));
}

float Player::MoveSpeedNow()
{
    return 15.0f * GetContentsStatusCoefficient(eStatusType::MoveSpeed);
}

// ---- per-stat bonus factors -----------------------------------------------------------------------

float Player::GetContentsStatusCoefficient(eStatusType type)
{
    // Character passives and mastery bonuses multiply each other: 20 and 10 points give 1.2 * 1.1
    // = 1.32. A stat missing from a cache leaves its factor at 1.
    const ::SnapshotDataProperty& owner = SnapshotDataProperty();
    float coefficient = 1.0f;
    const auto& passives = owner.Characters().CharacterPassiveCache;
    if (const auto passive = passives.find(type); passive != passives.end())
        coefficient = 1.0f + passive->second * 0.01f;
    const auto& mastery = owner.Mastery().MasteryStatusCache;
    if (const auto bonus = mastery.find(type); bonus != mastery.end())
        coefficient *= 1.0f + bonus->second * 0.01f;
    return coefficient;
}

double Player::GetEncylopediaStatusPercentCoefficient(eStatusType type)
{
    const auto& percents = SnapshotDataProperty().Encyclopedia().PercentPlus_ValueContainer;
    const auto found = percents.find(type);
    return found == percents.end() ? 1.0 : 1.0 + found->second * 0.01;
}

double Player::GetEncylopediaStatusAddCoefficient(eStatusType type)
{
    const auto& flats = SnapshotDataProperty().Encyclopedia().Add_ValueContainer;
    const auto found = flats.find(type);
    // A missing entry gives 0 because this value is added; the percent variants return 1 because
    // they are multiplied.
    return found == flats.end() ? 0.0 : found->second;
}

double Player::GetTreasureStatusPercentCoefficient(eStatusType type)
{
    const auto& percents = SnapshotDataProperty().Treasure().PercentPlus_ValueContainer;
    const auto found = percents.find(type);
    if (found == percents.end() || found->second == 0.0)
        return 1.0;
    return 1.0 + found->second * 0.01;
}

float Player::GetResearchStatusPercentCoefficient(eStatusType type)
{
    return 1.0f + SnapshotDataProperty().Research().GetStatus(type) * 0.01f;
}

// ---- owned effects --------------------------------------------------------------------------------

double Player::GetTotalPartnerEffectOwn()
{
    return Derived(eDerived::TotalPartnerEffectOwn, &TotalPartnerEffectOwnNow);
}

// Sums over the partners owned, not just the selected ones, and returns bare percent points for
// the caller to scale. Keys that are no index and indexes without a table row are passed over.
double Player::TotalPartnerEffectOwnNow()
{
    const PartnerTable& table = DataManager::Get<PartnerTable>();
    double total = 0.0;
    for (const auto& [key, level] : Record().PartnerLevelDictionary())
    {
        const auto index = IndexOf(key);
        if (const Data::PartnerData* row = index ? table.Item(*index) : nullptr)
            total += row->GetEffectOwn(level);
    }
    return total;
}

double Player::GetTotalSkillEffectOwn()
{
    return Derived(eDerived::TotalSkillEffectOwn, &TotalSkillEffectOwnNow);
}

double Player::TotalSkillEffectOwnNow()
{
    const SkillTable& table = DataManager::Get<SkillTable>();
    double total = 0.0;
    for (const auto& [key, level] : Record().SkillLevelDictionary())
    {
        const auto index = IndexOf(key);
        if (const Data::SkillData* row = index ? table.GetSkillData(*index) : nullptr)
            total += row->GetEffectOwn(level);
    }
    return total;
}

// Weapons and armour are kept under separate entries; another type is summed anew on each call.
double Player::GetTotalEquipmentEffectOwn(std::int32_t equipmentType)
{
    constexpr std::int32_t weapons = 1;
    constexpr std::int32_t armors = 2;
    if (equipmentType == weapons)
        return Derived(eDerived::TotalWeaponEffectOwn, [] { return EquipmentEffectOwnNow(weapons); });
    if (equipmentType == armors)
        return Derived(eDerived::TotalArmorEffectOwn, [] { return EquipmentEffectOwnNow(armors); });
    return EquipmentEffectOwnNow(equipmentType);
}

// Walks the whole equipment map and picks by the row's type, because weapons and armour share one
// level map.
double Player::EquipmentEffectOwnNow(std::int32_t equipmentType)
{
    const EquipmentTable& table = DataManager::Get<EquipmentTable>();
    double total = 0.0;
    for (const auto& [key, level] : Record().EquipmentLevelDictionary())
    {
        const auto index = IndexOf(key);
        const Data::EquipmentData* row = index ? table.Item(*index) : nullptr;
        if (row != nullptr && row->Type == equipmentType)
            total += row->GetEffectOwn(level);
    }
    return total;
}

double Player::GetTotalTreasureEffectOwn()
{
    // Already a factor, unlike the partner, skill and equipment totals: 25 points return 1.25.
    return 1.0 + SnapshotDataProperty().Treasure().EffectOwnValue * 0.01;
}

double Player::GetTotalRelicEffectOwn()
{
    return Derived(eDerived::TotalRelicEffectOwn, &TotalRelicEffectOwnNow);
}

// The effect depends on the relic's type and level, not on the single relic. Effects add up before
// becoming a factor: 10 and 5 give 1.15. A level without an enhance row adds nothing.
double Player::TotalRelicEffectOwnNow()
{
    const RelicTable& relics = DataManager::Get<RelicTable>();
    const RelicEnhanceTable& enhance = DataManager::Get<RelicEnhanceTable>();
    float total = 0.0f;
    for (const auto& [key, level] : Record().RelicLevelDictionary())
    {
        const auto index = IndexOf(key);
        const Data::RelicData* row = index ? relics.Item(*index) : nullptr;
        if (row == nullptr)
            continue;
        if (const Data::RelicEnhanceData* step = enhance.GetEnhanceData(row->Type, level))
            total += step->EffectOwn;
    }
    return 1.0 + total * 0.01;
}

// ---- relic factors --------------------------------------------------------------------------------

double Player::GetRelicPlayerAttackDamageRate()
{
    return RelicProductRate(RelicIndexesContainer::PlayerAttackDamageRate);
}

double Player::GetRelicPlayerHPRate()
{
    return RelicProductRate(RelicIndexesContainer::PlayerHPRate);
}

double Player::GetRelicPlayerSkillDamageRate()
{
    float sum = 0.0f;
    for (const std::int64_t selected : Record().SelectRelicArray())
    {
        if (selected == 0 || std::ranges::find(RelicIndexesContainer::PlayerSkillDamageRate, selected) ==
                                 RelicIndexesContainer::PlayerSkillDamageRate.end())
            continue;
        // Read at level 1 whatever level the relic has reached.
        sum += RelicCoefficient(selected, 1);
    }
    // The factor is the bare sum, not 1 plus it: a relic of 20 gives 0.2. Its skill texts and every
    // balance pass were made against this.
    return sum == 0.0f ? 1.0 : sum * 0.01;
}

double Player::GetRelicPlayerAttackDamageByBirdPartner()
{
    constexpr std::int64_t relic = RelicIndexesContainer::PlayerAttackDamageByBirdPartner;
    // All conditions must hold: the relic equipped and at least four of the selected partners
    // birds. Otherwise the factor is neutral.
    if (!IsRelicEquipped(relic) || SelectedPartnersOfType(&IsBird) < kBirdPartnersForRelic)
        return 1.0;
    const auto level = RelicLevel(relic);
    return level ? 1.0 + RelicCoefficient(relic, *level) * 0.01 : 1.0;
}

double Player::GetRelicPlayerHPRateByCatPartner()
{
    constexpr std::int64_t relic = RelicIndexesContainer::PlayerHPRateByCatPartner;
    if (!IsRelicEquipped(relic))
        return 1.0;
    // The number of cats stands in for the level: no cat reads the coefficient at level 0.
    return 1.0 + RelicCoefficient(relic, SelectedPartnersOfType(&IsCat)) * 0.01;
}

double Player::GetRelicPartnerDamageRate()
{
    constexpr std::int64_t relic = RelicIndexesContainer::PartnerAttackDamageRateIndex;
    return IsRelicEquipped(relic) ? 1.0 + RelicCoefficient(relic, 1) * 0.01 : 1.0;
}

float Player::GetRelicGoldObtain()
{
    constexpr std::int64_t relic = RelicIndexesContainer::BatPartnerGoldObtain;
    if (!IsRelicEquipped(relic))
        return 1.0f;
    const auto level = RelicLevel(relic);
    return level ? 1.0f + RelicCoefficient(relic, *level) * 0.01f : 1.0f;
}

float Player::GetRelicCooltimeReduction()
{
    constexpr std::int64_t relic = RelicIndexesContainer::Skill_CooltimeReduction;
    return IsRelicEquipped(relic) ? 1.0f + RelicCoefficient(relic, 1) * 0.01f : 1.0f;
}

double Player::GetRelicPlayerAttackDamagePlus()
{
    return Derived(eDerived::RelicPlayerAttackDamagePlus, &RelicPlayerAttackDamagePlusNow);
}

double Player::RelicPlayerAttackDamagePlusNow()
{
    if (!IsRelicSelected(RelicIndexesContainer::AddDamageByWitchHP))
        return 0.0;
    // The hero's full HP counts as extra damage: 1000 HP at a rate of 2 adds 2000.
    return GetHP() * GetHPRate();
}

double Player::GetRelicEnemyDamageReduceRate()
{
    const auto& [relic, percent] = RelicIndexesContainer::EnemyAttackDamageDecreaseRateKeyValue;
    // The percent as the container states it, with 0 for no reduction; it is not a factor.
    return IsRelicEquipped(relic) ? percent : 0.0;
}

float Player::GetRelicEnemyMoveSpeedReduceRate()
{
    return static_cast<float>(
        Derived(eDerived::RelicEnemyMoveSpeedReduceRate, &RelicEnemyMoveSpeedReduceRateNow));
}

float Player::RelicEnemyMoveSpeedReduceRateNow()
{
    float total = 0.0f;
    for (const auto& [relic, percent] : RelicIndexesContainer::EnemyMovementDecreaseKeyValue)
    {
        if (IsRelicSelected(relic))
            total += static_cast<float>(percent);
    }
    return total;
}

// ---- helpers --------------------------------------------------------------------------------------

double Player::RelicProductRate(std::span<const std::int64_t> indexes)
{
    // Multiplies the factors of the selected relics that are in the given list, so coefficients of
    // 20 and 50 give 1.2 * 1.5 = 1.8 and not 1.7. With no match the rate stays 1.
    const RelicTable& relics = DataManager::Get<RelicTable>();
    double rate = 1.0;
    for (const std::int64_t selected : Record().SelectRelicArray())
    {
        if (selected == 0 || std::ranges::find(indexes, selected) == indexes.end())
            continue;
        const Data::RelicData* row = relics.Item(selected);
        const auto level = RelicLevel(selected);
        if (row == nullptr || !level)
            continue;
        // Only a relic whose row requires it is read at its own level; others use the coefficient
        // of level 1.
        rate *= 1.0 + row->GetCoefficient(row->isRequiredCoefficient() ? *level : 1) * 0.01;
    }
    return rate;
}

// Maps a stat to its upgrade level in the record. A stat without such a field gives 0, so a new
// upgradable stat needs a case here or StatusValue reads it at level 0.
std::int64_t Player::StatusLevel(eStatusType type)
{
    const SnapshotData& data = Data();
    switch (type)
    {
    case eStatusType::AttackDamage:
        return data.AttackDamage();
    case eStatusType::AttackSpeed:
        return data.AttackSpeed();
    case eStatusType::HP:
        return data.HP();
    case eStatusType::HPRecovery:
        return data.HPRecovery();
    case eStatusType::CriticalProbability:
        return data.CriticalProbability();
    case eStatusType::CriticalDamage:
        return data.CriticalDamage();
    case eStatusType::DoubleShot:
        return data.DoubleShot();
    case eStatusType::TripleShot:
        return data.TripleShot();
    default:
        return 0;
    }
}

double Player::StatusValue(eStatusType type)
{
    return DataManager::Get<StatusTable>().GetValue(type, StatusLevel(type));
}

float Player::Trait(eStatusType type)
{
    return SnapshotDataProperty().Trait().GetTraitCoefficient(type);
}

float Player::Synergy(eStatusType type)
{
    return SnapshotDataProperty().Trait().GetTraitSynergyCoefficient(type);
}

// The scale of the value differs by blessing: the attack adds it as percent points, gold takes it
// as a whole multiplier in percent, and the cooldown subtracts it from 2. None leaves the caller's
// factor untouched.
std::optional<float> Player::BlessValue(eBlessType type, std::int64_t level)
{
    const Data::BlessData* row = DataManager::Get<BlessTable>().Item(type, level);
    if (row == nullptr)
    {
        engine::Log::Warning("blessing {} has no level {}; it gives nothing", static_cast<int>(type), level);
        return std::nullopt;
    }
    return row->Value;
}

int Player::VipLevel()
{
    return SnapshotDataProperty().Advertisement().VIPLevel();
}

bool Player::TreasureInSlot(int slot, std::int64_t treasureIndex)
{
    return DataManager::Get<TreasureTable>().IsEquippedCertainTreasure(slot, treasureIndex);
}

std::optional<std::int64_t> Player::RelicLevel(std::int64_t relicIndex)
{
    return LevelOf(Record().RelicLevelDictionary(), relicIndex);
}

bool Player::IsRelicSelected(std::int64_t relicIndex)
{
    const auto& selected = Record().SelectRelicArray();
    // Empty slots hold 0, so without the first test an index of 0 would count as selected.
    return relicIndex != 0 && std::ranges::find(selected, relicIndex) != selected.end();
}

// Asks the relic table which relic is equipped for this one's type, an answer that rests on the
// save view published by Start. IsRelicSelected scans the record's slots directly instead.
bool Player::IsRelicEquipped(std::int64_t relicIndex)
{
    const RelicTable& relics = DataManager::Get<RelicTable>();
    const Data::RelicData* row = relics.Item(relicIndex);
    return row != nullptr && relics.GetEquippedIndexByType(row->Type) == row->Index;
}

float Player::RelicCoefficient(std::int64_t relicIndex, std::int64_t level)
{
    const Data::RelicData* row = DataManager::Get<RelicTable>().Item(relicIndex);
    // A missing row gives 0, which leaves a factor of the form 1 + x * 0.01 neutral.
    return row != nullptr ? row->GetCoefficient(level) : 0.0f;
}

// Counts filled slots whose partner has a table row and passes the test; empty slots hold 0.
int Player::SelectedPartnersOfType(bool (*matches)(ePartnerType))
{
    const PartnerTable& table = DataManager::Get<PartnerTable>();
    int count = 0;
    for (const std::int64_t index : Record().SelectPartnerArray())
    {
        if (index == 0)
            continue;
        if (const Data::PartnerData* row = table.Item(index); row != nullptr && matches(row->PartnerType))
            ++count;
    }
    return count;
}
