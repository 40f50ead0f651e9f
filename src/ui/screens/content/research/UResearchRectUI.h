#pragma once

#include "engine/Delegate.h"
#include "ui/framework/UBaseSubUI.h"

#include <cstdint>
#include <string>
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
class SwitchImage;
class UResearchElementUI;
class UResearchingFiedlUI;

// The research sub-screen of the extension hub: the tree of researches, each open once every
// research it requires stands at its maximum; the description of the selected one with its bonus
// before and after, its time and price; the start, which pays at once and ends after the table
// time shortened by the research speed; and the panel of the running research.
class UResearchRectUI : public UBaseSubUI
{
public:
    static constexpr const char* kContent = "ElementsRect/Scroll View/Viewport/Content";
    static constexpr const char* kSelected = "ElementsRect/Scroll View/Viewport/Content/selectedBG";
    static constexpr const char* kClock = "ElementsRect/Scroll View/Viewport/Content/clockImage";
    static constexpr const char* kTitle = "TextRect/Text_Subject";
    static constexpr const char* kGuide = "Image_KeyInfo/Text";
    static constexpr const char* kOwnedPoints = "OwnedAssetRect/Text_Value";
    static constexpr const char* kOwnedPointsIcon = "OwnedAssetRect/Icon";
    static constexpr const char* kReinforceIcon = "DescriptionRect/Btn_reinforce/Img_PointFrame/Icon";
    static constexpr const char* kOwnedGems = "GemRect/Text_Value";
    static constexpr const char* kExit = "Btn_Exit";
    static constexpr const char* kName = "DescriptionRect/NameRect/ElementNameText";
    static constexpr const char* kTime = "DescriptionRect/Image_Time/Text";
    static constexpr const char* kTimeRect = "DescriptionRect/Image_Time";
    static constexpr const char* kCopyIcon = "DescriptionRect/ResearchElement/BGButton/ResearchImage";
    static constexpr const char* kCopyField = "DescriptionRect/ResearchElement/BGButton/LevelField";
    static constexpr const char* kCopyFill = "DescriptionRect/ResearchElement/BGButton/LevelField/Image";
    static constexpr const char* kCopyLevel = "DescriptionRect/ResearchElement/BGButton/LevelField/Txt_Level";
    static constexpr const char* kBefore = "DescriptionRect/DescriptionField/BeforeLevelUp";
    static constexpr const char* kAfter = "DescriptionRect/DescriptionField/AfterLevelUp";
    static constexpr const char* kMax = "DescriptionRect/DescriptionField/MaxLevelUp";
    static constexpr const char* kReinforce = "DescriptionRect/Btn_reinforce";
    static constexpr const char* kReinforceCost = "DescriptionRect/Btn_reinforce/Img_PointFrame/CostText";
    static constexpr const char* kReinforceText = "DescriptionRect/Btn_reinforce/Text_Reinforce";
    static constexpr const char* kNonRaycast = "DescriptionRect/Btn_nonRaycast";
    static constexpr const char* kNonRaycastText = "DescriptionRect/Btn_nonRaycast/Text";
    static constexpr const char* kResearching = "DescriptionRect/ResearchingRect";

    static constexpr const char* HexColor_for_ExtraStatString = "#74C754";
    static constexpr std::int32_t kTitleKey = 150;
    // 517 is the notice of an unsaved game.
    static constexpr std::int32_t kStartKey = 9670;
    static constexpr std::int32_t kGuideKey = 420;
    static constexpr std::int32_t kBeforeKey = 519;
    static constexpr std::int32_t kAfterKey = 520;
    static constexpr std::int32_t kMaxLevelKey = 2045;
    static constexpr std::int32_t kLockedKey = 202;
    static constexpr std::int32_t kSelectSound = 20008;
    static constexpr std::int32_t kRefusedSound = 20011;
    static constexpr float kCommitDelay = 1.5f;

    // Binds the screen with the hub's close handler, which the exit button runs after Disable.
    UResearchRectUI& Initialize(engine::Delegate<void()> closeHandler);
    void InitReference() override;
    void Enable() override;
    void Disable() override;
    // The owned points and gems, every node, then the selected research's panel.
    void Redraw();
    // Selects research `index` and draws its panel.
    void RedrawDescriptionRect(std::int64_t index);
    // The start button.
    void ReinforceElement();

    std::int64_t SelectedIndex() const { return currentselectedDataIndex; }
    UResearchingFiedlUI& ResearchingField() const { return *_researchingFieldUI; }
    const std::vector<UResearchElementUI*>& Elements() const { return _researchElementUIs; }

    // Sprite indexes of the button looks.
    std::int32_t OrangeButtonIndex = 0;
    std::int32_t GreenButtonIndex = 1;
    std::int32_t GreyButtonIndex = 2;

protected:
    void OnRefresh() override;

private:
    void OnExit();
    void OnResearchCompleted();
    // The running research's node, or null.
    UResearchElementUI* Element(std::int64_t index) const;
    static std::string InfoText(std::int32_t key, const std::string& value);

    engine::Delegate<void()> _closeHandler;
    std::vector<UResearchElementUI*> _researchElementUIs;
    engine::RectTransform* _elementSelectedBG = nullptr;
    engine::RectTransform* _researchingClockImg = nullptr;
    std::int64_t currentselectedDataIndex = 1;

    engine::ui::Label* _titleText = nullptr;
    engine::ui::Label* _guieText = nullptr;
    engine::ui::Label* _selectedElementNameText = nullptr;
    engine::GameObject* _selectedElementTimeRect = nullptr;
    engine::ui::Label* _selectedElementResearchTimeText = nullptr;
    engine::ui::Label* _selectedElementLevelText = nullptr;
    engine::ui::Image* _selectedElementIcon = nullptr;
    SwitchImage* _selectedElementSwitchImage = nullptr;
    engine::ui::Image* _selectedElementFillImage = nullptr;
    engine::GameObject* _beforeLevelup_InfoRect = nullptr;
    engine::GameObject* _afterLevelup_InfoRect = nullptr;
    engine::GameObject* _maxLevelup_InfoRect = nullptr;
    engine::ui::Label* _beforeLevelUpTitleText = nullptr;
    engine::ui::Label* _beforeLevelUpInfoText = nullptr;
    engine::ui::Label* _afterLevelUpTitleText = nullptr;
    engine::ui::Label* _afterLevelUpInfoText = nullptr;
    engine::ui::Label* _maxLevelUpInfoText = nullptr;
    engine::ui::Button* _reinforceButton = nullptr;
    SwitchImage* _reinforceButtonImage = nullptr;
    engine::ui::Label* _reinforceText = nullptr;
    engine::ui::Label* _reinforceCostText = nullptr;
    engine::GameObject* _nonRaycastButton = nullptr;
    SwitchImage* _nonRaycastButtonImage = nullptr;
    engine::ui::Label* _nonRaycastButtonText = nullptr;
    engine::ui::Label* _ownedAssetAmountText = nullptr;
    engine::ui::Label* _ownedGemAmountText = nullptr;
    UResearchingFiedlUI* _researchingFieldUI = nullptr;
};
