/*
 * Runs one level of the reward track, with a normal and a premium slot. Initialize stores the
 * level, finds the widgets and sets the pictures once; Enable asks the season pass for both slots'
 * states and can be repeated to redraw them. A tap either requests the reward or, when the slot
 * cannot be taken, opens a tooltip anchored to that slot. The tooltip object is fetched through
 * StoreSupport, so the row remembers whether it opened one itself, and Update closes it at a later
 * touch.
 */
#include "ui/screens/content/season/SeasonRewardContents.h"

#include "battle/stages/StageManager.h"
#include "core/ClientConst.h"
#include "data/CharacterData.h"
#include "data/CharacterTable.h"
#include "data/SeasonData.h"
#include "data/SeasonRewardData.h"
#include "data/SeasonRewardTable.h"
#include "data/SeasonTable.h"
#include "data/loader/DataManager.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Label.h"
#include "player/Player.h"
#include "player/PlayerSeasonPass.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/SeasonPassRewardButton.h"
#include "ui/hud/UTooltipUI.h"
#include "ui/results/ResultAssets.h"
#include "ui/screens/store/StoreSupport.h"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>

namespace
{
// Throws when the child or its component is absent, naming the row and the path, so the pointers
// taken in Initialize need no null checks later.
template <typename T>
T& Need(engine::Transform& root, const std::string& path)
{
    engine::Transform* found = root.Find(path);
    T* c = found != nullptr ? found->gameObject().GetComponent<T>() : nullptr;
    if (c == nullptr)
        throw std::runtime_error(
            fmt::format("season reward row '{}': '{}' is missing", root.gameObject().name(), path));
    return *c;
}

const Data::CharacterData* SeasonCharacter(std::int64_t index)
{
    const auto* table = DataManager::Find<CharacterTable>();
    return table != nullptr ? table->Item(index) : nullptr;
}
} // namespace

void SeasonRewardContents::Initialize(std::int64_t order)
{
    // The level is stored first because the Data calls below use it as part of their lookup key.
    _order = order;
    _normalPass = &Need<SeasonPassRewardButton>(transform(), kNormalPath);
    _premiumPass = &Need<SeasonPassRewardButton>(transform(), kPremiumPath);
    _levelText = &Need<engine::ui::Label>(transform(), "Img_Level/Text");
    _normalPass->Initialize([this] { OnClickNormalPassContents(); });
    _premiumPass->Initialize([this] { OnClickPremiumPassContents(); });
    if (const Data::SeasonRewardData* normal = Data(eSeasonPassType::Normal))
        _normalPass->SetInfo(normal->RewardType, normal->RewardValue);
    if (const Data::SeasonRewardData* premium = Data(eSeasonPassType::Premium))
    {
        // A character reward takes its picture from the character of the selected season, not from
        // the reward row's own value, and passes 0 as the amount. Gems on the premium side are
        // drawn as ManyGem with the amount unchanged; the normal side has no such exchange.
        if (premium->RewardType == eAssetType::Character)
        {
            const auto* seasons = DataManager::Find<SeasonTable>();
            // The selected season is read only once player data exists. If the data, the season
            // row or the character is missing, the slot gets an empty picture path instead of
            // failing.
            const Data::SeasonData* season = seasons != nullptr && Player::SnapshotDataProperty().HasData()
                                                 ? seasons->Item(Player::Data().SelectSeason())
                                                 : nullptr;
            const Data::CharacterData* character = season ? SeasonCharacter(season->RewardValue) : nullptr;
            _premiumPass->SetInfo(character ? ResultAssets::Sprite(character->IconPath) : std::string{}, 0);
        }
        else if (premium->RewardType == eAssetType::Gem)
            _premiumPass->SetInfo(eAssetType::ManyGem, premium->RewardValue);
        else
            _premiumPass->SetInfo(premium->RewardType, premium->RewardValue);
    }
    _levelText->SetText(std::to_string(order));
}

// A reward row is found by pass type and level together, so the two slots of one level have
// separate rows. Null when the table is not available.
const Data::SeasonRewardData* SeasonRewardContents::Data(eSeasonPassType type) const
{
    const auto* table = DataManager::Find<SeasonRewardTable>();
    return table != nullptr ? table->Item(type, _order) : nullptr;
}

void SeasonRewardContents::Enable()
{
    const PlayerSeasonPass& pass = Player::SnapshotDataProperty().SeasonPass();
    // States are asked for anew at each call, so calling Enable again after a claim or a level-up
    // is enough to bring both slots up to date.
    _normalPass->SetState(pass.GetSeasonPassRewardState(eSeasonPassType::Normal, _order));
    _premiumPass->SetState(pass.GetSeasonPassRewardState(eSeasonPassType::Premium, _order));
}

void SeasonRewardContents::OnClickNormalPassContents()
{
    // Only ImpossibleTake leads to the tooltip. Every other state goes to RequestReward, which has
    // to judge for itself whether there is something to give.
    PlayerSeasonPass& pass = Player::SnapshotDataProperty().SeasonPass();
    if (pass.GetSeasonPassRewardState(eSeasonPassType::Normal, _order) !=
        eSeasonPassRewardState::ImpossibleTake)
    {
        pass.RequestReward(eSeasonPassType::Normal, _order);
        return;
    }
    if (const Data::SeasonRewardData* row = Data(eSeasonPassType::Normal))
        AssetTooltip(row->RewardType, *_normalPass);
}

void SeasonRewardContents::OnClickPremiumPassContents()
{
    PlayerSeasonPass& pass = Player::SnapshotDataProperty().SeasonPass();
    if (pass.GetSeasonPassRewardState(eSeasonPassType::Premium, _order) !=
        eSeasonPassRewardState::ImpossibleTake)
    {
        pass.RequestReward(eSeasonPassType::Premium, _order);
        return;
    }
    const Data::SeasonRewardData* row = Data(eSeasonPassType::Premium);
    if (row == nullptr)
        return;
    // Other asset types are finished here, so the code below, including the stage manager's flag,
    // is reached only for a character reward.
    if (row->RewardType != eAssetType::Character)
    {
        AssetTooltip(row->RewardType, *_premiumPass);
        return;
    }
    // The character's name key serves as both title and description. If the character is not found
    // no tooltip opens, but the flag below is still set.
    if (const Data::CharacterData* character = SeasonCharacter(row->RewardValue))
        EnableTooltip(character->NameKey, character->NameKey, ResultAssets::Sprite(character->IconPath),
                      *_premiumPass);
    // The next finished stage change may offer the level-up package once.
    if (StageManager::HasInstance())
        StageManager::Instance()._merryPopup = true;
}

void SeasonRewardContents::AssetTooltip(eAssetType type, SeasonPassRewardButton& anchor)
{
    const auto& assets = ClientConst::AssetData();
    // Looks the type up without inserting it; a type with no entry in the asset data opens no
    // tooltip.
    const auto found = assets.find(type);
    if (found != assets.end())
        EnableTooltip(found->second.NameKey, found->second.DescribeKey, found->second.IconPath, anchor);
}

void SeasonRewardContents::EnableTooltip(std::int32_t nameKey, std::int32_t descriptionKey,
                                         const std::string& icon, SeasonPassRewardButton& anchor)
{
    UTooltipUI* tooltip = StoreSupport::Tooltip();
    if (tooltip == nullptr)
        return;
    // Set only after the tooltip was found, so Update does not try to close one that this row did
    // not open.
    _isOpenTooltip = true;
    _openedFrame = engine::Time::frameCount();
    tooltip->EnableTooltipWithTitleAndImage_AutoPos(icon, nameKey, descriptionKey, false, false,
                                                    static_cast<engine::RectTransform&>(anchor.transform()));
}

void SeasonRewardContents::Update()
{
    // The touch count has to be tested before the phases: all_of is true for an empty range, so
    // without this test the tooltip would close in the next frame with no touch at all. The frame
    // test covers the opening frame: opened in frame 500, it can close from frame 501 on.
    if (!_isOpenTooltip || engine::Input::touchCount() == 0 || engine::Time::frameCount() == _openedFrame)
        return;
    const auto& touches = engine::Input::touches();
    // Every current touch must have just begun. If one finger is still resting on the screen, a
    // second finger's tap does not close the tooltip.
    if (!std::all_of(touches.begin(), touches.end(),
                     [](const engine::Touch& t) { return t.phase == engine::TouchPhase::Began; }))
        return;
    _isOpenTooltip = false;
    if (UTooltipUI* tooltip = StoreSupport::Tooltip())
        tooltip->DisableTooltip();
}
