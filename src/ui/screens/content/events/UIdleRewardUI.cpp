/*
 * Shows the idle reward gathered so far and pays exactly the amount shown. Enable stores the
 * reward in an optional; the claim takes it out, moves the idle date forward, pays and closes the
 * popup. The bonus offer is held separately: GenerateBonusRect decides whether it is available,
 * and a click passes it to the bonus panel, which calls back after a grant so that the button is
 * worked out again.
 */
#include "ui/screens/content/events/UIdleRewardUI.h"

#include "core/DigitExtension.h"
#include "core/TimeManager.h"
#include "data/IdleRewardTable.h"
#include "data/LocalizingManager.h"
#include "data/StageData.h"
#include "data/StageTable.h"
#include "data/loader/DataManager.h"
#include "engine/ui/Label.h"
#include "player/Player.h"
#include "player/PlayerSeasonPass.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/CoinBurst.h"
#include "ui/framework/SwitchButton.h"
#include "ui/framework/UISound.h"
#include "ui/screens/content/events/BonusRect.h"

#include <chrono>

namespace
{
constexpr std::int32_t kTitleKey = 143;
constexpr std::int32_t kTimeKey = 144;
constexpr std::int32_t kBonusKey = 145;
constexpr std::int32_t kGetKey = 110;
constexpr std::int32_t kClaimSound = 10004;
constexpr std::int32_t kMaxMinutes = 720;
constexpr std::int64_t kCoins = 40;

// The table's gold a minute at the current stage, before the player's multipliers.
double GoldPerMinute()
{
    // The rate is 0 when a table, the current stage or the stage's reward key is missing; the key
    // is tested before the entry is read.
    const auto* stages = DataManager::Find<StageTable>();
    const auto* idle = DataManager::Find<IdleRewardTable>();
    const Data::StageData* stage = stages ? stages->Item(Player::Data().CurrentStageIndex()) : nullptr;
    if (!stage || !idle || !idle->Contains(stage->IdleRewardKey))
        return 0.0;
    return idle->Item(stage->IdleRewardKey).GoldReward;
}
} // namespace

void UIdleRewardUI::InitReference()
{
    engine::Transform& root = transform();
    _subjectText = &Require<engine::ui::Label>(kTitlePath);
    _timeText = &Require<engine::ui::Label>(kTimePath);
    _goldPerMinuteText = &Require<engine::ui::Label>(kGoldPerMinutePath);
    _bonusButton = &Require<SwitchButton>(kBonusButtonPath);
    _bonusButton->onClick.Add(engine::Delegate<void()>::Bind<&UIdleRewardUI::OnClickBonus>(*this));
    _bonusText = &IdleRewardView::Caption(root, kBonusButtonPath);
    Require<engine::ui::Button>(kGetPath).onClick.Add(
        engine::Delegate<void()>::Bind<&UIdleRewardUI::OnClickGetReward>(*this));
    _getText = &IdleRewardView::Caption(root, kGetPath);
    _bonusRect = &Require<::BonusRect>(kBonusPath);
    _bonusRect->Initialize(
        [this]
        {
            // A grant that lands after the popup closed leaves it to the next opening.
            if (IsActive())
                GenerateBonusRect();
        });
    _view.Bind(root, kGoldPath, kGridPath, _gradeSprite);
}

void UIdleRewardUI::Enable()
{
    // With no save loaded there is no reward to compute, so the popup stays closed.
    if (!Player::SnapshotDataProperty().HasData())
        return;
    Refresh();
    GenerateBonusRect();
    // The reward is fixed at opening: minutes that pass while the popup is open do not change what
    // the claim pays. The reference points into the optional and is valid until that is reset.
    const IdleRewardStruct& reward =
        _idleRewawrdStruct.emplace(Player::SnapshotDataProperty().GetIdleReward());
    _timeText->SetText(LocalizingManager::GetLocalizing(kTimeKey, reward.Minute));
    _view.GoldText().SetText(DigitExtension::ToCurrencyString(reward.Gold));
    // This is the table's rate, so it can differ from the shown gold divided by the minutes when
    // multipliers apply.
    _goldPerMinuteText->SetText(fmt::format("{}/m", DigitExtension::ToCurrencyString(GoldPerMinute())));
    StopAllCoroutines();
    gameObject().SetActive(true);
    UISound::Play(UISound::Open);
    StartCoroutine(_view.CountUp(reward.Gold), "idle reward gold");
    // The trait tile needs at least one whole point: 0.4 shows no tile, though the claim still
    // passes the full reward on.
    StartCoroutine(_view.Reveal(*this, reward, reward.TraitPoint >= 1.0), "idle reward tiles");
}

void UIdleRewardUI::Disable()
{
    // Read before the object is deactivated, so that closing a popup that was not open makes no
    // sound.
    const bool shown = IsActive();
    StopAllCoroutines();
    _view.Hide();
    // Dropping the stored reward makes a later claim do nothing until the popup is opened again.
    _idleRewawrdStruct.reset();
    gameObject().SetActive(false);
    if (shown)
        UISound::Play(UISound::Close);
    // Closed from outside while its bonus panel was open (or waiting for its ad): the panel closes
    // with it, so a later opening never finds an offer already paid.
    _bonusRect->Disable();
}

void UIdleRewardUI::OnRefresh()
{
    _bonusRect->Refresh();
    _subjectText->SetText(LocalizingManager::GetLocalizing(kTitleKey));
    _bonusText->SetText(LocalizingManager::GetLocalizing(kBonusKey));
    _getText->SetText(LocalizingManager::GetLocalizing(kGetKey));
}

void UIdleRewardUI::GenerateBonusRect()
{
    // The comparison is strict, so a time equal to kBonusSeconds still leaves the button off, as
    // does a missing time manager.
    const bool on = TimeManager::HasInstance() && TimeManager::Instance().IdleBonusTime() > kBonusSeconds;
    _bonusButton->SetImage(on);
    _bonusButton->SetInteractable(on);
    if (on)
        _bonusRewardStruct = Player::SnapshotDataProperty().GetIdleBonusReward();
    else
        _bonusRewardStruct.reset();
}

void UIdleRewardUI::OnClickBonus()
{
    // The offer is empty while the button is off, so a click that still arrives opens nothing.
    if (_bonusRewardStruct)
        _bonusRect->Enable(*_bonusRewardStruct);
}

void UIdleRewardUI::OnClickGetReward()
{
    // A second click finds the optional empty and pays nothing.
    if (!_idleRewawrdStruct || !Player::SnapshotDataProperty().HasData())
        return;
    const IdleRewardStruct reward = std::move(*_idleRewawrdStruct);
    // Moving the value out leaves the optional engaged, so it has to be reset explicitly.
    _idleRewawrdStruct.reset();
    UISound::Play(kClaimSound);
    SnapshotDataProperty& owner = Player::SnapshotDataProperty();
    // If 95 minutes and 40 seconds have passed and Minute is 95, the date moves on by 95 minutes
    // and the 40 seconds count towards the next reward. At 720 minutes or more it restarts from
    // the present.
    SnapshotData& data = owner.Data();
    // Time beyond the twelve hours is dropped; short of them, the seconds past the last whole
    // minute keep counting.
    if (reward.Minute >= kMaxMinutes)
        data.SetIdleRewardDate(TimeManager::DeviceUtcNow());
    else
        data.SetIdleRewardDate(data.IdleRewardDate() + std::chrono::minutes{reward.Minute});
    CoinBurst::FromMainCamera(eAssetType::Coin, kCoins, 400.0f, 300.0f);
    owner.SetIdleReward(reward);
    // A claim counts as one quest step whatever its size, and is paid even when the modules are
    // absent.
    if (owner.HasModules())
        owner.SeasonPass().OnBroadcastQuestEvent(eSeasonQuestMissionType::IdleReward, 1);
    // Closing resets the stored reward again, which does no harm because the payment used the
    // local copy.
    Disable();
}
