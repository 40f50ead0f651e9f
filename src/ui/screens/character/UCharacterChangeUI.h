#pragma once

#include "core/Enums.h"
#include "engine/Connection.h"
#include "ui/framework/UBaseSubUI.h"
#include "ui/screens/character/ManaStoneFeed.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{
class Animator;
class GameObject;
class RectTransform;
} // namespace engine
namespace engine::ui
{
class Image;
class Label;
} // namespace engine::ui
class CharacterPassiveButton;
class SpineGraphicController;
class SwitchButton;
class UIAnimator;
class UCharacterChangeElement;

// The character select and level-up popup: every character of the table in a list, the tapped one
// previewed above (portrait, grade, level and experience, passives, unique skill, basic attack).
// Mana stones feed the previewed character by tap or hold; the select button makes it the main
// character and restarts the stage with it. Opened from the character information tab on the main
// character, or from the season pass on the season's character (and then returns there).
class UCharacterChangeUI : public UBaseSubUI
{
public:
    // Paths below the screen.
    static constexpr std::string_view kExitPath = "Btn_Exit";
    static constexpr std::string_view kPortraitPath = "Img_CharacterRect";
    static constexpr std::string_view kSpinePivotPath = "Img_CharacterRect/Img_CharacterRect/SpinePivot";
    // The whole-body picture the canvas shows for the borrowed figure, which draws in the world.
    static constexpr std::string_view kFigurePath = "Img_CharacterRect/Img_CharacterRect/Img_Figure";
    static constexpr std::string_view kNamePath = "Panel_NameTag/Img_NameTag/Text_Name";
    static constexpr std::string_view kGradePath = "Panel_NameTag/Img_NameTag/Text_Name/Text_Level";
    static constexpr std::string_view kPassiveRectPath = "PassiveRect";
    static constexpr std::string_view kSkillRectPath = "InfoScroll_Skill/Viewport/Content/SkillRect";
    static constexpr std::string_view kSkillIconPath =
        "InfoScroll_Skill/Viewport/Content/SkillRect/Img_Skill/Img_Icon";
    static constexpr std::string_view kSkillLockPath =
        "InfoScroll_Skill/Viewport/Content/SkillRect/Img_Skill/Image_Lock";
    static constexpr std::string_view kDefaultSkillRectPath =
        "InfoScroll_DefaultSkill/Viewport/Content/DefaultSkillRect";
    static constexpr std::string_view kLevelPath = "EXPRect/Img_LevelBG";
    static constexpr std::string_view kExpPath = "EXPRect/Img_ProgressBG";
    static constexpr std::string_view kExpFillPath = "EXPRect/Img_ProgressBG/Img_Progress";
    static constexpr std::string_view kStoryPath = "Btn_Story";
    static constexpr std::string_view kSelectPath = "Btn_Select";
    static constexpr std::string_view kUpgradePath = "Btn_Upgrade";
    static constexpr std::string_view kCostPath = "Btn_Upgrade/Img_PointFrame/valueText";
    static constexpr std::string_view kListPath = "Scroll View/Viewport/Content";
    static constexpr std::string_view kOwnedStonesPath = "OwnedAssetRect/Text_PointText";
    static constexpr std::string_view kGuidePath = "GuideRect";
    static constexpr std::string_view kGuideExitPath = "GuideRect/DescriptionRect/Btn_Exit";
    static constexpr std::string_view kGuideButtonPath = "Icon_GuideButton";
    // The character the season pass leads to.
    static constexpr std::int64_t kSeasonCharacter = 8;
    static constexpr float kTapSeconds = ManaStoneFeed::kTapSeconds;

    // ---- screen ----
    void InitReference() override;
    // Opens on the main character.
    void Enable() override;
    // Opens on the season's character; closing then opens the season pass again.
    void EnableInSeasonpass();
    void Disable() override;

    // ---- what the player does ----
    // Previews a character (the entries' tap); the same character again does nothing.
    void OnSelectCharacter(std::int64_t characterIndex);
    // The select button: the previewed character becomes the main one.
    void OnSelectCharacter();
    void OnClickCharacterFrame();
    void OnClickDownUpgrade();
    void OnClickUpUpgrade();
    void OnExitUpgrade();
    // The unlock level of passive position i (0 outside 0..4).
    static std::int32_t GetRequiredLevel(std::int32_t i);
    void OnPressedPassiveButton(eStatusType stat, float value, std::int32_t position);

    // ---- what tests and the headless player read ----
    std::int64_t PreviewedCharacter() const { return _characterIndex; }
    bool IsHolding() const { return _feed.IsHolding(); }
    SpineGraphicController* Controller() const { return _controller; }

protected:
    void OnRefresh() override;
    void LateUpdate() override;

private:
    void Open(std::int64_t characterIndex, bool toSeasonPass);
    // ---- player events ----
    void OnChangedCharacterLevel(std::int64_t characterIndex, std::int64_t level);
    void OnChangedCharacterExp(std::int64_t characterIndex, std::int64_t exp);
    void OnDrawPassive(std::int64_t characterIndex, std::int64_t position);
    // ---- drawing ----
    void DrawPassiveButton(std::size_t position, std::int64_t characterIndex);
    void SetLevelandRedrawRemainedEXP(std::int64_t level);
    void DrawExp(std::int64_t exp, std::int64_t need);
    void RedrawPassiveSkill(std::int64_t characterIndex, std::int64_t level);
    // The look of an owned character's upgrade button: off at the top level or without stones.
    void RedrawUpgradeButton(std::int64_t level);
    void SetButtonEnable();
    void SetButtonDisable(bool interactable);
    void RedrawManaStoneTexts();
    void ReturnPortrait();
    // After a stone went to the previewed character.
    void RedrawFedStone();
    void OnClickStory();
    void OnClickGuide();
    void OnClickGuideExit();

    // Shown while the previewed character is not owned; set on the template.
    std::vector<std::string> _lockPaths;
    std::string _lockTextPath;
    std::vector<engine::GameObject*> _Lock;
    engine::ui::Label* _lockText = nullptr;
    ManaStoneFeed _feed;
    std::vector<UCharacterChangeElement*> _characterChangeElementArr;
    SpineGraphicController* _controller = nullptr;
    std::vector<CharacterPassiveButton*> _passiveButtonArr;
    std::int64_t _characterIndex = -1;
    bool isToSeasonPass = false;

    engine::ui::Label* _titleText = nullptr;
    engine::ui::Label* _descriptionText = nullptr;
    engine::RectTransform* _spinePivot = nullptr;
    engine::ui::Image* _figure = nullptr;
    UIAnimator* _figureAnimator = nullptr;
    engine::ui::Label* _nameText = nullptr;
    engine::ui::Label* _gradeText = nullptr;
    engine::ui::Label* _passiveCaption = nullptr;
    engine::ui::Label* _skillName = nullptr;
    engine::ui::Label* _skillText = nullptr;
    engine::ui::Image* _skillIcon = nullptr;
    engine::GameObject* _skillLock = nullptr;
    engine::ui::Label* _skillLockText = nullptr;
    engine::ui::Label* _skillCaption = nullptr;
    engine::RectTransform* _skillContent = nullptr;
    engine::ui::Label* _defaultSkillName = nullptr;
    engine::ui::Label* _defaultSkillText = nullptr;
    engine::ui::Image* _defaultSkillIcon = nullptr;
    engine::ui::Label* _defaultSkillCaption = nullptr;
    engine::RectTransform* _defaultSkillContent = nullptr;
    engine::ui::Label* _levelText = nullptr;
    engine::ui::Label* _expText = nullptr;
    engine::ui::Image* _expFill = nullptr;
    engine::ui::Label* _storyText = nullptr;
    SwitchButton* _selectButton = nullptr;
    engine::ui::Label* _selectText = nullptr;
    SwitchButton* _upgradeButton = nullptr;
    engine::ui::Label* _upgradeText = nullptr;
    engine::ui::Label* _costText = nullptr;
    engine::ui::Label* _ownedStonesText = nullptr;
    engine::GameObject* _guide = nullptr;
    engine::ui::Label* _guideTitle = nullptr;
    engine::ui::Label* _guideText = nullptr;
    std::vector<engine::Connection> _playerEvents;
    engine::Connection _upgradeDown, _upgradeUp, _upgradeExit;

    friend class CharacterScreenComponents;
};
