/*
 * Shows the quest rows and lets sparks fly from a claimed quest to the experience icon. Enable
 * draws the rows and subscribes to quest changes; a change redraws its row and, if the quest is
 * now completed, starts one coroutine per spark. Spark images are reused: an image is either in
 * the dictionary of flying sparks or in the queue of idle ones. A finished coroutine moves its
 * image back to the queue, and Disable does the same for sparks cut off in flight.
 */
#include "ui/screens/content/season/USeasonQuestLayer.h"

#include "core/TimeManager.h"
#include "data/LocalizingManager.h"
#include "data/SeasonQuestData.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Label.h"
#include "player/Player.h"
#include "player/PlayerSeasonPass.h"
#include "player/SnapshotDataProperty.h"
#include "ui/screens/content/season/SeasonQuestContents.h"

#include <cmath>
#include <fmt/format.h>
#include <numbers>

namespace
{
constexpr std::int32_t kWeeklyTitleKey = 254;
constexpr std::int32_t kDailyTitleKey = 255;
constexpr std::int32_t kDailyResetKey = 325;
constexpr std::int32_t kWeeklyResetKey = 327;
// The sparks' burst and flight are measured in units of this many layout units.
constexpr float kUnit = 100.0f;
// Reach of the burst in units: 1.5 to 4 units are 150 to 400 layout units.
constexpr float kBurstMin = 1.5f;
constexpr float kBurstMax = 4.0f;
} // namespace

void USeasonQuestLayer::InitReference()
{
    // One object with two uses: new sparks are cloned from it, and its position is where they fly
    // to.
    _expImgResource = &Child(kExpImagePath);
    dailyText = &Require<engine::ui::Label>("Text_Daily");
    weeklyText = &Require<engine::ui::Label>("Text_Weekly");
    dailyPeriodText = &Require<engine::ui::Label>("Text_DailyPeriod");
    weeklyPeriodText = &Require<engine::ui::Label>("Text_WeeklyPeriod");
    // Rows are added in slot order, so a row's index in the array is its slot number. Running this
    // twice would add each row again.
    for (int i = 0; i < PlayerSeasonPass::QuestSlotCount; ++i)
    {
        auto& row = Require<SeasonQuestContents>(fmt::format("{}/Quest{}", kRowsPath, i));
        row.Initialize(i);
        _questElementArr.push_back(&row);
    }
    gameObject().SetActive(false);
}

void USeasonQuestLayer::Enable()
{
    Refresh();
    for (SeasonQuestContents* row : _questElementArr)
        row->Enable();
    _questState = Player::SnapshotDataProperty().SeasonPass().OnChangedQuestState.Connect(
        [this](std::int64_t slot) { OnChangedQuestContents(slot); });
    gameObject().SetActive(true);
}

void USeasonQuestLayer::Disable()
{
    // The coroutines are stopped first. They then do not reach their own clean-up, so the loop
    // below has to hide their images and return them to the queue; one still running would return
    // its image a second time.
    StopAllCoroutines();
    for (auto& [id, image] : _spawnedDictionary)
    {
        image->SetActive(false);
        _cachedAssetQueue.push_back(image);
    }
    _spawnedDictionary.clear();
    _questState.Disconnect();
    gameObject().SetActive(false);
}

void USeasonQuestLayer::OnRefresh()
{
    for (SeasonQuestContents* row : _questElementArr)
        row->Refresh();
    dailyText->SetText(LocalizingManager::GetLocalizing(kDailyTitleKey));
    weeklyText->SetText(LocalizingManager::GetLocalizing(kWeeklyTitleKey));
    // The cast drops the fraction of the remaining time.
    dailyPeriodText->SetText(LocalizingManager::GetLocalizing(
        kDailyResetKey, static_cast<std::int64_t>(TimeManager::GetHourOfTommorow())));
    weeklyPeriodText->SetText(LocalizingManager::GetLocalizing(
        kWeeklyResetKey, static_cast<std::int64_t>(TimeManager::GetDayOfWeekend())));
}

void USeasonQuestLayer::OnChangedQuestContents(std::int64_t slot)
{
    // The slot comes with the event and is used as an index, so values outside the rows are
    // dropped.
    if (slot < 0 || slot >= static_cast<std::int64_t>(_questElementArr.size()))
        return;
    SeasonQuestContents& row = *_questElementArr[static_cast<std::size_t>(slot)];
    row.OnChangedState();
    // Other state changes, such as a quest becoming claimable, only redraw the row.
    if (Player::SnapshotDataProperty().SeasonPass().GetSeasonPassQuestState(slot) !=
        eSeasonQuestState::Completed)
        return;
    // If the quest row is missing, the daily number of sparks is used.
    const Data::SeasonQuestData* quest = row.Data();
    const int sparks =
        quest != nullptr && quest->Type == eSeasonQuestType::Weekly ? kWeeklySparks : kDailySparks;
    for (int i = 0; i < sparks; ++i)
        StartCoroutine(IESpawningExp(static_cast<int>(slot)), "USeasonQuestLayer::IESpawningExp");
}

engine::Routine USeasonQuestLayer::IESpawningExp(int slot)
{
    engine::Transform& layer = transform();
    // Sparks are children of the layer and are moved by local position, so the row's world
    // position is converted into the layer's space.
    const engine::Vector3 start =
        layer.InverseTransformPoint(_questElementArr[static_cast<std::size_t>(slot)]->transform().position());
    // A random length and direction spread the sparks of one claim. With r = 2 and an angle of 90
    // degrees the offset is about (0, 200) and the burst lasts 0.5 seconds.
    const float r = _random.Range(kBurstMin, kBurstMax);
    const float a = _random.Range(0.0f, 360.0f) * std::numbers::pi_v<float> / 180.0f;
    const engine::Vector3 offset{std::cos(a) * r * kUnit, std::sin(a) * r * kUnit, 0.0f};
    // The UI lies in one plane: the burst is the planar rule, its length in burst units.
    const float burstTime = 0.25f * r;
    const std::uint32_t id = _currentSpawnID++;
    engine::GameObject* image = nullptr;
    // Takes the image that has been idle longest; a new one is cloned only if none is idle, so the
    // pool grows no larger than the most sparks flown at once.
    if (!_cachedAssetQueue.empty())
    {
        image = _cachedAssetQueue.front();
        _cachedAssetQueue.pop_front();
    }
    else
    {
        image = &engine::Template::Instantiate(*_expImgResource, &layer);
        image->SetName("Spark");
        ++_made;
    }
    engine::Transform& t = image->transform();
    // Moved before it is shown, as a reused image still stands where its last flight ended.
    t.SetLocalPosition(start);
    image->SetActive(true);
    // Recorded before the first wait, so Disable can find the image whenever the flight is cut
    // off.
    _spawnedDictionary.emplace(id, image);
    const engine::Vector3 burst = start + offset;
    float elapsed = 0.0f;
    // Each frame covers a tenth of the remaining way: from 100 units away to 90, then 81. The
    // spark slows down as it nears the burst point and does not quite reach it.
    while (elapsed <= burstTime)
    {
        co_await engine::WaitForNextFrame{};
        elapsed += engine::Time::deltaTime();
        const engine::Vector3 at = t.localPosition();
        t.SetLocalPosition(at + (burst - at) * 0.1f);
    }
    elapsed = 0.0f;
    float speed = 0.0f;
    // The flight starts from where the burst really ended, which avoids a jump.
    const engine::Vector3 from = t.localPosition();
    const engine::Vector3 to0 = _expImgResource->transform().localPosition();
    // The distance in units is the limit for elapsed, which in this second part is not seconds: it
    // grows by a speed that itself rises every frame. At 300 layout units the limit is 3; the
    // spark arrives when elapsed reaches 1 and rests on the icon until the limit is passed.
    const float distance = (to0 - from).magnitude() / kUnit;
    while (elapsed <= distance)
    {
        co_await engine::WaitForNextFrame{};
        speed += engine::Time::deltaTime() * 0.5f;
        elapsed += speed;
        // The target is read again each frame, so the spark still arrives if the icon moves.
        const engine::Vector3 to = _expImgResource->transform().localPosition();
        t.SetLocalPosition(from + (to - from) * std::clamp(elapsed, 0.0f, 1.0f));
    }
    image->SetActive(false);
    // Leaves the dictionary before joining the queue, so a later Disable does not queue the same
    // image twice.
    _spawnedDictionary.erase(id);
    _cachedAssetQueue.push_back(image);
}
