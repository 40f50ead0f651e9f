#pragma once

#include "core/DateTime.h"
#include "core/Enums.h"
#include "engine/Delegate.h"
#include "ui/framework/UBaseSubUI.h"

#include <cstdint>
#include <utility>

namespace Data
{
class PlunderData;
}
namespace engine
{
class GameObject;
class RectTransform;
} // namespace engine
namespace engine::ui
{
class Image;
class Label;
} // namespace engine::ui
class PlayerPlunder;
class SwitchButton;
class SwitchImage;

// One building on the plunder map: it settles the income earned while the screen was closed,
// fills its gauge and adds a cycle each time it is full while the screen is open, stops at the
// storage limit with the plunder red dot up, collects on a tap, and writes its piles back to the
// save when the screen closes.
class UPlunderElementUI : public UBaseSubUI
{
public:
    // The screen's callbacks: zoom onto this row (whether it did), redraw what a collection changes.
    using ZoomIn = engine::Delegate<bool(int, engine::RectTransform&)>;
    using Redraw = engine::Delegate<void()>;

    static constexpr const char* kSelectedLine = "SelectedLine";
    static constexpr const char* kConditionRect = "ConditionRect";
    static constexpr const char* kConditionText = "ConditionRect/text";
    static constexpr const char* kLevelField = "LevelField";
    static constexpr const char* kProgressRect = "ProgressRect";
    static constexpr const char* kGauge = "ProgressRect/Gauge";
    static constexpr const char* kRewardRect = "ProgressRect/RewardRect";
    static constexpr const char* kRewardText = "ProgressRect/RewardRect/Text";
    static constexpr const char* kNotInvadingRect = "ProgressRect/NotInvadingRect";
    static constexpr const char* kStateIcon = "ProgressRect/NotInvadingRect/Icon";
    static constexpr const char* kAttention = "ProgressRect/NotInvadingRect/Img_Attention";
    static constexpr const char* kBGButton = "BGButton";
    static constexpr const char* kBuildingImage = "BGButton/Img_Building";
    static constexpr const char* kNameText = "NameText";
    static constexpr std::int32_t kUnlockKey = 9616;

    // Binds the row to building `arrayIndex` + 1 with the screen's callbacks; once, by the screen.
    UPlunderElementUI& Initialize(int arrayIndex, ZoomIn zoomInMethod, Redraw rectRedrawMethod);
    void InitReference() override;
    void Enable() override;
    void Disable() override;

    // ---- driven by the screen ----
    // The income since the building's last-received date, when the screen opens.
    void RefreshAccumulatedReward();
    // The built and assigned state, when the screen opens and after a level or character change.
    void RedrawProgressIcons_InvadableState();
    // One frame of the gauge, from the screen's late pass: by the clock from the saved date, the
    // whole cycles it passes settled into the piles (and the save) as they pass.
    void OnUpdate();
    // Settles the piles in the save by the clock as the screen closes.
    void CommitElementData();
    void OnBuildingLevelUp();
    void ReceivedBuilding_AfterLevelup();
    void OnZoomedOut();

    // ---- buttons ----
    void OnPressedAssetIcon();
    void OnZoomedIn();

    // ---- receive-all ----
    double GetStackedAssetsForReceiveAll();
    std::int64_t GetStackedExpForReceiveAll();
    void ResetAfterReceivedAll();
    // Empties the piles, here and in the save (date now); with `redraw`, the screen redraws too.
    void OnReceivedReward(bool redraw);

    int ArrayIndex() const { return _arrayIndex; }
    const Data::PlunderData* PlunderData() const { return _plunderData; }
    bool IsClickable() const { return _isclickable; }
    void SetIsClickable(bool value);
    bool IsInvadable() const { return _isInvadable; }
    void SetIsInvadable(bool value);
    bool IsRequiredToBuild() const;
    bool IsPossibleToContinue() const { return _currentStackedAssets < _maxStorage; }
    void RefreshGuideCompletedState(bool completed) { HasCompletedGuide = completed; }
    double StackedAssets() const { return _currentStackedAssets; }
    std::int64_t StackedExp() const { return _currentStackedExp; }
    float ElapsedTime() const { return _elpasedTime; }

    // The plunder tutorial is done, or this row made its one silent tutorial collection.
    bool HasCompletedGuide = false;

protected:
    void OnRefresh() override;

private:
    friend class PlunderComponents;

    bool IsBuilt() const;
    std::int64_t AssignedCharacter() const;
    PlayerPlunder* Plunder() const;
    // The piles brought down to limits that may have dropped since they grew.
    std::pair<double, std::int64_t> TakeWithinLimits();
    void OnMaxStorageReached();
    void ShowStack();
    void SetGauge(float fill);
    void RedrawLevelText();
    // Seconds from the start of the cycle under way to now, by the clock.
    float RunningSeconds() const;

    int _arrayIndex = -1;
    const Data::PlunderData* _plunderData = nullptr;
    float _timePerCycle = 1.0f;
    double _currentStackedAssets = 0.0;
    double _maxStorage = 0.0;
    std::int64_t _currentStackedExp = 0;
    std::int64_t _maxExpStorage = 0;
    float _elpasedTime = 0.0f;
    DateTime _cycleStartedAt = DateTimeMinValue;
    bool _isclickable = false;
    bool _isInvadable = false;
    std::int64_t _lastCharacterIndex = -1;
    int ProgressingSprite = 0;
    int CompletedSprite = 1;
    ZoomIn ZoomInMethod;
    Redraw RectRedrawMethod;

    engine::GameObject* _selectedLine = nullptr;
    engine::GameObject* _conditionRect = nullptr;
    engine::ui::Label* _conditionText = nullptr;
    engine::GameObject* _levelField = nullptr;
    engine::ui::Label* _levelText = nullptr;
    engine::GameObject* _progressRect = nullptr;
    SwitchImage* _gauge = nullptr;
    engine::GameObject* _rewardRect = nullptr;
    engine::ui::Label* _rewardText = nullptr;
    engine::ui::Image* _incomeIcon = nullptr;
    engine::GameObject* _notInvadingRect = nullptr;
    SwitchImage* _stateIcon = nullptr;
    engine::GameObject* _attention = nullptr;
    SwitchButton* _bgButton = nullptr;
    engine::ui::Image* _buildingImage = nullptr;
    engine::ui::Label* _nameText = nullptr;
};
