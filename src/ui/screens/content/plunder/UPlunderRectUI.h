#pragma once

#include "engine/Behaviour.h"
#include "engine/Connection.h"
#include "engine/Delegate.h"
#include "engine/Vector2.h"
#include "ui/framework/UBaseSubUI.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine
{
class GameObject;
class RectTransform;
} // namespace engine
namespace engine::ui
{
class Button;
class Image;
class Label;
} // namespace engine::ui
class PlayerPlunder;
class UPlunderDetailUI;
class UPlunderElementUI;
class UPlunderLevelRewardListUI;

// The plunder sub-screen of the extension hub: the map of the eight buildings, the treasure held,
// the plunder level and its rewards, the current quest and receive-all. It settles the buildings'
// income when it opens, steps their gauges every frame, zooms the map onto a tapped building to
// show its detail, and writes the buildings to the save and schedules an upload when it closes.
class UPlunderRectUI : public UBaseSubUI
{
public:
    static constexpr std::int64_t kBuildingCount = 8;
    static constexpr float kCommitDelay = 1.5f;
    static constexpr int kTutorialGuide = 20;

    static constexpr const char* kElementsBackground = "ElementsBackground";
    static constexpr const char* kElementsItemsRect = "ElementsItemsRect";
    static constexpr const char* kLevelRewardInfoRect = "LevelRewardInfoRect";
    static constexpr const char* kDetailRect = "DetailRect";
    static constexpr const char* kTitle = "TextRect/Text_Subject";
    static constexpr const char* kPurchasedRect = "PurchasedRect";
    static constexpr const char* kGoldText = "OwnedAssetsRect/GoldRect/Text_Value";
    static constexpr const char* kSilverText = "OwnedAssetsRect/SilverRect/Text_Value";
    static constexpr const char* kBronzeText = "OwnedAssetsRect/BronzeRect/Text_Value";
    static constexpr const char* kExpLabel = "EXPRect/text";
    static constexpr const char* kExpFill = "EXPRect/fillImage";
    static constexpr const char* kLevelText = "EXPRect/LevelRect/text";
    static constexpr const char* kInfoButton = "EXPRect/InfoButton";
    static constexpr const char* kQuestRect = "QuestRect";
    static constexpr const char* kQuestHighlight = "QuestRect/Highlight_Reward";
    static constexpr const char* kQuestName = "QuestRect/Text_QuestName";
    static constexpr const char* kQuestExplanation = "QuestRect/Text_QuestExplanation";
    static constexpr const char* kQuestRewardText = "QuestRect/RewardLayout/Text_RewardText";
    static constexpr const char* kQuestRewardImage = "QuestRect/RewardLayout/Img_Reward";
    static constexpr const char* kReceiveAll = "ReceiveButtonRect/Btn_ReceiveAll";
    static constexpr const char* kExit = "Btn_Exit";
    static constexpr const char* kExitLock = "ExitLock";
    static constexpr const char* kInfoText = "InfoText";
    static constexpr const char* kFadeBG = "FadeBG";

    static constexpr std::int32_t kTitleKey = 603301;
    static constexpr std::int32_t kStorageBoostKey = 272;
    static constexpr std::int32_t kIncomeBoostKey = 273;
    static constexpr std::int32_t kQuestTitleKey = 1135;
    static constexpr std::int32_t kQuestTextKey = 6101;
    static constexpr std::int32_t kReceiveAllKey = 603302;
    static constexpr std::int32_t kExpLabelKey = 316;
    static constexpr std::int32_t kMapHintKey = 9641;
    static constexpr std::int32_t kZoomedHintKey = 9642;

    // Binds the screen with the hub's close handler, which the exit button runs after Disable.
    UPlunderRectUI& Initialize(engine::Delegate<void()> closeHandler);
    void InitReference() override;
    void Enable() override;
    void Disable() override;

    // ---- zoom ----
    // The rows' zoom callback: zooms onto the row at `arrayIndex` and opens its detail; false
    // while already zoomed.
    bool ZoomIn(int arrayIndex, engine::RectTransform& element);
    void ZoomOut();
    bool IsZoomingIn() const { return _isZoomingIn; }

    // ---- buttons ----
    void ReceiveAll();
    void OnPressedQuestRect();

    // ---- redraws ----
    void RedrawElementIcons();
    void RedrawRewards();
    void RedrawPurchasedState();
    void RedrawAssetTexts();
    void RedrawPlayerExp();
    void RedrawQuestRect();
    void RedrawGuideCompletedState();
    void OnPlunderQuestIndexChanged_UIEvent();
    void CommitElementsDatas();
    void CheckBoughtBuildingAndEnableClickable(std::int64_t index);

    UPlunderElementUI& Element(int arrayIndex) const
    {
        return *_plunderElements[static_cast<std::size_t>(arrayIndex)];
    }
    UPlunderDetailUI& Detail() const { return *_plunderDetail; }
    UPlunderLevelRewardListUI& LevelRewardList() const { return *_levelRewardsListUI; }

    bool HasCompletedGuide = false;

protected:
    void OnRefresh() override;
    void LateUpdate() override;

private:
    friend class PlunderComponents;

    // The screen's own links to the plunder module, made again should the module be replaced.
    void Subscribe();
    PlayerPlunder* Plunder() const;
    void OnExit();
    // The redraw after a collection: owned treasure, plunder level and quest.
    void RedrawAfterCollection();
    void OnBuildingStatChanged();
    void OnPlayerPlunderLevelChanged();
    void OnBuildingQuestCompleted();
    void SetQuestTexts();
    void SetMapHint(bool zoomed);
    // One zoom step towards a scale and position, over ZoomTime.
    engine::Routine ZoomRoutine(bool in, int arrayIndex);

    engine::Vector2 targetElementZoomInPosition{-80.0f, 0.0f};
    float ZoomAmount = 3.0f;
    float ZoomTime = 0.2f;

    bool _isZoomingIn = false;
    int _currentArrayIndex = -1;
    engine::Delegate<void()> _closeHandler;
    engine::Coroutine _zoomRoutine;
    std::vector<UPlunderElementUI*> _plunderElements;
    UPlunderDetailUI* _plunderDetail = nullptr;
    UPlunderLevelRewardListUI* _levelRewardsListUI = nullptr;

    engine::RectTransform* _elementsBackground = nullptr;
    engine::RectTransform* _elementsItemsRect = nullptr;
    engine::ui::Label* _titleText = nullptr;
    engine::GameObject* _purchasedRect = nullptr;
    engine::ui::Label* _storageBadge = nullptr;
    engine::ui::Label* _incomeBadge = nullptr;
    engine::ui::Label* _goldText = nullptr;
    engine::ui::Label* _silverText = nullptr;
    engine::ui::Label* _bronzeText = nullptr;
    engine::ui::Label* _expLabel = nullptr;
    engine::ui::Image* _expFill = nullptr;
    engine::ui::Label* _expText = nullptr;
    engine::ui::Label* _levelText = nullptr;
    engine::GameObject* _questRect = nullptr;
    engine::ui::Button* _questButton = nullptr;
    engine::GameObject* _questHighlight = nullptr;
    engine::ui::Label* _questName = nullptr;
    engine::ui::Label* _questExplanation = nullptr;
    engine::ui::Label* _questRewardText = nullptr;
    engine::ui::Image* _questRewardImage = nullptr;
    engine::ui::Label* _receiveAllText = nullptr;
    engine::ui::Button* _exitButton = nullptr;
    engine::GameObject* _btnExitLock = nullptr;
    engine::ui::Label* _infoText = nullptr;
    engine::GameObject* _fadeBG = nullptr;

    const PlayerPlunder* _subscribed = nullptr;
    std::vector<engine::Connection> _connections;
    engine::Connection _zoomedRowConnection;
};
