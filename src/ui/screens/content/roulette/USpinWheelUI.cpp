/*
 * Draws a prize, pays it and then plays the turning that leads to it. StartSpin() settles the
 * result before any movement, so the animation only has to reach a known angle. A coroutine on the
 * UI manager calls StepSpin() each frame, through a fast phase and then a slowing one. Events tell
 * the owner of the start, each step and the showing of the prize. The selected slot must stay
 * unchanged until ShowPrize() has run, because both payment and display read it.
 */
#include "ui/screens/content/roulette/USpinWheelUI.h"

#include "data/RouletteTable.h"
#include "data/loader/DataManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "player/CoinEffectLink.h"
#include "player/NetworkLink.h"
#include "player/Player.h"
#include "player/PlayerContext.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/SwitchImage.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISound.h"
#include "ui/results/UResultUI.h"
#include "ui/screens/content/roulette/USpinElement.h"
#include "ui/screens/store/StoreSupport.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <stdexcept>

namespace
{
constexpr std::int32_t kSpinSound = 20015;
// How far the flying icons scatter around the touch.
constexpr float kScatterX = 300.0f;
constexpr float kScatterY = 150.0f;
// Passed for gems in place of the amount won; other prizes pass their own amount.
constexpr std::int64_t kGemIcons = 30;
} // namespace

void USpinWheelUI::Initialize(Reserve reserve)
{
    _actionForReserveResultShow = std::move(reserve);
    InitReference();
}

void USpinWheelUI::InitReference()
{
    // Filled slots mean the setup is done, so a repeated call adds no second set.
    if (!_rewardItems.empty())
        return;
    _rouletteBG = &Child(kWheelPath).transform();
    _handle = &Child(kHandlePath).transform();
    const auto& table = DataManager::Get<RouletteTable>();
    for (int i = 0; i < kSlotCount; ++i)
    {
        // Slots count from 0 and table rows from 1: Slot0 takes row 1, Slot7 row 8.
        auto& slot = Require<USpinElement>(fmt::format("{}/Slot{}", kItemsPath, i));
        const Data::RouletteData* row = table.Item(i + 1);
        if (row == nullptr)
            throw std::runtime_error(fmt::format("the roulette table lacks row {}", i + 1));
        slot.Initialize(row->Index, row->RewardType, row->Value, row->Probability);
        _rewardItems.push_back(&slot);
    }
    engine::Transform& lights = Child(kLightsPath).transform();
    for (int i = 0; i < lights.childCount() && static_cast<int>(_lights.size()) < kSlotCount; ++i)
        if (auto* light = lights.GetChild(i).gameObject().GetComponent<SwitchImage>())
        {
            light->SwitchSpriteWithoutCondition(_isLightsOn ? 0 : 1);
            _lights.push_back(light);
        }
}

void USpinWheelUI::Enable()
{
    gameObject().SetActive(true);
}

void USpinWheelUI::Disable()
{
    gameObject().SetActive(false);
}

void USpinWheelUI::LateUpdate()
{
    _elapsedTime += engine::Time::unscaledDeltaTime();
    if (_elapsedTime <= kLightOnOffTime)
        return;
    _elapsedTime = 0.0f;
    _isLightsOn = !_isLightsOn;
    for (SwitchImage* light : _lights)
        light->SwitchSpriteWithoutCondition(_isLightsOn ? 0 : 1);
}

int USpinWheelUI::WinnerOf(double r, const std::array<float, kSlotCount>& chances)
{
    double sum = 0.0;
    // With chances 30, 20 and so on, r = 29.9 picks slot 0 and r = 30 picks slot 1, as the
    // comparison is strict. A slot with chance 0 cannot win inside the loop.
    for (int i = 0; i < kSlotCount; ++i)
    {
        sum += chances[static_cast<std::size_t>(i)];
        if (r < sum)
            return i;
    }
    return 0;
}

void USpinWheelUI::StartSpin()
{
    UISound::Play(kSpinSound);
    SnapshotData& data = Player::Data();
    data.SetDailyRouletteSpinRemainedCount(data.DailyRouletteSpinRemainedCount() - 1);
    if (UIManager::HasInstance())
        UIManager::Instance().RaiseAttention(eAttentionType::Roulette, false);
    // Must come before the draw, because it sets the selected slot back to 0 and clears the spin
    // flags.
    OnReset();
    std::array<float, kSlotCount> chances{};
    for (int i = 0; i < kSlotCount; ++i)
        chances[static_cast<std::size_t>(i)] = _rewardItems[static_cast<std::size_t>(i)]->Probability();
    _selectedItemIndex = WinnerOf(_random.Range(0.0, 100.0), chances);
    // Half a slot reaches the centre of slot 0 at -22.5 degrees, and each further slot adds -45:
    // slot 2 stops at -112.5, slot 7 at -337.5.
    finalRotation = -itemDegree / 2.0f - itemDegree * static_cast<float>(_selectedItemIndex);
    _isSpinning = true;
    _isSpinningFinal = false;
    // Raised with the flag already set, so listeners see a busy wheel, and before GrantPrize(), so
    // the date they store is part of its commit.
    OnWheelStartedSpinCallback.Raise();
    // The spin, its date and its prize go into the save in one write before the wheel turns, so a
    // quit or a crash while it turns cannot keep the spent spin without the prize.
    GrantPrize();
    if (UIManager::HasInstance())
        UIManager::Instance().StartCoroutine(IESpinningWheel(), "USpinWheelUI::IESpinningWheel");
}

void USpinWheelUI::OnReset()
{
    for (USpinElement* slot : _rewardItems)
        slot->OnReset();
    _selectedItemIndex = 0;
    _rouletteBG->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    _handle->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    rotationSpin = 0.0f;
    _isSpinning = false;
    _isSpinningFinal = false;
}

engine::Routine USpinWheelUI::IESpinningWheel()
{
    _turns = 0;
    co_await engine::WaitForNextFrame{};
    while (StepSpin(engine::Time::unscaledDeltaTime()))
        co_await engine::WaitForNextFrame{};
}

bool USpinWheelUI::StepSpin(float dt)
{
    bool stopped = false;
    if (_isSpinning)
    {
        // The rotation runs downwards and is wrapped at -360, with _turns counting the rounds. At
        // 1500 degrees a second the two fast rounds take about half a second.
        rotationSpin -= spinSpeed * dt;
        if (rotationSpin <= -360.0f)
        {
            rotationSpin += 360.0f;
            if (++_turns == spinRounds - 2)
            {
                // The overshoot of the fast rounds is dropped: the slow phase measures from 0.
                rotationSpin = 0.0f;
                _isSpinning = false;
                _isSpinningFinal = true;
            }
        }
    }
    else if (_isSpinningFinal)
    {
        // The slow phase covers two full rounds plus the final angle: 832.5 degrees for slot 2.
        // Speed falls linearly with the distance done, from 1500 at the start through 770 halfway
        // to 40 at the end. The minimum of 40 keeps the wheel moving until it arrives.
        const float whole = 720.0f - finalRotation;
        const float done = static_cast<float>(_turns - spinRounds + 2) * 360.0f - rotationSpin;
        const float speed = minSpinSpeed + (spinSpeed - minSpinSpeed) * (1.0f - done / whole);
        rotationSpin -= dt * speed;
        // The final angle counts only after the fourth round; before that the wheel would pass it
        // and stop too early.
        if (_turns < spinRounds)
        {
            if (rotationSpin <= -360.0f)
            {
                rotationSpin += 360.0f;
                ++_turns;
            }
        }
        else if (rotationSpin <= finalRotation)
        {
            // Stops exactly on the winner's centre, not a frame's step past it.
            rotationSpin = finalRotation;
            _isSpinningFinal = false;
            stopped = true;
        }
    }
    _rouletteBG->SetLocalEulerAngles({0.0f, 0.0f, rotationSpin});
    OnWheelSpinningEvents.Raise(rotationSpin);
    AdjustHandleRotation();
    if (stopped)
    {
        // By now both flags are clear, so the listeners of ShowPrize() find the wheel idle and can
        // free the buttons. Out of sight, the same call is handed to the owner instead.
        if (gameObject().activeInHierarchy())
            ShowPrize();
        else if (_actionForReserveResultShow)
            _actionForReserveResultShow([this] { ShowPrize(); });
    }
    return !IsIdle();
}

void USpinWheelUI::AdjustHandleRotation()
{
    // Gives the degrees turned within the current slot: -50 gives 5. The pointer tilts to 45
    // degrees over the first 11.25, falls back by 22.5 and rests for the other half. A stop on a
    // slot's centre gives exactly 22.5, so the pointer ends upright.
    float a = -std::fmod(rotationSpin, -itemDegree);
    a = std::min(a, itemDegree / 2.0f);
    const float q = itemDegree / 4.0f;
    const float angle = a <= q ? a / q * 45.0f : 45.0f - (a - q) / q * 45.0f;
    _handle->SetLocalEulerAngles({0.0f, 0.0f, angle});
}

void USpinWheelUI::GrantPrize()
{
    const USpinElement& slot = *_rewardItems[static_cast<std::size_t>(_selectedItemIndex)];
    SnapshotData& data = Player::Data();
    // The table check at load refuses any other kind, so every prize shown is paid.
    switch (slot.Type())
    {
    case eAssetType::Gem:
        data.AddGem(slot.Value());
        break;
    case eAssetType::BossRushKey:
        data.AddBossRushKeyCount(slot.Value());
        break;
    case eAssetType::GoldDungeonKey:
        data.AddGoldDungeonKeyCount(slot.Value());
        break;
    case eAssetType::SBDKey:
        data.AddSBDKeyCount(slot.Value());
        break;
    case eAssetType::TownOffenseKey:
        data.AddTownOffenseKeyCount(slot.Value());
        break;
    default:
        break;
    }
    // The count and date were changed earlier in StartSpin(), so this one commit carries them
    // along with the prize.
    if (NetworkLink* network = Player::SnapshotDataProperty().Context().Network)
        network->ForceCommitData({});
}

void USpinWheelUI::ShowPrize()
{
    const USpinElement& slot = *_rewardItems[static_cast<std::size_t>(_selectedItemIndex)];
    _rewardItems[static_cast<std::size_t>(_selectedItemIndex)]->OnCompleted();
    if (CoinEffectLink* coins = Player::SnapshotDataProperty().Context().CoinEffect)
        coins->SpawnAsset(slot.Type(), slot.Type() == eAssetType::Gem ? kGemIcons : slot.Value(), kScatterX,
                          kScatterY);
    if (UResultUI* result = StoreSupport::Result())
        result->ViewRouletteResult(slot.Type(), static_cast<double>(slot.Value()));
    // Comes last, after the mark and the result; the roulette screen redraws its button on it.
    OnWheelCompletedSpinCallback.Raise();
}
