/*
 * Runs the bar with the player's gold and gems, the accelerator switch and the buttons that open
 * other screens. InitReference finds the parts and connects clicks, attention events and the
 * network tick; from then on LateUpdate compares the save with what is shown and rewrites only
 * what differs. The accelerator's mode and remaining time live in the save: a click or an ad
 * reward changes them, OnUpdateAccelSpeed runs the time down, and OnUpdateAcceleratorInfo brings
 * the switch and clock in line. Methods that read the save first check that there is one.
 */
#include "ui/hud/UPlayerPropertyUI.h"

#include "core/ClientConst.h"
#include "core/DigitExtension.h"
#include "core/TimeManager.h"
#include "data/LocalizingManager.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "flow/AdMobManager.h"
#include "flow/NetworkManager.h"
#include "player/Player.h"
#include "player/PlayerPurchasing.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/EventCountdown.h"
#include "ui/framework/GameUI.h"
#include "ui/framework/SwitchButton.h"
#include "ui/framework/SwitchImage.h"
#include "ui/framework/UAttentionButton.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/BlessRect.h"
#include "ui/hud/DayChangeRect.h"
#include "ui/hud/QuestRect.h"

#include <chrono>
#include <cmath>
#include <fmt/format.h>

namespace
{
using Row = GameUI::Row;
using Ev = UIManager::eAttentionEvent;

// In seconds, so ten minutes; the comparisons are strict, and exactly 600 doesn't count yet.
constexpr double kIdleButtonSeconds = 600.0;
constexpr double kIdleBonusButtonSeconds = 3600.0;
constexpr std::int64_t kStoreDotQuest = 15;
constexpr std::int64_t kStoreDotGems = 1500;
constexpr std::int64_t kRouletteSpinsADay = 5;
constexpr auto kRouletteWait = std::chrono::minutes{5};
constexpr std::int64_t kAttendanceLastIndex = 7;
constexpr std::int32_t kDaysLeftKey = 327;
constexpr int kFirstOfferAds = 3;
constexpr int kSecondOfferAds = 10;
// Stored in PlayerPrefs once the offer has been shown. With other names, players who have already
// seen an offer would get it again.
constexpr const char* kFirstOfferKey = "광고제거1";
constexpr const char* kSecondOfferKey = "광고제거2";
constexpr const char* kAcceleratorPlacement = "AD_2XSpeed";
constexpr float kShineSpeed = 0.5f;
// Reached after five seconds, as the shine gains 0.5 a second; it then starts again at 0.
constexpr float kShineWrap = 2.5f;

UPlayerPropertyUI::AdOffer& Offer()
{
    // Shared by every instance and built at first use, so an offer can be set before a bar exists.
    static UPlayerPropertyUI::AdOffer offer;
    return offer;
}

bool HasSave()
{
    return Player::SnapshotDataProperty().HasData();
}

// Negative once the moment has passed, so a test for less than 1.0 also covers any time in the
// past.
double SecondsUntil(DateTime when)
{
    return std::chrono::duration<double>(when - TimeManager::DeviceUtcNow()).count();
}

double IdleTime()
{
    // Without a TimeManager the idle time counts as 0, which is below the threshold of the idle
    // button.
    return TimeManager::HasInstance() ? TimeManager::Instance().IdleTime() : 0.0;
}
} // namespace

void UPlayerPropertyUI::SetAdOffer(AdOffer offer)
{
    Offer() = std::move(offer);
}

// Null when there is no UIManager, no root, or no screen of this type in the row, so callers must
// test the result.
UPlayerPropertyUI* UPlayerPropertyUI::Current()
{
    if (!UIManager::HasInstance())
        return nullptr;
    GameUI* game = UIManager::Instance().GameUIRoot();
    return game ? dynamic_cast<UPlayerPropertyUI*>(game->Screen(Row::PlayerProperty)) : nullptr;
}

void UPlayerPropertyUI::InitReference()
{
    _goldText = Child("Gold").GetComponentInChildren<engine::ui::Label>(true);
    _gemText = Child("Gem").GetComponentInChildren<engine::ui::Label>(true);
    if (!_goldText || !_gemText)
        throw std::runtime_error(
            fmt::format("screen '{}': 'Gold' and 'Gem' need a label", gameObject().name()));
    _accelModeButton = &Require<SwitchButton>("Btn_Accelerator");
    _accelModeButton->onClick.Add(
        engine::Delegate<void()>::Bind<&UPlayerPropertyUI::OnClickAccelerator>(*this));
    _timeViewObj = &Child("Btn_Accelerator/TimeView");
    _timeModeText = &Require<engine::ui::Label>("Btn_Accelerator/TimeView/Text_Accelerator");

    _questRect = &Require<::QuestRect>("QuestRect");
    _questRect->Initialize();
    _questRect->Enable();

    auto& idle = Require<engine::ui::Button>("ButtonsRect/Btn_IdleReward");
    _idleGetResultButton = &idle.gameObject();
    idle.onClick.Add(
        [this]
        {
            // Tested again at the click, so a button still on view opens nothing once the idle
            // time is back at 600 seconds or less.
            if (IdleTime() > kIdleButtonSeconds)
                OpenScreen(static_cast<int>(Row::IdleRewardUI));
        });
    auto& ad = Require<engine::ui::Button>("ButtonsRect/Btn_AdPop");
    _adButton = &ad.gameObject();
    ad.onClick.Add([this] { OpenScreen(static_cast<int>(Row::AdPopupUI)); });
    if (HasSave() && Player::Data().IsAdvertisementPass())
        _adButton->SetActive(false);

    UIManager& ui = UIManager::Instance();
    using AttentionHandler = engine::Delegate<void(eAttentionType, bool)>;
    _seasonPassBtn = &Require<UAttentionButton>("ButtonsRect/Btn_SeasonPass");
    _seasonPassBtn->Initialize();
    // May be null when the button has no image of its own; LateUpdate then skips the shine.
    _seasonPassImage = _seasonPassBtn->gameObject().GetComponent<engine::ui::Image>();
    if (engine::ui::Button* b = _seasonPassBtn->Button())
        b->onClick.Add([this] { OpenScreen(static_cast<int>(Row::SeasonPassUI)); });
    _seasonPassDot = ui.OnAttention(Ev::SeasonPass)
                         .Connect(AttentionHandler::Bind<&UAttentionButton::SetAttention>(*_seasonPassBtn));

    _blessRect = &Require<BlessRect>("ButtonsRect/BlessRect");
    _blessRect->Initialize();
    _dayChangeRect = &Require<DayChangeRect>("DayChange");
    _dayChangeRect->Initialize();

    _rouletteBtn = &Require<UAttentionButton>("ButtonsRect/Btn_Roulette");
    _rouletteBtn->Initialize();
    if (engine::ui::Button* b = _rouletteBtn->Button())
        b->onClick.Add([this] { OpenScreen(static_cast<int>(Row::RouletteUI)); });
    _rouletteAttentionImage = &Require<SwitchImage>("ButtonsRect/Btn_Roulette/Img_Attention");
    // Goes through the bar's own handler, unlike the other two dots, because this one also depends
    // on the spins left. The connection has to be made before RefreshRouletteButton below raises
    // the event, or the first state would not reach the dot. That call also needs
    // _rouletteAttentionImage set.
    _rouletteDot =
        ui.OnAttention(Ev::Roulette)
            .Connect(AttentionHandler::Bind<&UPlayerPropertyUI::OnRouletteAttentionStateRefresh>(*this));
    RefreshRouletteButton();

    _attendanceBtn = &Require<UAttentionButton>("ButtonsRect/Btn_Attendance");
    _attendanceBtn->Initialize();
    if (engine::ui::Button* b = _attendanceBtn->Button())
        b->onClick.Add([this] { OpenScreen(static_cast<int>(Row::AttendanceUI)); });
    _attendanceDot = ui.OnAttention(Ev::Attendance)
                         .Connect(AttentionHandler::Bind<&UAttentionButton::SetAttention>(*_attendanceBtn));
    _attendanceDaysleftText = &Require<engine::ui::Label>("ButtonsRect/Btn_Attendance/RemainedDayText");
    // Has to follow the lookup of the days-left label, which it writes to.
    RefreshAttendanceBtn();

    if (NetworkManager::HasInstance())
        _connectedUpdate = NetworkManager::Instance().OnConnectedUpdateEvent.Connect(
            engine::Delegate<void()>::Bind<&UPlayerPropertyUI::OnUpdateAccelSpeed>(*this));
    // The purchasing module keeps this callback and may outlive the bar, so it holds a Ref and
    // tests it, not a bare this.
    if (Player::SnapshotDataProperty().HasModules())
        Player::SnapshotDataProperty().Purchasing().OnPurchasingAccelMode =
            [self = engine::Ref<UPlayerPropertyUI>(this)]
        {
            if (UPlayerPropertyUI* bar = self.Get())
                bar->OnUpdateAcceleratorInfo();
        };
}

void UPlayerPropertyUI::OpenScreen(int row) const
{
    // With no root or no such screen, the click does nothing.
    if (GameUI* game = UIManager::Instance().GameUIRoot())
        if (UBaseSubUI* screen = game->Screen(static_cast<Row>(row)))
            screen->Enable();
}

void UPlayerPropertyUI::Enable()
{
    if (HasSave())
        _accelModeButton->SetImage(Player::Data().AccelMode());
    _blessRect->Enable();
    const bool idle =
        IdleTime() > kIdleButtonSeconds ||
        (TimeManager::HasInstance() && TimeManager::Instance().IdleBonusTime() > kIdleBonusButtonSeconds);
    _idleGetResultButton->SetActive(idle);
    OnUpdateAcceleratorInfo();
    gameObject().SetActive(true);
}

void UPlayerPropertyUI::Disable()
{
    gameObject().SetActive(false);
}

void UPlayerPropertyUI::OnRefresh()
{
    _questRect->Refresh();
    RefreshAttendanceBtn();
}

void UPlayerPropertyUI::OnUpdateAcceleratorInfo()
{
    if (!HasSave())
        return;
    const SnapshotData& data = Player::Data();
    // With the pass, the accelerator needs no time: the switch shows the mode alone and the clock
    // stays hidden. Without it, the switch is on only when the mode is on and time is left.
    if (data.IsAdvertisementPass())
    {
        _accelModeButton->SetImage(data.AccelMode());
        _timeViewObj->SetActive(false);
        return;
    }
    const bool running = data.AccelMode() && data.AccelModeTime() > 0.0f;
    _accelModeButton->SetImage(running);
    _timeViewObj->SetActive(running);
}

void UPlayerPropertyUI::OnClickAccelerator()
{
    if (!HasSave())
        return;
    SnapshotData& data = Player::Data();
    // No ad is needed with the pass or with time left, so the click is a plain switch. Time
    // doesn't run while the mode is off: a player who switches off with 90 seconds left can switch
    // on again later and still has 90.
    if (data.IsAdvertisementPass() || data.AccelModeTime() > 0.0f)
    {
        data.SetAccelMode(!data.AccelMode());
        OnUpdateAcceleratorInfo();
        return;
    }
    // The reward goes to the save even if the bar is gone by the time the ad pays.
    auto reward = [self = engine::Ref<UPlayerPropertyUI>(this)]
    {
        if (!HasSave())
            return;
        SnapshotData& save = Player::Data();
        // Sets the time to the full amount and doesn't add to what is left.
        save.SetAccelModeTime(AcceleratorAdSeconds);
        save.SetAccelMode(!save.AccelMode());
        if (UPlayerPropertyUI* bar = self.Get())
            bar->OnUpdateAcceleratorInfo();
    };
    // An offer set through SetAdOffer takes precedence over AdMob; with neither, the click has no
    // effect. The reward is moved into whichever one runs.
    if (Offer())
        Offer()(std::move(reward), kAcceleratorPlacement);
    else if (AdMobManager::HasInstance())
        AdMobManager::Instance().GenerateReward(std::move(reward), kAcceleratorPlacement);
}

void UPlayerPropertyUI::OnUpdateAccelSpeed()
{
    if (!HasSave())
        return;
    SnapshotData& data = Player::Data();
    // Time is used up only without the pass and with the mode on.
    if (data.IsAdvertisementPass() || !data.AccelMode())
        return;
    data.SetAccelModeTime(data.AccelModeTime() - engine::Time::deltaTime());
    if (data.AccelModeTime() <= 0.0f)
    {
        // The last step can overshoot: 0.01 seconds less a frame of 0.016 is below zero. The time
        // is put back to 0 before the mode goes off, and the refresh then hides the clock.
        data.SetAccelModeTime(0.0f);
        data.SetAccelMode(false);
        OnUpdateAcceleratorInfo();
    }
}

std::string UPlayerPropertyUI::ClockText(float seconds)
{
    // Negative time reads as 00:00. Fractions are cut off and minutes don't roll over into hours:
    // 125.7 gives 02:05 and 3725 gives 62:05.
    const double s = std::max(0.0, static_cast<double>(seconds));
    return fmt::format("{:02}:{:02}", static_cast<long long>(std::floor(s / 60.0)),
                       static_cast<long long>(std::floor(std::fmod(s, 60.0))));
}

void UPlayerPropertyUI::RefreshRouletteButton()
{
    if (!HasSave())
        return;
    const SnapshotData& data = Player::Data();
    // Kept in a member so that LateUpdate can test the wait each frame without working it out
    // again.
    _rouletteAvailableDateTime = data.RouletteLastReceivedDate() + kRouletteWait;
    // Sprite 1 is for a player without the pass who has fewer than five spins left today; with the
    // pass, or with all five left, it is sprite 0.
    _rouletteAttentionImage->SwitchSpriteWithoutCondition(
        !data.IsAdvertisementPass() && data.DailyRouletteSpinRemainedCount() < kRouletteSpinsADay ? 1 : 0);
    // Less than a second to go counts as ready. Only the wait is judged here; the handler adds the
    // check for spins.
    UIManager::Instance().RaiseAttention(eAttentionType::Roulette,
                                         SecondsUntil(_rouletteAvailableDateTime) < 1.0);
}

void UPlayerPropertyUI::OnRouletteAttentionStateRefresh(eAttentionType type, bool isOn)
{
    // The event can be on with no spins left, as it follows the wait alone; the dot then stays
    // off.
    const bool spinsLeft = HasSave() && Player::Data().DailyRouletteSpinRemainedCount() != 0;
    _rouletteBtn->SetAttention(type, isOn && spinsLeft);
}

void UPlayerPropertyUI::RefreshAttendanceBtn()
{
    if (!HasSave())
        return;
    // Counted in fractions of a day, so twelve hours before the end gives 0.5 and the button
    // stays; past the end the value is negative.
    const double days = std::chrono::duration<double, std::ratio<86400>>(
                            ClientConst::AttendanceEventEndDate() - TimeManager::DeviceUtcNow())
                            .count();
    // After the last reward or the end of the event the button is hidden, and this method doesn't
    // show it again.
    if (Player::Data().AttendanceReceivedIndex() != kAttendanceLastIndex && days >= 0.0)
        _attendanceDaysleftText->SetText(EventCountdown::DaysLeft(
            kDaysLeftKey, ClientConst::AttendanceEventEndDate(), TimeManager::DeviceUtcNow()));
    else
        _attendanceBtn->gameObject().SetActive(false);
}

void UPlayerPropertyUI::HideAdOffer()
{
    _adButton->SetActive(false);
}

// Runs each frame and notices a closed offer by comparing its state with that of the last call.
// The first offer comes after 3 ads. Once the offer has been closed the count restarts, and the
// second comes after 10 more. A popup the player opened with the ad button counts as well, so
// closing it moves straight on to the wait for the second offer.
void UPlayerPropertyUI::CheckAdRemovalOffer()
{
    GameUI* game = UIManager::Instance().GameUIRoot();
    UBaseSubUI* offer = game ? game->Screen(Row::AdPopupUI) : nullptr;
    if (!offer || !AdMobManager::HasInstance())
        return;
    AdMobManager& ads = AdMobManager::Instance();
    const bool open = offer->IsActive();
    if (_adOfferWasOpen && !open)
    {
        _adOfferClosedOnce = true;
        ads.adCount = 0;
    }
    _adOfferWasOpen = open;
    if (open)
        return;
    const char* key = nullptr;
    if (!_adOfferClosedOnce && ads.adCount >= kFirstOfferAds)
        key = kFirstOfferKey;
    else if (_adOfferClosedOnce && ads.adCount >= kSecondOfferAds)
        key = kSecondOfferKey;
    // Each offer opens by itself once; the flag in PlayerPrefs keeps it from coming back in a
    // later session.
    if (!key || engine::PlayerPrefs::HasKey(key))
        return;
    offer->Enable();
    // Recorded at once, so a close before the next call is still noticed.
    _adOfferWasOpen = offer->IsActive();
    engine::PlayerPrefs::SetFlag(key);
}

void UPlayerPropertyUI::LateUpdate()
{
    if (!HasSave())
        return;
    const SnapshotData& data = Player::Data();
    if (_seasonPassImage && _seasonPassBtn->gameObject().activeInHierarchy())
    {
        // Uses unscaled time, so the shine keeps its pace when the game's time scale changes.
        _shineElapsedTime += engine::Time::unscaledDeltaTime() * kShineSpeed;
        if (_shineElapsedTime > kShineWrap)
            _shineElapsedTime = 0.0f;
        _seasonPassImage->material().SetFloat("_ShineLocation", _shineElapsedTime);
        _seasonPassImage->SetVerticesDirty();
    }
    // The text is built only when the amount differs from the one shown, not each frame.
    if (data.Gold() != _gold)
    {
        _gold = data.Gold();
        _goldText->SetText(DigitExtension::ToCurrencyString(_gold));
    }
    if (data.Gem() != _gem)
    {
        _gem = data.Gem();
        _gemText->SetText(std::to_string(_gem));
    }
    if (data.QuestOrder() >= kStoreDotQuest)
    {
        UIManager& ui = UIManager::Instance();
        // Relies on _gem having been brought up to date just above. At 1499 gems this is false, at
        // 1500 true.
        const bool gems = _gem >= kStoreDotGems;
        // The Store dot covers both reasons, the given gem and enough gems; Store2 and Store3
        // stand for one each.
        ui.KeepAttention(eAttentionType::Store, data.IsGivedGem() || gems);
        if (data.IsGivedGem())
            ui.KeepAttention(eAttentionType::Store2, true);
        ui.KeepAttention(eAttentionType::Store3, gems);
    }
    if (const bool idle = IdleTime() > kIdleButtonSeconds; idle != _idleGetResultButton->activeSelf())
        _idleGetResultButton->SetActive(idle);
    CheckAdRemovalOffer();
    // The clock's text changes once a second.
    if (_timeViewObj->activeSelf())
        if (const auto shown = static_cast<std::int64_t>(std::max(0.0f, data.AccelModeTime()));
            shown != _timeModeShown)
        {
            // Compared in whole seconds: 59.9 and 59.1 both give 59, and ClockText cuts off the
            // fraction too, so no change of the text is missed.
            _timeModeShown = shown;
            _timeModeText->SetText(ClockText(data.AccelModeTime()));
        }
    // Catches the moment the wait ends. The refresh raises the event, the handler lights the dot,
    // and IsAttention then stops this from running again on the next frame.
    if (!_rouletteBtn->IsAttention() && data.DailyRouletteSpinRemainedCount() > 0 &&
        SecondsUntil(_rouletteAvailableDateTime) < 1.0)
        RefreshRouletteButton();
}
