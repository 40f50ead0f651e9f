#pragma once

#include "battle/stages/library/LibraryFieldUILink.h"
#include "battle/stages/library/eLibraryDestroyType.h"
#include "engine/Delegate.h"
#include "ui/framework/UBaseSubUI.h"
#include "ui/screens/store/OfferFigure.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace engine
{
class Transform;
}
namespace engine::ui
{
class Image;
class Label;
} // namespace engine::ui
class LibraryPatternSequencer;
class SwitchButton;
class ULibraryElementUI;
class ULibraryUI_Guide;

// The library sub-screen of the extension hub: the shelf of forty blocks broken with voidness
// tools and bombs over the pattern sequencer, the floors that follow once 60 % of a shelf is
// broken, the tools that refill one a period up to their cap (caught up after time away), and a
// bubble that leads to the library packages of the store while bombs run short.
class ULibraryRectUI : public UBaseSubUI, public LibraryFieldUILink
{
public:
    static constexpr int kBlocks = 40;
    static constexpr double kNextFloorShare = 0.6;
    static constexpr std::int64_t kBubbleBombs = 4;
    static constexpr std::int64_t kPackageLimit = 2;
    static constexpr float kBindCommitDelay = 1.5f;
    static constexpr float kCloseCommitDelay = 1.0f;
    static constexpr std::int32_t kToolSound = 20025;
    static constexpr const char* kShelfTemplate = "UI/ContentsElement/ShelfElement";
    static constexpr const char* kWeeklyPackage = "weeklylibrarypackage_01";
    static constexpr const char* kDailyPackage1 = "dailylibrarypack_01";
    static constexpr const char* kDailyPackage2 = "dailylibrarypack_02";
    static constexpr std::int64_t kWeeklyMask = 75;
    static constexpr std::int64_t kDaily2Mask = 76;
    static constexpr std::int64_t kDaily1Mask = 77;

    static constexpr const char* kContent = "ElementsRect/ElementsView/Content";
    static constexpr const char* kVoidnessTool = "DescriptionRect/OwnedVoidenss";
    static constexpr const char* kVerticalTool = "DescriptionRect/Owned_VerticalBomb";
    static constexpr const char* kHorizontalTool = "DescriptionRect/Owned_HorizonBomb";
    static constexpr const char* kNextButton = "NextPatternBtn/Button";
    static constexpr const char* kCountdown = "OwnedVoidness/Image_TimeBG";
    static constexpr const char* kBubble = "LibraryPopup";
    static constexpr const char* kStoreButton = "LibraryPopup/Bubble/Btn_Store";
    static constexpr const char* kSpinePivot = "LibraryPopup/Img_CharacterRect/Img_CharacterRect/SpinePivot";
    static constexpr float kPortraitScale = 1.5f;

    // Binds the screen with the hub's close handler, which the exit button runs after Disable.
    ULibraryRectUI& Initialize(engine::Delegate<void()> closeHandler);
    ULibraryRectUI();
    ~ULibraryRectUI() override;
    void InitReference() override;
    void Enable() override;
    void Disable() override;

    // ---- the sequencer's events ----
    void RerdawTargetBlock(int line, int position);
    void RedrawCurrentProgress();
    void ReInitializePatternUI();
    engine::Transform* TransferPatternIndexToRectTr(int block);
    void SetButtonsOnOffImage(eLibraryDestroyType type);
    // Shows the store bubble while the player is short of bombs, with its speaker's figure.
    void CheckShowPopUp();
    // Shows the character's figure in the store bubble.
    void OnSelectCharacter(std::int64_t characterIndex);
    const OfferFigure& Portrait() const { return _portrait; }

    // ---- the refill ----
    // A due date had passed: the tools it owed were given (never above the cap).
    bool CompareTimeAndReceivedReward();
    void ActivateTimerForReceiveVoidnessEvent();
    void DeactivateTimerForReceiveVoidnessEvent();
    void ReceivedVoidnessByTimePassed();

    void RedrawTexts();
    // The bubble's store button: the library packages with the highlight of the first one the
    // player may still buy.
    void OpenStoreShortcut();

    // ---- notices of the sequencer ----
    void NotifyLackOfAsset(eAssetType asset) override;
    void NotifyObtainedAsset(const engine::Transform& from, eAssetType asset, int amount) override;
    void NotifyObtainedResource(const engine::Transform& from, const std::string& icon, int amount) override;

    LibraryPatternSequencer* Sequencer() const { return PatternSequencer.get(); }
    ULibraryElementUI* Shelf() const { return _currentShelfUI; }

    // The character who speaks in the store bubble (set in the template).
    std::int64_t BubbleCharacter = 0;

protected:
    void OnRefresh() override;
    void LateUpdate() override;

private:
    void PatternInitialize();
    void CreateShelf();
    void SelectTool(eLibraryDestroyType type);
    void OnUpdateRemainedTime();
    void OnExit();
    // Schedules an upload after `delay` seconds.
    static void Commit(float delay);
    // A package count below the limit (absent counts as 0).
    static bool MayBuy(const char* product);

    engine::Delegate<void()> _closeHandler;
    ULibraryElementUI* _currentShelfUI = nullptr;
    ULibraryUI_Guide* _libraryGuideUI = nullptr;
    std::unique_ptr<LibraryPatternSequencer> PatternSequencer;
    bool VoidnessReceiveTimerActivated = false;
    engine::GameObject* libraryPopup = nullptr;
    engine::Transform* _spineParent = nullptr;
    OfferFigure _portrait;
    engine::ui::Label* _storeText = nullptr;
    engine::ui::Label* _bubbleText = nullptr;
    std::array<SwitchButton*, 3> _toolButtons{};
    engine::ui::Label* _titleText = nullptr;
    engine::ui::Label* _nextStageText = nullptr;
    engine::ui::Label* _currentLibraryFloorText = nullptr;
    engine::ui::Label* _ownedVoidnessTopRectText = nullptr;
    engine::ui::Label* _LevelUpCountText = nullptr;
    engine::GameObject* _voidnessReceiveTimer = nullptr;
    engine::ui::Label* _voidnessReceiveTimeText = nullptr;
    engine::ui::Label* _ownedResearchingPointText = nullptr;
    engine::ui::Label* _ownedAssetsText = nullptr;
    std::array<engine::ui::Label*, 3> _toolTitles{};
    std::array<engine::ui::Label*, 3> _toolCounts{};
    engine::ui::Label* _itemInfoText = nullptr;
    SwitchButton* _nextPhaseButton = nullptr;
    engine::GameObject* _nextPhaseAnim = nullptr;
    engine::ui::Image* _phasefillImage = nullptr;
    engine::ui::Label* _phaseProgressText = nullptr;
    engine::Transform* _contentTr = nullptr;
    std::int32_t remainedMinutes = -1;
    std::string remainedMinutesString;
    std::int64_t _MaxVoidnessCount = 84;
};
