/*
 * Runs the attendance popup: it ties the day widgets to their table rows, redraws them from the
 * save and pays out a claimed day. InitReference binds the widgets and routes their presses to
 * OnPress, which either claims the day or opens a tooltip about its reward. Redraw asks the
 * widgets for their state and derives the bubble text and the attention mark from the answers.
 * Claim writes the save first, then grants the reward, then updates the widget and the top bar,
 * and that order has to stay.
 */
#include "ui/screens/content/attendance/UAttendanceUI.h"

#include "battle/stages/StageManager.h"
#include "core/ClientConst.h"
#include "data/AttendanceData.h"
#include "data/AttendanceTable.h"
#include "data/LocalizingManager.h"
#include "data/loader/DataManager.h"
#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "player/Player.h"
#include "player/PlayerAttendance.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/EventCountdown.h"
#include "ui/framework/GameUI.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISound.h"
#include "ui/hud/UPlayerPropertyUI.h"
#include "ui/hud/UTooltipUI.h"
#include "ui/screens/content/ContentSupport.h"
#include "ui/screens/content/attendance/UAttendanceElementUI.h"
#include "ui/screens/store/StoreSupport.h"

#include <chrono>
#include <fmt/format.h>
#include <cmath>
#include <stdexcept>

namespace
{
// Upper limit on the widgets bound; further children of the list are ignored.
constexpr int kDays = 7;
constexpr std::int32_t kDurationKey = 329;
constexpr std::int32_t kEventKey = 330;
constexpr std::int32_t kDaysLeftKey = 331;
// The bubble: "See you again tomorrow!" once today's day is claimed, a call to claim it before.
constexpr std::int32_t kBubbleKey = 333;
constexpr std::int32_t kClaimBubbleKey = 334;
constexpr std::int32_t kTitleKey = 9614;
constexpr std::int32_t kWholeDurationKey = 9615;
constexpr std::int32_t kClaimSound = 10004;
constexpr std::int32_t kOpenSound = 20003;
constexpr std::int32_t kCloseSound = 20002;
} // namespace

void UAttendanceUI::InitReference()
{
    _titleText = &Require<engine::ui::Label>("NameRect/Text");
    _bubbleText = &Require<engine::ui::Label>("DecoRect/Bubble/text");
    _durationText = &Require<engine::ui::Label>("InfoRect/durationText");
    _eventLocalText = &Require<engine::ui::Label>("InfoRect/eventText");
    _remainedDaysText = &Require<engine::ui::Label>("InfoRect/RemainedDaysText");
    _wholeDurationText = &Require<engine::ui::Label>("InfoRect/wholeDurationText");
    engine::Transform& list = Child("ElementsRect").transform();
    const auto& table = DataManager::Get<AttendanceTable>();
    // Days are numbered by the order of the children that carry the component; other children are
    // skipped without using up a number.
    for (int i = 0; i < list.childCount() && static_cast<int>(_elements.size()) < kDays; ++i)
        if (auto* element = list.GetChild(i).gameObject().GetComponent<UAttendanceElementUI>())
        {
            // The size before the push gives the number: the first widget gets row 1, the seventh
            // row 7.
            const Data::AttendanceData* row = table.Item(static_cast<std::int64_t>(_elements.size()) + 1);
            // Missing data stops the setup here, so later code can rely on a bound widget having a
            // row.
            if (row == nullptr)
                throw std::runtime_error("the attendance table lacks a row of the seven days");
            element->Bind(*row, [this](UAttendanceElementUI& pressed) { OnPress(pressed); });
            _elements.push_back(element);
        }
    Require<engine::ui::Button>("Btn_Exit")
        .onClick.Add(engine::Delegate<void()>::Bind<&UAttendanceUI::Disable>(*this));
    // Drawn once even though the popup starts hidden, because Redraw also raises the attention
    // mark. Without a loaded player there is no save to read.
    if (ContentSupport::HasPlayer())
        Redraw();
    static_cast<engine::RectTransform&>(_durationText->transform()).SetAnchoredPosition({0.0f, -20.0f});
    // Hidden last; Enable shows it again.
    gameObject().SetActive(false);
}

void UAttendanceUI::OnRefresh()
{
    _durationText->SetText(LocalizingManager::GetLocalizing(kDurationKey));
    _wholeDurationText->SetText(LocalizingManager::GetLocalizing(kWholeDurationKey));
    // The period's text names the day the event began.
    const auto day = std::chrono::year_month_day{std::chrono::floor<std::chrono::days>(
        ClientConst::AttendanceEventStartedDate())};
    // The date is put into the text's "{0}" slot with padding, for example 2024-05-07.
    _eventLocalText->SetText(ContentSupport::ReplaceFirstParameter(
        LocalizingManager::GetLocalizing(kEventKey),
        fmt::format("{:04}-{:02}-{:02}", static_cast<int>(day.year()), static_cast<unsigned>(day.month()),
                    static_cast<unsigned>(day.day()))));
    _titleText->SetText(LocalizingManager::GetLocalizing(kTitleKey));
    PlaceEventText();
}

void UAttendanceUI::PlaceEventText()
{
    // Measured again on every opening: the first measure may be taken before the game's fonts open.
    const float w = _durationText
                        ->GetPreferredValues(LocalizingManager::GetLocalizing(kDurationKey),
                                             engine::ui::Label::kUnlimited, 100.0f)
                        .x;
    // The event text starts 30 units past the measured width of the duration text: a width of 120
    // gives x = 150. A longer translation therefore pushes it to the right instead of overlapping.
    static_cast<engine::RectTransform&>(_eventLocalText->transform()).SetAnchoredPosition({w + 30.0f, 20.0f});
}

void UAttendanceUI::Redraw()
{
    RedrawElements();
    RedrawRemainedDayText();
}

void UAttendanceUI::RedrawElements()
{
    bool any = false;
    for (UAttendanceElementUI* element : _elements)
    {
        // Refresh renews the day's text, RedrawState its status. IsAvailable has to be read after
        // both, as it holds the result of the last RedrawState.
        element->Refresh();
        element->RedrawState();
        if (element->IsAvailable())
        {
            // RedrawState has just set the plain sprite for a claimable day, so the lit one goes
            // on afterwards.
            element->Highlight();
            any = true;
        }
    }
    _bubbleText->SetText(LocalizingManager::GetLocalizing(any ? kClaimBubbleKey : kBubbleKey));
    // Sent on each redraw, with false as well, so a mark left from an earlier day is cleared.
    UIManager::Instance().RaiseAttention(eAttentionType::Attendance, any);
}

void UAttendanceUI::RedrawRemainedDayText()
{
    _remainedDaysText->SetText(EventCountdown::DaysLeft(kDaysLeftKey, ClientConst::AttendanceEventEndDate(),
                                                        Player::SnapshotDataProperty().UtcNow()));
}

void UAttendanceUI::Enable()
{
    // Texts and day states are brought up to date before the object is shown, so the popup does
    // not appear with old contents.
    Refresh();
    PlaceEventText();
    Redraw();
    gameObject().SetActive(true);
    UISound::Play(kOpenSound);
}

void UAttendanceUI::Disable()
{
    // Disable may be called while the popup is already hidden; the sound then stays silent.
    if (gameObject().activeSelf())
        UISound::Play(kCloseSound);
    gameObject().SetActive(false);
}

void UAttendanceUI::OnPress(UAttendanceElementUI& element)
{
    // The state is read again: a day claimed since the popup was drawn is not paid twice.
    element.RedrawState();
    if (element.IsAvailable())
    {
        Claim(element);
        return;
    }
    const Data::AttendanceData* row = element.Row();
    // A day that cannot be claimed explains its reward instead. Characters are left out, since the
    // tooltip below is built from the asset table.
    if (row == nullptr || row->RewardType == eAssetType::Character)
        return;
    const auto& assets = ClientConst::AssetData();
    const auto found = assets.find(row->RewardType);
    UTooltipUI* tooltip = StoreSupport::Tooltip();
    // Without an entry for the reward type, or without a tooltip, the press has no effect.
    if (found == assets.end() || tooltip == nullptr)
        return;
    tooltip->EnableTooltipWithTitleAndImage(
        element.Day() == 4 ? eTooltipType::ImageDescriptionRightTop : eTooltipType::ImageDescriptionLeftTop,
        found->second.IconPath, found->second.NameKey, found->second.DescribeKey, false, false,
        static_cast<engine::RectTransform&>(element.transform()));
}

void UAttendanceUI::Claim(UAttendanceElementUI& element)
{
    // Row() can be dereferenced: the press handler is set in Bind together with the row.
    const Data::AttendanceData& row = *element.Row();
    UISound::Play(kClaimSound);
    SnapshotDataProperty& owner = Player::SnapshotDataProperty();
    SnapshotData& data = owner.Data();
    // Recorded before the grant: a result panel that opens cannot lead to a second claim.
    data.SetAttendanceReceivedIndex(data.AttendanceReceivedIndex() + 1);
    // RedrawState compares this date with the current one, which is what makes the following day
    // wait. The index was raised by one above and now equals the claimed day, as only day index +
    // 1 can be available.
    data.SetAttendanceLastReceivedDate(owner.UtcNow());
    if (row.RewardType == eAssetType::Character)
        owner.Attendance().GetRewardCharacterByButtonPressed(row.RewardValue, true);
    else
    {
        const bool box = row.RewardType == eAssetType::RewardBox1 ||
                         row.RewardType == eAssetType::RewardBox2 || row.RewardType == eAssetType::RewardBox3;
        owner.Attendance().GetReawrdAssetByButtonPressed(row.RewardType, !box, {row.RewardValue});
    }
    // Read from the changed save, the day now falls into the claimed branch: it turns unavailable
    // and its blocker comes on.
    element.Refresh();
    element.RedrawState();
    // The game UI or its top bar may not exist, or the screen may be of another type; the button's
    // refresh is then skipped and the claim still stands.
    if (UIManager::Instance().GameUIRoot())
        if (auto* bar = dynamic_cast<UPlayerPropertyUI*>(
                UIManager::Instance().GameUIRoot()->Screen(GameUI::Row::PlayerProperty)))
            bar->RefreshAttendanceBtn();
    if (StageManager::HasInstance())
        StageManager::Instance()._rayPopup = true;
    // The mark is lowered directly, because Claim redraws just the pressed day and does not go
    // through RedrawElements.
    UIManager::Instance().RaiseAttention(eAttentionType::Attendance, false);
}
