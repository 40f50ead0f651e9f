/*
 * Shows the countdown of the running research and ends it when time runs out, when gems are paid,
 * or when an ad reward takes off the rest. LateUpdate drives it: each pass reads the remaining
 * seconds from PlayerResearch, rewrites the time and updates the stored price, which the buttons
 * display and CompleteNow charges. The three endings meet in ShowCompleted, which presents the
 * result, calls the owner and hides the panel. Time and gems get there through OnCompleted, while
 * the ad path goes directly because the skip has already finished the research.
 */
#include "ui/screens/content/research/UResearchingFiedlUI.h"

#include "core/StringExtension.h"
#include "data/LocalizingManager.h"
#include "data/ResearchData.h"
#include "data/ResearchTable.h"
#include "data/loader/DataManager.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "player/Player.h"
#include "player/PlayerResearch.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/RewardedAdGate.h"
#include "ui/framework/UISound.h"
#include "ui/results/ResultOverlayLink.h"
#include "ui/results/UResultUI.h"
#include "ui/screens/content/ContentSupport.h"

#include <cmath>
#include <fmt/format.h>
#include <optional>

namespace
{
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kRed{1, 0, 0, 1};

// Fetched anew on each call, so no reference to the player's research is kept between frames or
// across an ad.
PlayerResearch& Research()
{
    return Player::SnapshotDataProperty().Research();
}
} // namespace

void UResearchingFiedlUI::InitReference()
{
    _titleText = &Require<engine::ui::Label>(kTitle);
    _remainedTimeText = &Require<engine::ui::Label>(kTime);
    _remainedSkipText = &Require<engine::ui::Label>(kSkipCount);
    _completeCostText = &Require<engine::ui::Label>(kCompleteCost);
    _skipTitleText = &Require<engine::ui::Label>(kSkipTitle);
    _completeTitleText = &Require<engine::ui::Label>(kCompleteTitle);
    _skipButton = &Require<engine::ui::Button>(kSkip);
    _skipButton->onClick.Add(
        engine::Delegate<void()>::Bind<&UResearchingFiedlUI::ReduceThirtyMinutes_ResearchTime>(*this));
    Require<engine::ui::Button>(kComplete).onClick.Add(
        engine::Delegate<void()>::Bind<&UResearchingFiedlUI::CompleteNow>(*this));
}

// Drawn before activation, so the name and buttons are already set when the panel appears. The
// time text is left to the next LateUpdate.
void UResearchingFiedlUI::Enable()
{
    Redraw();
    gameObject().SetActive(true);
}

void UResearchingFiedlUI::Disable()
{
    gameObject().SetActive(false);
}

void UResearchingFiedlUI::Redraw()
{
    RedrawTitleText();
    RedrawButtons();
}

void UResearchingFiedlUI::OnRefresh()
{
    Redraw();
}

// The name stays blank if there is no player, no table or no row for the running index; the title
// around it is still set.
void UResearchingFiedlUI::RedrawTitleText()
{
    std::string name;
    if (ContentSupport::HasPlayer())
        if (const ResearchTable* table = DataManager::Find<ResearchTable>())
            if (const Data::ResearchData* row = table->Item(Player::Data().ResearchingIndex()))
                name = LocalizingManager::GetLocalizing(row->NameKey);
    _titleText->SetText(ContentSupport::ReplaceFirstParameter(LocalizingManager::GetLocalizing(kTitleKey),
                                                              StringExtension::ToYellow(name)));
}

// Draws the price last stored by OnUpdateRemainedTime, which calls this again whenever that price
// changes. A price the gems don't cover turns red, but the button stays visible.
void UResearchingFiedlUI::RedrawButtons()
{
    const bool hasPlayer = ContentSupport::HasPlayer();
    const std::int64_t gems = hasPlayer ? Player::Data().Gem() : 0;
    _completeCostText->SetText(std::to_string(requiredPointToComplete));
    _completeCostText->SetColor(gems >= requiredPointToComplete ? kWhite : kRed);
    _completeTitleText->SetText(LocalizingManager::GetLocalizing(kCompleteKey));
    const std::int64_t skips = hasPlayer ? Player::Data().ResearchDailySkipChance() : 0;
    // The skip button is hidden once the day's skips are used up, and also without a player, as
    // the count is then 0.
    _skipButton->gameObject().SetActive(skips >= 1);
    _remainedSkipText->SetText(fmt::format("({}/{})", skips, PlayerResearch::DailySkipChances));
    _skipTitleText->SetText(LocalizingManager::GetLocalizing(kSkipKey));
}

void UResearchingFiedlUI::LateUpdate()
{
    OnUpdateRemainedTime();
}

// Does nothing unless a research is running, so an idle panel neither changes its text nor
// completes anything.
void UResearchingFiedlUI::OnUpdateRemainedTime()
{
    if (!ContentSupport::HasPlayer() || !Research().IsResearching())
        return;
    const double left = Research().GetRemainedSeconds();
    // Whole seconds toward zero, as a time span's parts read.
    const auto whole = static_cast<std::int64_t>(left);
    // 3725.8 seconds become 3725, then 1 hour, 62 % 60 = 2 minutes and 5 seconds, shown as
    // "01:02:05".
    const auto hours = static_cast<std::int32_t>(whole / 3600);
    const auto minutes = static_cast<std::int32_t>((whole / 60) % 60);
    const auto seconds = static_cast<std::int32_t>(whole % 60);
    // Hours and minutes are formatted only when they change, while seconds are formatted on each
    // pass. The fields start at -1, which no running countdown yields, so the first pass fills
    // both strings even at 0 hours.
    if (hours != remainedHours)
    {
        remainedHours = hours;
        remainedHoursString = fmt::format("{:02}", hours);
    }
    if (minutes != remainedMinutes)
    {
        remainedMinutes = minutes;
        remainedMinutesString = fmt::format("{:02}", minutes);
    }
    remainedTimeSeconds = left;
    if (const std::int64_t price = PlayerResearch::GetCompletePrice(left); price != requiredPointToComplete)
    {
        // Stored before the redraw, because RedrawButtons reads the field for both the number and
        // its colour.
        requiredPointToComplete = price;
        RedrawButtons();
    }
    _remainedTimeText->SetText(
        fmt::format("{}:{}:{:02}", remainedHoursString, remainedMinutesString, seconds));
    // Tests the exact seconds, not the truncated ones: with 0.4 left the text already reads
    // "00:00:00", but the research completes only on a later pass. It comes last because
    // completing hides the panel.
    if (remainedTimeSeconds <= 0.0)
        OnCompleted();
}

// Charges the stored price, the same number the button shows, so the player pays what was
// displayed. Too few gems end it without a message.
void UResearchingFiedlUI::CompleteNow()
{
    if (!ContentSupport::HasPlayer() || Player::Data().Gem() < requiredPointToComplete)
        return;
    SnapshotData& data = Player::Data();
    data.SetGem(data.Gem() - requiredPointToComplete);
    OnCompleted();
}

void UResearchingFiedlUI::ReduceThirtyMinutes_ResearchTime()
{
    if (!ContentSupport::HasPlayer() || Player::Data().ResearchDailySkipChance() < 1)
        return;
    // The reward acts only on the research it was asked for: one finished meanwhile spends nothing.
    const std::int64_t asked = Player::Data().ResearchingIndex();
    // The panel may be gone by the time the reward arrives, so the callback holds a Ref and tests
    // it before use instead of capturing a bare pointer.
    const engine::Ref<UResearchingFiedlUI> self = this;
    RewardedAdGate::Grant(kAdPlacement,
                          [self, asked]
                          {
                              // A false result means no time was skipped for the asked research,
                              // so nothing is redrawn or shown.
                              if (!self || !ContentSupport::HasPlayer() ||
                                  !Research().SkipResearchTime(asked))
                                  return;
                              // Still running means the skip only shortened the time, and a redraw
                              // shows one skip fewer. Otherwise the skip finished it, and
                              // ShowCompleted gets the index captured earlier; going through
                              // OnCompleted would try to complete it a second time.
                              if (Research().IsResearching())
                                  self->Redraw();
                              else
                                  self->ShowCompleted(asked);
                          });
}

// CompleteResearch returns the finished index, or nothing if there was none to finish; in that
// case no result is shown and the panel stays as it is.
void UResearchingFiedlUI::OnCompleted()
{
    remainedTimeSeconds = 0.0;
    if (const std::optional<std::int64_t> finished = Research().CompleteResearch())
        ShowCompleted(*finished);
}

// Expects the research to be completed already, so that GetLevel gives the newly reached level for
// the result. The overlay and the callback are both optional. Disable comes last because the
// owner's redraw would reopen a hidden panel if it still found a research running.
void UResearchingFiedlUI::ShowCompleted(std::int64_t researchIndex)
{
    remainedTimeSeconds = 0.0;
    UISound::Play(kCompletedSound);
    if (UResultUI* overlay = ResultOverlayLink::Overlay())
        overlay->ViewResearchResult(researchIndex, Research().GetLevel(researchIndex));
    if (OnCompletedCallback)
        OnCompletedCallback();
    Disable();
}
