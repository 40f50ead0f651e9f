#include "ui/screens/account/SleepModeLayer.h"

#include "battle/stages/NormalStageFramework.h"
#include "core/Platform.h"
#include "core/TimeManager.h"
#include "data/LocalizingManager.h"
#include "data/StageData.h"
#include "data/StageTable.h"
#include "data/loader/DataManager.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerEventData.h"
#include "player/Player.h"
#include "player/SnapshotData.h"
#include "ui/framework/UIManager.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fmt/format.h>

namespace
{
constexpr std::int32_t kDescKey = 513;
constexpr std::int32_t kStageKey = 9609;

// The device's local time as "HH:mm".
std::string LocalClockText(DateTime utc)
{
    const std::time_t t = std::chrono::system_clock::to_time_t(
        std::chrono::time_point_cast<std::chrono::system_clock::duration>(utc));
    std::tm local{};
    localtime_r(&t, &local);
    return fmt::format("{:02}:{:02}", local.tm_hour, local.tm_min);
}
// The stage as the stage panel names it, in the player's language, at the opening and after a
// change alike.
std::string StageName(const Data::StageData& row)
{
    return StageTable::ShownName(row);
}
} // namespace

void SleepModeLayer::InitReference()
{
    _timeText = &Require<engine::ui::Label>(kTime);
    _stageText = &Require<engine::ui::Label>(kStage);
    _descText = &Require<engine::ui::Label>(kDesc);
    _batteryImage = &Require<engine::ui::Image>(kBatteryFill);
    _fade.Take(gameObject());
}

void SleepModeLayer::Enable()
{
    SnapshotData& data = Player::Data();
    data.SetSleepModeCount(data.SleepModeCount() + 1);
    CoverEverything(true);
    gameObject().SetActive(true);
    SetAlpha(1.0f);
    _currentStageName.clear();
    if (const Data::StageData* row = DataManager::Get<StageTable>().Item(data.CurrentStageIndex()))
        _currentStageName = StageName(*row);
    _stageChanges = NormalStageFramework::OnUpdateStage().Connect(
        engine::Delegate<void(const Data::StageData&)>::Bind<&SleepModeLayer::UpdateCurrentStage>(*this));
    NowTimeCheck();
    OnRefresh();
}

void SleepModeLayer::Disable()
{
    _stageChanges.Disconnect();
    gameObject().SetActive(false);
    CoverEverything(false);
}

void SleepModeLayer::CoverEverything(bool on)
{
    engine::Transform& self = transform();
    if (on)
    {
        // Over the whole game canvas while shown: the stage HUD, the notices and the popups of
        // the battle going on underneath all stay under it.
        engine::RectTransform* top = UIManager::HasInstance() ? UIManager::Instance().Root() : nullptr;
        if (!top || self.parent() == top)
            return;
        _home = self.parent();
        _homeIndex = self.GetSiblingIndex();
        self.SetParent(top, false);
        self.SetAsLastSibling();
    }
    else if (engine::Transform* home = _home.Get())
    {
        self.SetParent(home, false);
        self.SetSiblingIndex(_homeIndex);
        _home = nullptr;
    }
}

void SleepModeLayer::UpdateCurrentStage(const Data::StageData& stageData)
{
    _currentStageName = StageName(stageData);
    OnRefresh();
}

void SleepModeLayer::LateUpdate()
{
    // Lifted out of the options panel, it goes when the panel does, however the panel went.
    if (const engine::Transform* home = _home.Get(); home && !home->gameObject().activeInHierarchy())
    {
        Disable();
        return;
    }
    NowTimeCheck();
}

void SleepModeLayer::NowTimeCheck()
{
    _timeText->SetText(LocalClockText(TimeManager::DeviceUtcNow()));
    // A device that reports no battery shows none.
    const float level = Platform::BatteryLevel();
    Child(kBattery).SetActive(level >= 0.0f);
    _batteryImage->SetFillAmount(std::clamp(level, 0.0f, 1.0f));
}

void SleepModeLayer::SetAlpha(float alpha)
{
    _fade.SetAlpha(alpha);
}

float SleepModeLayer::SwipeUnits(const engine::ui::PointerEventData& data) const
{
    // The canvas's units, the same share of the screen in a small window and on a large phone.
    const auto* canvas = gameObject().GetComponentInParent<engine::ui::Canvas>(true);
    const float scale = canvas ? canvas->rootCanvas().scaleFactor() : 1.0f;
    return (data.position.x - _dragBeginPosX) / scale;
}

unsigned SleepModeLayer::HandledPointerEvents() const
{
    using engine::ui::PointerEventType;
    return PointerEventType::BeginDrag | PointerEventType::Drag | PointerEventType::EndDrag;
}

void SleepModeLayer::HandlePointerEvent(engine::ui::PointerEventType type, engine::ui::PointerEventData& data)
{
    using engine::ui::PointerEventType;
    switch (type)
    {
    case PointerEventType::BeginDrag:
        // Where the finger went down: the swipe counts from there, not from where dragging began.
        _dragBeginPosX = data.pressPosition.x;
        break;
    case PointerEventType::Drag:
    {
        const float x = SwipeUnits(data) / kSwipeUnits;
        SetAlpha(x < 0.0f ? 1.0f : 1.0f - std::min(x, 1.0f));
        break;
    }
    case PointerEventType::EndDrag:
        if (SwipeUnits(data) >= kSwipeUnits)
            StepBackLayer();
        else
            SetAlpha(1.0f);
        break;
    default:
        break;
    }
}

void SleepModeLayer::OnRefresh()
{
    _descText->SetText(LocalizingManager::GetLocalizing(kDescKey));
    _stageText->SetText(LocalizingManager::GetLocalizing(kStageKey, _currentStageName));
}
