/*
 * Builds an enemy's life on top of Actor: blood splashes are bound at initialization, hidden at
 * each spawn and shown one at a time on hits. Each tick a held charge can force the enemy to idle.
 * The first death of a life starts the knock-back, pays gold into the save, reports the kill to
 * the quest and the season pass, and then handles bosses and special monsters. Save data and the
 * input, quest, HUD and popup links may be absent; the step that needs one is then left out and
 * the rest goes on.
 */
#include "battle/actors/Monster.h"

#include "battle/actors/ActorManager.h"
#include "battle/actors/BattleSaveView.h"
#include "battle/actors/ChargeInputLink.h"
#include "battle/actors/ControllerComponent.h"
#include "battle/actors/FieldUILink.h"
#include "battle/actors/OfferPopupLink.h"
#include "battle/actors/SkinComponent.h"
#include "battle/actors/StageLink.h"
#include "battle/actors/StatComponent.h"
#include "battle/presentation/SoundManager.h"
#include "core/TimeManager.h"
#include "core/Timer.h"
#include "data/MonsterTable.h"
#include "data/loader/DataManager.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "player/CoinEffectLink.h"
#include "player/Player.h"
#include "player/PlayerCharacters.h"
#include "player/PlayerSeasonPass.h"
#include "player/QuestLink.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"

namespace
{
// Only the first four splashes take turns.
constexpr std::size_t BloodChoices = 4;
// The coin icons of a paying kill and their spread in screen units.
constexpr std::int64_t KillCoinIcons = 4;
constexpr float KillCoinSpreadX = 100.0f;
constexpr float KillCoinSpreadY = 50.0f;
} // namespace

// The list is emptied first so that a repeated call does not double it. A path without a child is
// logged and left out, so positions in blood need not match those in the path list.
void Monster::Initialize()
{
    Actor::Initialize();
    blood.clear();
    for (const std::string& path : _bloodPaths)
    {
        if (engine::Transform* child = transform().Find(path))
            blood.emplace_back(&child->gameObject());
        else
            engine::Log::Error("monster '{}' has no blood child '{}'", gameObject().name(), path);
    }
}

void Monster::Spawn(std::int64_t index, std::uint32_t worldID, eCharacterType type, bool isPartner)
{
    Actor::Spawn(index, worldID, type, isPartner);
    SkinComponent().SetOriginTintColor();
    for (const auto& splash : blood)
        if (engine::GameObject* object = splash.Get())
            object->SetActive(false);
}

void Monster::Hit(const AttackHandler& handler)
{
    // Tested before Actor::Hit runs, so the HP from before this blow decides: an enemy already at
    // 0 does not blink.
    if (_currentHP > 0.0)
        SkinComponent().BlinkSkins(SkinComponent::HitBlinkColor, SkinComponent::HitBlinkTime);
    const std::size_t choices = std::min(blood.size(), BloodChoices);
    if (choices > 0)
    {
        // The upper bound is not drawn: three splashes give 0, 1 or 2, each a valid position in
        // blood.
        const int pick = _random.Range(0, static_cast<int>(choices));
        if (engine::GameObject* splash = blood[static_cast<std::size_t>(pick)].Get())
        {
            // Shown again from the start when it is still showing from the last hit.
            splash->SetActive(false);
            splash->SetActive(true);
        }
    }
    Actor::Hit(handler);
}

void Monster::Tick()
{
    Actor::Tick();
    if (!TimeManager::Instance().IsActiveTimeFlow || FSMState() == eFSMState::Death)
        return;
    const ChargeInputLink* input = ActorManager::Links().ChargeInput;
    if (!input)
        return;
    const float held = input->CurrentChargeTime();
    // Set again on each frame with the held time in this half-open range. With a charging time of
    // 1.0, a hold of 1.2 stops the monster, while at 1.8 its state is left alone.
    if (held >= input->ChargingTime() && held < ChargeFreezeEnd)
        Controller().State(eFSMState::Idle);
}

void Monster::Death()
{
    // A second death of the same life would pay and count again.
    if (FSMState() == eFSMState::Death)
        return;
    Actor::Death();
    const bool bossOnNormalStage = IsBossRow() && IsNormalStage();
    StartCoroutine(IEKnockBack(bossOnNormalStage ? 4.0f : 2.0f), "Monster::IEKnockBack");
    PayGold();
    CountForQuests();

    const ::SnapshotDataProperty& owner = Player::SnapshotDataProperty();
    if (StatComponent().Gold() > 0.0 && owner.Context().CoinEffect)
        owner.Context().CoinEffect->SpawnAsset(eAssetType::Coin, KillCoinIcons, KillCoinSpreadX,
                                               KillCoinSpreadY, transform().position());

    const std::int32_t sound = _random.Range(FirstKillSound, LastKillSound + 1);
    if (SoundManager::HasInstance())
        SoundManager::Instance().PlaySFXMusic(sound);

    if (bossOnNormalStage)
        SlowDownForBossKill();
    SpecialDeath();
}

engine::Routine Monster::IEKnockBack(float force)
{
    // The speed falls by 5 per second, so the throw lasts about one second of game time and covers
    // roughly 5 times the force: 10 units at force 2, 20 at force 4. A frame with a delta of 0
    // neither moves the body nor lowers v, so the throw waits and goes on later.
    float v = 5.0f;
    while (v > 0.0f)
    {
        const float delta = TimeManager::DeltaTime();
        v -= 5.0f * delta;
        engine::Vector3 position = transform().position();
        position.x += 2.0f * v * force * delta;
        transform().SetPosition(position);
        co_await engine::WaitForNextFrame{};
    }
}

// Without the table or the row the monster counts as no boss, which means the shorter throw and no
// slow motion.
bool Monster::IsBossRow() const
{
    const MonsterTable* monsters = DataManager::Find<MonsterTable>();
    const Data::MonsterData* row = monsters ? monsters->Item(_index) : nullptr;
    return row && row->IsBoss;
}

bool Monster::IsNormalStage()
{
    const StageLink* stage = ActorManager::Links().Stage;
    return !stage || stage->CurrentContentsType() == eContentsType::Normal;
}

// The monster's gold is multiplied by the player's gold factor before it is added: 50 gold at a
// factor of 1.2 adds 60.
void Monster::PayGold()
{
    SnapshotData* data = BattleSaveView::Data();
    if (!data)
        return;
    data->SetGold(data->Gold() + StatComponent().Gold() * Player::GetGoldObtain());
}

// The two reports do not depend on each other. The save's kill count moves only while the current
// quest asks for kills, and it is raised before the refresh so that the refresh can see this kill.
// The season pass is told whatever the quest is.
void Monster::CountForQuests()
{
    const ::SnapshotDataProperty& owner = Player::SnapshotDataProperty();
    SnapshotData* data = BattleSaveView::Data();
    QuestLink* quest = owner.Context().Quest;
    if (data && quest && quest->CurrentQuestCondition() == eQuestType::Kill)
    {
        data->SetKillCount(data->KillCount() + 1);
        quest->RefreshQuestProgress();
    }
    if (owner.HasModules())
        owner.SeasonPass().OnBroadcastQuestEvent(eSeasonQuestMissionType::Kill, 1);
}

// A kill at 0 s stops the game, runs it at 0.2 from 0.4 s and releases it at 2.4 s. If another
// boss falls at 1 s, the stop begins anew and the first kill's release at 2.4 s finds a newer
// number and does nothing; the second kill releases at 3.4 s.
void Monster::SlowDownForBossKill()
{
    // The clock holds the kill's scale beside others (a charge attack's slow motion), and a later
    // kill's steps replace an earlier one's, whose timers then leave the scale alone.
    using Holder = TimeManager::eTimeScaleHolder;
    static std::uint64_t kills = 0;
    const std::uint64_t kill = ++kills;
    TimeManager::Instance().HoldTimeScale(Holder::BossKill, 0.0f);
    Timer::SetTimer(
        BossKillStopTime,
        [kill]
        {
            // The timer may fire after the manager is gone, so that is asked first. The lambda
            // holds its own copy of kill but reads the static kills as it is now, which is how it
            // notices a later kill.
            if (!TimeManager::HasInstance() || kill != kills)
                return;
            TimeManager::Instance().HoldTimeScale(Holder::BossKill, BossKillSlowScale);
            Timer::SetTimer(
                BossKillSlowTime,
                [kill]
                {
                    if (TimeManager::HasInstance() && kill == kills)
                        TimeManager::Instance().ReleaseTimeScale(Holder::BossKill);
                },
                false);
        },
        false);
    if (FieldUILink* hud = ActorManager::Links().FieldUI)
        hud->SetBGEffect();
}

// Comes on top of the normal pay and counts, which Death has already done by now.
void Monster::SpecialDeath()
{
    const BattleLinks links = ActorManager::Links();
    switch (_index)
    {
    case HeroGivingMonster:
        if (Player::SnapshotDataProperty().HasModules())
            Player::SnapshotDataProperty().Characters().AddAssetReward(eAssetType::Character, {GivenHero});
        break;
    case DellaOfferMonster:
        if (links.OfferPopup)
            links.OfferPopup->EnableDellaPopup();
        break;
    case MerryOfferMonster:
        if (links.OfferPopup)
            links.OfferPopup->EnableMerryPopup();
        break;
    default:
        break;
    }
}
