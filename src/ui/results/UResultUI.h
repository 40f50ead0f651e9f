#pragma once

#include "core/Enums.h"
#include "core/UpgradeResultStruct.h"
#include "player/IdleRewardStruct.h"
#include "player/ItemRewardStruct.h"
#include "player/PlunderLevelUpResultStruct.h"
#include "player/SummonResultStruct.h"
#include "ui/framework/UBaseSubUI.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine
{
class Transform;
}
namespace engine::ui
{
class Image;
}
class UResultPanel;
class UResultPlaceholder;
class UResultUI_Summon;
class UResultUI_Defeat;
class UResultUI_Victory;
class UResultUI_DungeonClear;
class UResultUI_SBD;

// The full-screen overlay that shows the outcome of an action, one panel at a time. Entry points
// switch to their panel, hand it the result and show the overlay. Hiding the overlay from any
// path closes the current panel through its own close, so its effects run once and no busy flag
// outlives the panel on screen.
class UResultUI : public UBaseSubUI
{
public:
    enum class eSubUI
    {
        SummonBox = 0,
        UpgradeAll,
        SBD,
        Defeat,
        Victory,
        Trait,
        Relic,
        IdleReward,
        Research,
        Plunder,
        Character,
        Roulette,
        CharacterLevel,
        RewardBox,
        SeasonPass,
        DungeonClear,
        Common,
        End,
    };
    static constexpr int kPanelCount = static_cast<int>(eSubUI::End);
    // The child object that carries a panel.
    static const char* ChildName(eSubUI value);
    // Where a panel's layout lives when the overlay's template does not hold the child.
    static std::string PanelTemplate(eSubUI value);

    // ---- entry points ----
    void ViewSummonResult(std::function<void()> redrawAction, eSummonType type,
                          const std::vector<SummonResultStruct>& rewardArr, bool useSummonButton);
    void ViewUpgradeResult(eSummonType type, const std::vector<UpgradeResultStruct>& rewardArr);
    // The won wheel slot: its reward kind and amount.
    void ViewRouletteResult(eAssetType asset, double amount);
    void ViewCharacterLevelResult(const std::string& name, const std::string& icon,
                                  const std::string& description, bool isPassive);
    void ViewPlunderRewardResult(const std::vector<eAssetType>& incomeTypes,
                                 const std::vector<double>& incomes, std::int64_t exp);
    void ViewPlunderRewardResult(eAssetType asset, double amount, std::int64_t exp);
    void ViewPlunderLevelUpResult(PlunderLevelUpResultStruct resultStructure);
    void ViewPlunderQuestResult(eAssetType asset, std::int64_t rewardAmount);
    void ViewDefeat(std::function<void()> successAction);
    void ViewVictory();
    void ViewDungeonClear(eAssetType rewardType, double rewardValue);
    void ViewSBDResult(const std::vector<ItemRewardStruct>& rewardArr, double rewardPoint,
                       double totalDamage);
    void ViewTraitResult(std::function<void()> changeAction);
    void ViewRelicResult(std::int64_t relicIndex, std::function<void()> changeAction);
    void ViewIdleRewardResult(IdleRewardStruct idleReward, std::function<void()> redrawAction);
    void ViewResearchResult(std::int64_t researchIndex, std::int64_t level);
    void ViewCharacterResult(std::int64_t characterIndex);
    void ViewPassResult(eAssetType type, std::int64_t count);
    void ViewAttendanceResult(eAssetType type, std::int64_t count);
    void ViewRewardCustonKeyResult(eAssetType asset, std::int64_t count, std::int32_t localizingIndex);
    void ViewRewardBoxResult(eAssetType asset, const std::vector<ItemRewardStruct>& rewardCollection);
    void ViewRewardCommonResult(eDailyBuff type, double count);

    // Busy while the plunder panel is open; while the reward-box panel is open.
    bool IsPlunderLayerEnabled() const;
    bool IsRewardBoxLayerEnabled() const;

    // Closes the current panel (when it is open) unless `value` is already current.
    void SetSubMenu(eSubUI value);
    eSubUI CurrentMenu() const { return _currentMenu; }
    UResultPanel* Panel(eSubUI value) const { return _subUIDic[static_cast<std::size_t>(value)]; }
    template <typename T>
    T* PanelAs(eSubUI value) const
    {
        return dynamic_cast<T*>(Panel(value));
    }
    engine::ui::Image* BG() const { return _bg; }

    void InitReference() override;
    void Enable() override;
    // Every hide: closes the open panel through its own close, then hides the overlay.
    void Disable() override;
    void DisableWithoutAnimation() override { Disable(); }
    void ForceDisable() override { Disable(); }
    // The overlay's object alone (what a panel's own close calls).
    void HideOverlay();
    // A popup drawn above the overlay opened the result: until it is hidden, the overlay draws
    // just above the screen that holds `inside` (and under everything above that screen).
    void ShowOver(const engine::Transform& inside);

private:
    bool IsMainShowingSubScreen() const;
    UResultPlaceholder* Placeholder(eSubUI value) const;
    // Placeholder panels until their own panels come: switch, show a line, show.
    void ViewPlaceholder(eSubUI value, const std::string& detail);
    // Switch, hand the panel its result, show (or show first, for panels that show themselves).
    template <typename Panel, typename Open>
    void View(eSubUI value, Open&& open, bool showFirst = false);

    std::array<UResultPanel*, kPanelCount> _subUIDic{};
    eSubUI _currentMenu = eSubUI::SummonBox;
    engine::ui::Image* _bg = nullptr;
    // The overlay's own place among the screens while ShowOver has moved it; -1 when at home.
    int _homeIndex = -1;
};
