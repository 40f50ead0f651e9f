/*
 * Plays the victory banner from opening to close without input. Enable blanks the graphics, notes
 * the last boss index and starts IEOpen, which waits out the delay and hands over to
 * IEStartAnimation; that one starts the fade beside itself, shows the texts for their time and
 * calls Disable. In the normal mode without acceleration this takes 1.4 + 2.0 = 3.4 seconds, or
 * 6.4 with the chapter box. InitReference must run before the first opening, as it records the
 * layout colours that the fade restores.
 */
#include "ui/results/UResultUI_Victory.h"

#include "battle/stages/StageManager.h"
#include "data/LocalizingManager.h"
#include "data/StageData.h"
#include "data/StageTable.h"
#include "data/loader/DataManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "player/Player.h"
#include "player/SnapshotData.h"
#include "ui/framework/UISound.h"
#include "ui/results/UResultUI.h"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>

namespace
{
constexpr std::int32_t kVictorySound = 10007;
constexpr std::int32_t kTitleKey = 9665;
constexpr float kFadeIn = 0.3f;
constexpr double kBannerTime = 2.0;
constexpr double kChapterBoxTime = 3.0;
constexpr double kOtherModeTime = 1.0;

// Without a stage manager the mode counts as normal.
eContentsType RunningMode()
{
    return StageManager::HasInstance() ? StageManager::Instance().ContentsType() : eContentsType::Normal;
}
} // namespace

void UResultUI_Victory::InitReference()
{
    // Checked before the loop, which indexes the paths by the size of TextUI.
    if (_textUIPaths.size() != TextUI.size())
        throw std::runtime_error("screen 'VictoryResult' needs two banner texts");
    for (std::size_t i = 0; i < TextUI.size(); ++i)
        TextUI[i] = &Child(_textUIPaths[i]);
    StageClear = &Child("StageClear");
    _titleText = &Require<engine::ui::Label>("StageClear/ImageRect/titleText");
    _itemNameText = &Require<engine::ui::Label>("StageClear/ImageRect/itemNameText");
    _valueText = &Require<engine::ui::Label>("StageClear/ImageRect/valueText");
    _banner = {&Require<engine::ui::Image>(""), &Require<engine::ui::Image>("BubbleBG"),
               &Require<engine::ui::Image>("LetterBG"), &Require<engine::ui::Image>("CrownImg")};
    // Read before Enable blanks the graphics; taken later, the colours would be transparent and
    // the fade would have nothing to bring back.
    for (std::size_t i = 0; i < _banner.size(); ++i)
        _bannerColors[i] = _banner[i]->color();
}

float UResultUI_Victory::OpeningDelay(eContentsType mode, bool accelMode)
{
    if (mode == eContentsType::Normal)
        return accelMode ? 0.7f : 1.4f;
    return accelMode ? 0.4f : 0.1f;
}

void UResultUI_Victory::Enable()
{
    for (engine::ui::Graphic* g : _banner)
        g->SetColor({0, 0, 0, 0});
    if (BG)
        BG->SetColor(_parent_TargetColor);
    for (engine::GameObject* text : TextUI)
        text->SetActive(false);
    const SnapshotData& data = Player::Data();
    // Copied at the opening, so the chapter test after the waits compares with the value from
    // before them.
    _lastBossIndex = data.LastBossStageIndex();
    gameObject().SetActive(true);
    UISound::Play(kVictorySound);
    _running = true;
    // The delayed start runs on the panel, so the overlay is up before it is counted.
    if (UResultUI* overlay = Overlay())
        overlay->Enable();
    StartCoroutine(IEOpen(OpeningDelay(RunningMode(), data.AccelMode())), "victory banner");
}

engine::Routine UResultUI_Victory::IEOpen(float delay)
{
    co_await engine::WaitForSeconds{delay};
    co_await IEStartAnimation();
}

engine::Routine UResultUI_Victory::IEStartAnimation()
{
    // Runs alongside: the 0.3 second fade lies within the banner time and does not lengthen it.
    StartCoroutine(IEFadeIn(), "victory banner fade");
    _titleText->SetText(LocalizingManager::GetLocalizing(kTitleKey));
    if (RunningMode() == eContentsType::Normal)
    {
        const std::int64_t stage = Player::Data().CurrentStageIndex();
        // True for the first stage of each ten: 21 % 10 is 1 and picks entry 1, while 20 gives 0
        // and picks entry 0.
        const bool chapterStart = stage % 10 == 1;
        ShowText(chapterStart ? 1 : 0);
        StageClear->SetActive(false);
        co_await engine::WaitForSeconds{kBannerTime};
        // The chapter box needs the row before the current stage and the chapter's boss row.
        const auto* table = DataManager::Find<StageTable>();
        // Each lookup depends on the one before: a missing table or row leaves boss null and skips
        // the box. So does a last boss index that had already reached the previous row's
        // SuccessIndex at the opening, which keeps the box to the first clear.
        const Data::StageData* previous = table ? table->Item(stage - 1) : nullptr;
        const Data::StageData* boss = previous && _lastBossIndex < previous->SuccessIndex
                                          ? table->Item(previous->SuccessIndex)
                                          : nullptr;
        if (chapterStart && boss)
        {
            _valueText->SetText(std::to_string(boss->ChapterClearReward));
            StageClear->SetActive(true);
            co_await engine::WaitForSeconds{kChapterBoxTime};
            StageClear->SetActive(false);
        }
    }
    else
    {
        ShowText(0);
        StageClear->SetActive(false);
        co_await engine::WaitForSeconds{kOtherModeTime};
    }
    _running = false;
    // Comes last, because Disable stops the panel's coroutines, this one among them.
    Disable();
}

engine::Routine UResultUI_Victory::IEFadeIn()
{
    float elapsed = 0.0f;
    while (elapsed < kFadeIn)
    {
        elapsed += engine::Time::deltaTime();
        // The clamp makes a long frame end at exactly the layout colour. Halfway, 0.15 / 0.3 gives
        // 0.5, so a layout alpha of 0.8 is drawn as 0.4.
        const float t = std::clamp(elapsed / kFadeIn, 0.0f, 1.0f);
        for (std::size_t i = 0; i < _banner.size(); ++i)
        {
            engine::Color c = _bannerColors[i];
            c.a *= t;
            _banner[i]->SetColor(c);
        }
        co_await engine::WaitForNextFrame{};
    }
}

// The entry must be 0 or 1: it indexes TextUI directly, and 1 - entry names the text to hide.
void UResultUI_Victory::ShowText(int entry)
{
    TextUI[static_cast<std::size_t>(entry)]->SetActive(true);
    TextUI[static_cast<std::size_t>(1 - entry)]->SetActive(false);
}

bool UResultUI_Victory::IsStageClearShown() const
{
    return StageClear && StageClear->activeInHierarchy();
}

void UResultUI_Victory::Disable()
{
    if (BG)
        BG->SetColor(_parent_originColor);
    _banner[1]->transform().SetLocalRotation(engine::Quaternion::identity());
    StopAllCoroutines();
    // Cleared here too, since a close from outside stops the routine before it reaches its own
    // reset.
    _running = false;
    HideOverlay();
    gameObject().SetActive(false);
}
