/*
 * Shows the result of an upgrade as a grid of tiles, each with icon, grade and level text. Enable
 * with a list stores the type, opens the panel and fills the grid, calling LevelText for each
 * tile. LevelText reads the player's stored levels, so the upgrade must already be applied to the
 * player data when the panel opens.
 */
#include "ui/results/UResultUI_Upgrade.h"

#include "core/ClientConst.h"
#include "data/LocalizingManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "player/Player.h"
#include "player/SnapshotData.h"
#include "ui/framework/GradeSprite.h"
#include "ui/results/ResultAssets.h"

#include <fmt/format.h>

namespace
{
constexpr std::int32_t kTitleKey = 2050;
constexpr std::int32_t kExitKey = 110;
constexpr const char* kTile = "UI/ResultUI/GradeSprite";
} // namespace

void UResultUI_Upgrade::InitReference()
{
    _resultTitle = &Require<engine::ui::Label>("Text_Title");
    Require<engine::ui::Button>("Btn_Exit")
        .onClick.Add(engine::Delegate<void()>::Bind<&UResultUI_Upgrade::Disable>(*this));
    _succesText = Child("Btn_Exit").GetComponentInChildren<engine::ui::Label>(true);
    _grid.Bind(transform(), kTile, false);
}

// Builds the level line of a tile. A grade change shows just the gain, such as +3. Otherwise the
// stored level is taken as the new one and the old is worked back from it: stored 12 with a delta
// of 3 gives 9▶12.
std::string UResultUI_Upgrade::LevelText(const UpgradeResultStruct& result) const
{
    if (result.IsChangeGrade)
        return fmt::format("<color=green>+{}</color>", result.DeltaLevel);
    std::int64_t level = 0;
    // Asked before the conversion, so an index without a string form skips the lookup and the
    // level stays 0.
    if (ClientConst::HasLongToString(result.Index))
    {
        const SnapshotData& data = Player::Data();
        const std::string& key = ClientConst::LongToString(result.Index);
        // A type other than these three has no level dictionary; the null skips the search.
        const auto* levels = _type == eSummonType::Skill     ? &data.SkillLevelDictionary()
                             : _type == eSummonType::Partner ? &data.PartnerLevelDictionary()
                             : _type == eSummonType::Equip   ? &data.EquipmentLevelDictionary()
                                                             : nullptr;
        if (levels)
            if (const auto found = levels->find(key); found != levels->end())
                level = found->second;
    }
    return fmt::format("{}▶<color=green>{}</color>", level - result.DeltaLevel, level);
}

void UResultUI_Upgrade::Enable(eSummonType type, const std::vector<UpgradeResultStruct>& resultIndexArray)
{
    // Set before the fill, because LevelText picks its dictionary by this type.
    _type = type;
    Enable();
    _grid.Fill(resultIndexArray.size(), false,
               [&](GradeSprite& tile, std::size_t i)
               {
                   const UpgradeResultStruct& result = resultIndexArray[i];
                   const GradeTileGrid::Look look = GradeTileGrid::Lookup(result.Type, result.Index);
                   tile.transform().SetLocalScale({1, 1, 1});
                   tile.Enable(look.icon);
                   tile.SetGrade(look.grade);
                   tile.SetText(LevelText(result));
               });
}

void UResultUI_Upgrade::Enable()
{
    Refresh();
    gameObject().SetActive(true);
}

void UResultUI_Upgrade::Disable()
{
    HideOverlay();
    gameObject().SetActive(false);
}

void UResultUI_Upgrade::OnRefresh()
{
    // The title was required in InitReference and is used unchecked; the exit button's text comes
    // from a search that may find nothing, hence the test below.
    ResultAssets::SetFitted(*_resultTitle, LocalizingManager::GetLocalizing(kTitleKey));
    if (_succesText)
        _succesText->SetText(LocalizingManager::GetLocalizing(kExitKey));
}
