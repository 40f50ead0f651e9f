/*
 * Declares a result panel that is reused for three kinds of plunder result, with one opening
 * method for each kind and a shared header. Callers pass the result in and can poll IsAvailable to
 * learn when the panel has been closed again. The widget pointers are null until InitReference has
 * run, and the openings rely on them.
 */
#pragma once

#include "core/Enums.h"
#include "player/PlunderLevelUpResultStruct.h"
#include "ui/results/UResultPanel.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine
{
class GameObject;
}
namespace engine::ui
{
class Image;
class Label;
} // namespace engine::ui

// The plunder economy's results, one after another: building income, a level reached, a quest
// done. Busy from its opening to its close, which paces the plunder routines; from quest order
// 37 on its closes bring the adventure package offer on the 1st close of a run and every 10th.
class UResultUI_Plunder : public UResultPanel
{
public:
    // Stored in the player's preferences, so changing either text makes the offer new again for
    // players who have already had it.
    static constexpr const char* kFirstOfferKey = "모험패키지1";
    static constexpr const char* kSecondOfferKey = "모험패키지2";

    void InitReference() override;
    void Enable(const std::vector<eAssetType>& incomeTypes, const std::vector<double>& Incomes,
                std::int64_t exp);
    // Wraps its single asset in one-element lists and forwards to the overload above.
    void Enable(eAssetType asset, double amount, std::int64_t exp);
    void EnableLevelResult(const PlunderLevelUpResultStruct& resultStructure);
    void EnableQuestReward(eAssetType asset, std::int64_t amount);
    // Fills only the header and activates the panel; the layout has to be chosen and filled
    // beforehand.
    void Enable() override;
    void Disable() override;
    void AssetRectOpenUIByIncomeType(eAssetType asset, double amount);

    bool IsAvailable() const { return _isAvailable; }
    int UiCount() const { return _uiCount; }
    static eAssetType GetRewardAssetType(ePlunderRewardType type);
    static bool IsRewardBoxType(const PlunderLevelUpResultStruct& result);

private:
    // One value for each area that Show can leave active.
    enum class Layout
    {
        Assets,
        LevelUp,
        Quest
    };
    void Show(Layout layout);
    void OfferAfterClose();

    // True from construction, so a panel that has never been opened counts as free.
    bool _isAvailable = true;
    // Set only by a level result whose reward is a box, and empty otherwise. It runs at most once,
    // on the close.
    std::function<void()> LevelRewardCallback;
    // Lives in memory only and starts at 0 with each new panel, unlike the offer keys.
    int _uiCount = 0;
    PlunderLevelUpResultStruct _levelResult;

    engine::ui::Label* _playerEXPText = nullptr;
    engine::ui::Image* _playerEXPFillImage = nullptr;
    engine::ui::Label* _playerPlunderLevelText = nullptr;
    // Shows the level before the one reached, while _currentLevelText shows the new one.
    engine::ui::Label* _currentLevelText2 = nullptr;
    engine::ui::Label* _iconNameText = nullptr;

    engine::GameObject* _assetRect = nullptr;
    engine::GameObject* _levelUpRect = nullptr;
    engine::GameObject* _questRect = nullptr;

    engine::ui::Label* _assetTitleText = nullptr;
    engine::ui::Label* _assetExpText = nullptr;
    engine::ui::Label* _bronzeValueText = nullptr;
    engine::ui::Label* _silverValueText = nullptr;
    engine::ui::Label* _goldValueText = nullptr;
    // The line objects are kept apart from their value labels because a whole line is switched on
    // or off.
    engine::GameObject* _bronzeRectobj = nullptr;
    engine::GameObject* _silverRectobj = nullptr;
    engine::GameObject* _goldRectobj = nullptr;

    engine::ui::Label* _levelTitleText = nullptr;
    engine::ui::Label* _currentLevelText = nullptr;
    engine::ui::Label* _levelIncreasedPercentText = nullptr;
    engine::ui::Label* _levelValueText = nullptr;
    engine::ui::Image* _levelRewardIcon = nullptr;

    engine::ui::Label* _questTitleText = nullptr;
    engine::ui::Label* _questValueText = nullptr;
    engine::ui::Image* _questRewardIcon = nullptr;
    engine::ui::Label* _exitText = nullptr;
};
