/*
 * Draws one level of the reward list. Initialize fixes what does not change, the number and the
 * reward, while Redraw compares the tile's level with the player's and passes the outcome to Show,
 * which sets the check mark, pictures and line colour together. Redraw can be repeated at any
 * later time, once Initialize has bound the tile.
 */
#include "ui/screens/content/plunder/UPlunderLevelRewardElementUI.h"

#include "data/PlunderData.h"
#include "data/PlunderLevelData.h"
#include "data/PlunderTable.h"
#include "data/loader/DataManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "player/Player.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/SwitchImage.h"
#include "ui/results/ResultAssets.h"
#include "ui/results/UResultUI_Plunder.h"

#include <fmt/format.h>

void UPlunderLevelRewardElementUI::InitReference()
{
    _fieldBG = &Require<SwitchImage>(kFieldBG);
    _levelImage = &Require<SwitchImage>(kLevelImage);
    _levelText = Child(kLevelImage).GetComponentInChildren<engine::ui::Label>(true);
    _rewardImage = &Require<engine::ui::Image>(kRewardImage);
    _amountText = Child(kRewardImage).GetComponentInChildren<engine::ui::Label>(true);
    _checkIcon = &Child(kCheckIcon);
    _line = &Require<engine::ui::Image>(kLine);
    if (!_levelText || !_amountText)
        throw std::runtime_error(
            fmt::format("screen '{}': the level or the reward has no text", gameObject().name()));
}

// The base class is initialized first because the labels and images used below are null until
// InitReference has run. Level 1 gets its state here, since Redraw passes over it.
void UPlunderLevelRewardElementUI::Initialize(const Data::PlunderLevelData& row)
{
    UBaseSubUI::Initialize();
    // Levels as they are, whatever the cached number texts hold.
    _levelText->SetText(fmt::format("{}", row.Index));
    _levelDataIndex = row.Index;
    if (_levelDataIndex == 1)
        Show(eState::Reached);
    Redraw();
    SetLevelUpRewardSprite(row.RewardType, row.RewardValue);
}

void UPlunderLevelRewardElementUI::Enable()
{
    gameObject().SetActive(true);
}

void UPlunderLevelRewardElementUI::Disable()
{
    gameObject().SetActive(false);
}

// The value of the state is also the index of the background sprite, so renumbering eState would
// change the pictures. The level image has a picture of its own for the next level and shares one
// between reached and later.
void UPlunderLevelRewardElementUI::Show(eState state)
{
    _state = state;
    _checkIcon->SetActive(state == eState::Reached);
    _fieldBG->SwitchSpriteWithoutCondition(static_cast<int>(state));
    _levelImage->SwitchSpriteWithoutCondition(state == eState::Next ? 1 : 0);
    _line->SetColor(state == eState::Reached ? CompletedColor
                                             : (state == eState::Next ? ProgressingColor : ExpectedColor));
}

// At plunder level 7, tiles 1 to 7 are reached, 8 is next and 9 onwards are later. Without player
// data the tile keeps the state it had, which is Later for a new one.
void UPlunderLevelRewardElementUI::Redraw()
{
    // The first level is where every player starts.
    const SnapshotDataProperty& owner = Player::SnapshotDataProperty();
    if (_levelDataIndex == 1 || !owner.HasData())
        return;
    const std::int64_t level = owner.Data().PlunderPlayerLevel();
    if (_levelDataIndex <= level)
        Show(eState::Reached);
    else if (_levelDataIndex == level + 1)
        Show(eState::Next);
    else
        Show(eState::Later);
}

// For a building reward the amount is not a quantity but the building's place in the plunder
// table: 3 means item 3. A building that is not found gives the image an empty path.
void UPlunderLevelRewardElementUI::SetLevelUpRewardSprite(ePlunderRewardType type, std::int64_t amount)
{
    if (type == ePlunderRewardType::Plunder)
    {
        const PlunderTable* table = DataManager::Find<PlunderTable>();
        const Data::PlunderData* building = table ? table->Item(amount) : nullptr;
        _rewardImage->SetSprite(building ? ResultAssets::Sprite(building->IconPath) : std::string());
        _amountText->gameObject().SetActive(false);
        return;
    }
    _rewardImage->SetSprite(ResultAssets::AssetIcon(UResultUI_Plunder::GetRewardAssetType(type)));
    // Switched on explicitly, so a tile that showed a building before gets its amount back.
    _amountText->gameObject().SetActive(true);
    _amountText->SetText(ResultAssets::Times(amount));
}
