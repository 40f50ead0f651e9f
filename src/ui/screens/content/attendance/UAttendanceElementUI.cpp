/*
 * Draws one day of the attendance event and works out from the player's save whether that day can
 * be claimed. Bind gives it a table row and a press callback; after that RedrawState compares the
 * day number with the save's received index and dates and picks the look. The verdict stays in
 * _isAvailable, which the owner reads to light the day and to decide what a press does. A press is
 * only passed on to the callback, so the save is read here but not changed.
 */
#include "ui/screens/content/attendance/UAttendanceElementUI.h"

#include "core/ClientConst.h"
#include "data/AttendanceData.h"
#include "data/CharacterTable.h"
#include "data/LocalizingManager.h"
#include "data/loader/DataManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "player/Player.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/SwitchButton.h"
#include "ui/results/ResultAssets.h"
#include "ui/screens/content/ContentSupport.h"

#include <chrono>

namespace
{
// Keys for LocalizingManager. The text of kDayKey has a "{0}" slot that OnRefresh fills with the
// day number.
constexpr std::int32_t kClaimKey = 120;
constexpr std::int32_t kClaimedKey = 192;
constexpr std::int32_t kDayKey = 335;

// The UTC day of month, as the save's own day change compares it.
unsigned DayOfMonth(DateTime when)
{
    return static_cast<unsigned>(
        std::chrono::year_month_day{std::chrono::floor<std::chrono::days>(when)}.day());
}
} // namespace

void UAttendanceElementUI::InitReference()
{
    _lightEffectObj = &Child("lightEffect");
    _raycastBlockObj = &Child("BlockImg");
    _lockObj = &Child("Lock");
    _dayText = &Require<engine::ui::Label>("dayText");
    _button = &Require<SwitchButton>("Button");
    _receivedText = &Require<engine::ui::Label>("Button/text");
    _valueText = &Require<engine::ui::Label>("Button/valueText");
    _elementImg = &Require<engine::ui::Image>("");
    // Starting look: locked, with no status text. RedrawState leaves the lock as it is in some
    // branches, so this first value matters.
    _receivedText->gameObject().SetActive(false);
    _raycastBlockObj->SetActive(false);
    _lockObj->SetActive(true);
    _button->onClick.Add(
        [this]
        {
            if (_onPress)
                _onPress(*this);
        });
}

void UAttendanceElementUI::Bind(const Data::AttendanceData& row, PressAction onPress)
{
    // Must come first: the labels used below are null until InitReference has found them.
    Initialize();
    _row = &row;
    _onPress = std::move(onPress);
    _elementDay = row.Day;
    auto& icon = Require<engine::ui::Image>("Button/Icon");
    auto& characterIcon = Require<engine::ui::Image>("Button/mask/Icon");
    // A character reward uses the masked icon and shows no amount, because its RewardValue is the
    // character's id and not a quantity.
    const bool character = row.RewardType == eAssetType::Character;
    icon.gameObject().SetActive(!character);
    characterIcon.gameObject().SetActive(character);
    _valueText->gameObject().SetActive(!character);
    if (character)
    {
        const auto* characters = DataManager::Find<CharacterTable>();
        const auto* data = characters ? characters->Item(row.RewardValue) : nullptr;
        // A missing table or character row ends in an empty sprite path instead of a null access.
        characterIcon.SetSprite(data ? ResultAssets::Sprite(data->IconPath) : std::string());
    }
    else
    {
        icon.SetSprite(ResultAssets::AssetIcon(row.RewardType));
        _valueText->SetText("x" + std::to_string(row.RewardValue));
    }
}

void UAttendanceElementUI::OnRefresh()
{
    _dayText->SetText(ContentSupport::ReplaceFirstParameter(LocalizingManager::GetLocalizing(kDayKey),
                                                            std::to_string(_elementDay)));
}

void UAttendanceElementUI::SetAvailable(bool value)
{
    _isAvailable = value;
    _button->SetImage(value);
    _lightEffectObj->SetActive(value);
}

// Call it after RedrawState: Claimable puts the plain sprite back and would undo the lit one.
void UAttendanceElementUI::Highlight()
{
    _elementImg->SetSprite(_elementSprite[1]);
}

void UAttendanceElementUI::Claimable()
{
    SetAvailable(true);
    _receivedText->gameObject().SetActive(true);
    _receivedText->SetText(LocalizingManager::GetLocalizing(kClaimKey));
    _raycastBlockObj->SetActive(false);
    _elementImg->SetSprite(_elementSprite[0]);
    _lockObj->SetActive(false);
}

// With showLock false the lock keeps its present state; it is not hidden.
void UAttendanceElementUI::Waiting(bool showLock)
{
    SetAvailable(false);
    _receivedText->gameObject().SetActive(false);
    _raycastBlockObj->SetActive(false);
    _elementImg->SetSprite(_elementSprite[0]);
    if (showLock)
        _lockObj->SetActive(true);
}

void UAttendanceElementUI::RedrawState()
{
    const auto& owner = Player::SnapshotDataProperty();
    const DateTime now = owner.UtcNow();
    // Day n opens n - 1 days after the start: with a start on 1 May 00:00, day 3 opens on 3 May
    // 00:00. Before that only the availability changes; text, lock and blocker stay as they were.
    if (now < ClientConst::AttendanceEventStartedDate() + std::chrono::days{_elementDay - 1})
    {
        SetAvailable(false);
        return;
    }
    const SnapshotData& data = owner.Data();
    const std::int64_t received = data.AttendanceReceivedIndex();
    // Nothing received yet, so the last received date has no meaning and is not consulted; day 1
    // is open at once.
    if (received == 0)
    {
        if (_elementDay == 1)
            Claimable();
        else
            Waiting(false);
        return;
    }
    // Days up to the received index are claimed: with an index of 2, days 1 and 2 land here and
    // day 3 goes on to the test below.
    if (_elementDay <= received)
    {
        SetAvailable(false);
        _receivedText->gameObject().SetActive(true);
        _receivedText->SetText(LocalizingManager::GetLocalizing(kClaimedKey));
        _raycastBlockObj->SetActive(true);
        _elementImg->SetSprite(_elementSprite[1]);
        _lockObj->SetActive(false);
        return;
    }
    // Only the day right after the index can open. With an index of 2 and a last claim on the 5th,
    // day 3 still waits on the 5th and is claimable on the 6th, while day 4 waits on both.
    if (_elementDay == received + 1 && DayOfMonth(data.AttendanceLastReceivedDate()) != DayOfMonth(now))
        Claimable();
    else
        Waiting(true);
}
