/*
 * Fills the reward tab from the player's season pass and keeps it current while the tab is
 * enabled. InitReference looks up the widgets once and records the template sizes that the later
 * bar widths are computed from, so it has to run before the other methods. Enable draws the
 * current values and then connects to three signals of the pass, each of whose handlers updates
 * only its own part of the tab. Disable lets go of those connections and hides the tab.
 */
#include "ui/screens/content/season/USeasonRewardLayer.h"

#include "data/LocalizingManager.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "player/Player.h"
#include "player/PlayerSeasonPass.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"
#include "ui/screens/content/season/SeasonRewardContents.h"

#include <algorithm>
#include <fmt/format.h>

namespace
{
constexpr std::int32_t kPremiumKey = 250;
constexpr std::int32_t kNormalKey = 251;
constexpr std::int32_t kBonusTitleKey = 252;
constexpr std::int32_t kBonusDescriptionKey = 253;
} // namespace

void USeasonRewardLayer::InitReference()
{
    // Levels count from 1 and the vector from 0, so level n ends up at index n - 1.
    // OnChangedContents depends on the rows being added in this order.
    for (int order = 1; order <= PlayerSeasonPass::MaxSeasonLevel; ++order)
    {
        auto& row = Require<SeasonRewardContents>(fmt::format("{}/{}{}", kContentPath, kRowPrefix, order));
        row.Initialize(order);
        _seasonRewardContentsArr.push_back(&row);
    }
    _normalPassText = &Require<engine::ui::Label>("MiddleContent/NormalPass_img/Text");
    _premiumPassText = &Require<engine::ui::Label>("MiddleContent/PremiumPass_img/Text");
    _progressImg = &static_cast<engine::RectTransform&>(Child(kTrackFillPath).transform());
    // The template size of the fill is what the track shows at zero experience, so it must be read
    // before the first OnChangedPassExp resizes it.
    _initSize = _progressImg->sizeDelta();
    const auto& track = static_cast<engine::RectTransform&>(*_progressImg->parent());
    // A full bar takes the track's width but keeps the fill's own height, so only the width grows.
    _sizeDelta = {track.sizeDelta().x, _initSize.y};
    _bonusTitle = &Require<engine::ui::Label>(std::string(kBonusPath) + "/Text_Title");
    _bonusDescription = &Require<engine::ui::Label>(std::string(kBonusPath) + "/Text_Describe");
    _bonusExpText = &Require<engine::ui::Label>(kBonusExpPath);
    _bonusExpProgress = &static_cast<engine::RectTransform&>(Child(kBonusFillPath).transform());
    _bonusSizeDelta = _bonusExpProgress->sizeDelta();
    _bonusCountText = &Require<engine::ui::Label>(kBonusCountPath);
    Require<engine::ui::Button>(kBonusPath)
        .onClick.Add([] { Player::SnapshotDataProperty().SeasonPass().RequestBonusReward(); });
    gameObject().SetActive(false);
}

void USeasonRewardLayer::Enable()
{
    // The handlers run only on later changes, so the current values are drawn here by hand;
    // otherwise the tab would open with what it last showed.
    Refresh();
    OnChangedPassExp();
    OnChangedBonus();
    PlayerSeasonPass& pass = Player::SnapshotDataProperty().SeasonPass();
    _season.push_back(pass.OnChangedExp.Connect([this] { OnChangedPassExp(); }));
    _season.push_back(pass.OnChangedContents.Connect([this](std::int64_t row) { OnChangedContents(row); }));
    _season.push_back(pass.OnChangedBonus.Connect([this] { OnChangedBonus(); }));
    for (SeasonRewardContents* row : _seasonRewardContentsArr)
        row->Enable();
    gameObject().SetActive(true);
}

void USeasonRewardLayer::Disable()
{
    _season.clear();
    gameObject().SetActive(false);
}

void USeasonRewardLayer::OnRefresh()
{
    _normalPassText->SetText(LocalizingManager::GetLocalizing(kNormalKey));
    _premiumPassText->SetText(LocalizingManager::GetLocalizing(kPremiumKey));
    _bonusTitle->SetText(LocalizingManager::GetLocalizing(kBonusTitleKey));
    _bonusDescription->SetText(LocalizingManager::GetLocalizing(kBonusDescriptionKey));
}

void USeasonRewardLayer::OnChangedPassExp()
{
    // The casts keep the division from being an integer one, which would give 0 until the track is
    // full. The clamp stops the fill at the track's end when experience goes beyond MaxLevelExp.
    const float share = std::clamp(static_cast<float>(Player::Data().SeasonExp()) /
                                       static_cast<float>(PlayerSeasonPass::MaxLevelExp),
                                   0.0f, 1.0f);
    // Moves linearly between the two sizes: with a start width of 40 and a track of 640, a share
    // of 0.5 gives 340.
    _progressImg->SetSizeDelta(_initSize + (_sizeDelta - _initSize) * share);
}

void USeasonRewardLayer::OnChangedContents(std::int64_t row)
{
    // The row is zero-based, so 0 refreshes level 1. A negative or too large value is ignored, and
    // the sign is tested before the cast to an unsigned index.
    if (row >= 0 && row < static_cast<std::int64_t>(_seasonRewardContentsArr.size()))
        _seasonRewardContentsArr[static_cast<std::size_t>(row)]->Enable();
}

void USeasonRewardLayer::OnChangedBonus()
{
    const PlayerSeasonPass& pass = Player::SnapshotDataProperty().SeasonPass();
    const std::int64_t per = PlayerSeasonPass::ExpPerLevel;
    const bool top = pass.SeasonLevel() >= PlayerSeasonPass::MaxSeasonLevel;
    // Below the top level the box shows 0 and an empty bar, whatever BonusExp holds.
    const std::int64_t bonus = top ? pass.BonusExp() : 0;
    _bonusExpText->SetText(fmt::format("{}/{}", bonus, per));
    _bonusCountText->SetText(
        fmt::format("{}/{}", Player::Data().SeasonBonusCount(), PlayerSeasonPass::MaxBonusCount));
    const float share = std::clamp(static_cast<float>(bonus) / static_cast<float>(per), 0.0f, 1.0f);
    // Unlike the track, this bar starts from zero width: the template width is the full one, so a
    // share of 0.25 on a width of 200 gives 50.
    _bonusExpProgress->SetSizeDelta({_bonusSizeDelta.x * share, _bonusSizeDelta.y});
}
