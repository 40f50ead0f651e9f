/*
 * Draws one research node from its table row and the player's levels. Initialize must come first,
 * because the redraw methods use the row unchecked. Redraw then works in two steps: RedrawState
 * turns the save into three flags and an icon, and RedrawTextsAndImages draws the level, lines and
 * background, relying on those flags being current.
 */
#include "ui/screens/content/research/UResearchElementUI.h"

#include "data/ResearchData.h"
#include "data/ResearchTable.h"
#include "data/loader/DataManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "player/Player.h"
#include "player/PlayerResearch.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/SwitchImage.h"
#include "ui/results/ResultAssets.h"
#include "ui/screens/content/ContentSupport.h"

#include <fmt/format.h>
#include <stdexcept>

namespace
{
// The background's pictures, first condition that holds.
enum BackgroundLook
{
    // The order settles overlaps: a finished node also meets the OpenStarted condition, so
    // Finished has to come before it.
    Finished = 0,
    OpenNew = 1,
    OpenStarted = 2,
    Locked = 3,
};
} // namespace

void UResearchElementUI::Initialize(std::int64_t index)
{
    const ResearchTable* table = DataManager::Find<ResearchTable>();
    _researchData = table ? table->Item(index) : nullptr;
    if (_researchData == nullptr)
        throw std::runtime_error(fmt::format("research node '{}': the research table has no research {}",
                                             gameObject().name(), index));
    UBaseSubUI::Initialize();
}

void UResearchElementUI::InitReference()
{
    _button = &Require<engine::ui::Button>(kButton);
    _bgImage = &Require<SwitchImage>(kButton);
    _levelText = &Require<engine::ui::Label>(kLevelText);
    _levelFillImage = &Require<engine::ui::Image>(kLevelFill);
    _researchIcon = &Require<engine::ui::Image>(kIcon);
    for (SwitchImage* line : Child(kLines).GetComponentsInChildren<SwitchImage>(true))
        _nodeLines.push_back(line);
    _bgImage->Initialize();
    // The conditions read the flags when they are evaluated, not now, so a changed flag shows
    // after the next _bgImage->Refresh().
    _bgImage->SetSwitchCondition(Finished, [this] { return IsMaxLevel; });
    _bgImage->SetSwitchCondition(OpenNew, [this]
                                 { return !IsRequiredToResearchPreviouses && !PlayerHasResearchedBefore; });
    _bgImage->SetSwitchCondition(OpenStarted, [this]
                                 { return !IsRequiredToResearchPreviouses && PlayerHasResearchedBefore; });
    _bgImage->SetSwitchCondition(Locked, [this] { return IsRequiredToResearchPreviouses; });
}

void UResearchElementUI::Enable()
{
    gameObject().SetActive(true);
}

void UResearchElementUI::Disable()
{
    gameObject().SetActive(false);
}

void UResearchElementUI::Redraw()
{
    RedrawState();
    RedrawTextsAndImages();
}

void UResearchElementUI::RedrawState()
{
    const std::int64_t index = _researchData->Index;
    const bool hasPlayer = ContentSupport::HasPlayer();
    // Without a player the node counts as locked.
    IsRequiredToResearchPreviouses =
        !hasPlayer || !Player::SnapshotDataProperty().Research().IsRequirementMet(index);
    if (IsRequiredToResearchPreviouses)
    {
        _researchIcon->SetSprite(ResultAssets::Sprite(_researchData->DisabledIconpath));
        // Both flags are cleared because an earlier redraw may have set them; a stale IsMaxLevel
        // would let the finished picture win over the locked one.
        PlayerHasResearchedBefore = false;
        IsMaxLevel = false;
        return;
    }
    // Started means that the save has an entry under this key, whatever level it holds. Without an
    // entry, the level is not asked for and IsMaxLevel is false.
    PlayerHasResearchedBefore =
        Player::Data().ResearchLevelDictionary().contains(_researchData->IndexToString);
    IsMaxLevel = PlayerHasResearchedBefore &&
                 Player::SnapshotDataProperty().Research().GetLevel(index) >= _researchData->MaxLevel;
    _researchIcon->SetSprite(ResultAssets::Sprite(_researchData->IconPath));
}

void UResearchElementUI::RedrawTextsAndImages()
{
    const std::int64_t level = ContentSupport::HasPlayer()
                                   ? Player::SnapshotDataProperty().Research().GetLevel(_researchData->Index)
                                   : 0;
    const std::int64_t maxLevel = _researchData->MaxLevel;
    _levelText->SetText(fmt::format("{}/{}", level, maxLevel));
    // Level 3 of 5 fills the gauge to 0.6; a maximum of 0 gives an empty gauge instead of a
    // division by zero.
    _levelFillImage->SetFillAmount(maxLevel > 0 ? static_cast<float>(level) / static_cast<float>(maxLevel)
                                                : 0.0f);
    for (SwitchImage* line : _nodeLines)
        line->SwitchSpriteWithoutCondition(IsMaxLevel ? 1 : 0);
    // Comes after RedrawState has set the flags, which choose the picture.
    _bgImage->Refresh();
}
