/*
 * Declares the building detail together with its layout paths, text keys and hold timing. A caller
 * opens it with a slot index, a table row and a closing callback, and from then on a stat event or
 * a direct Redraw brings the widgets up to date. The building fields describe what is shown, _hold
 * and _isTickAble describe a press in progress, and _statChanged with _subscribed describe the
 * link to the player's module. The widget pointers are null until InitReference fills them, so
 * opening or drawing must come later.
 */
#pragma once

#include "engine/Color.h"
#include "engine/Connection.h"
#include "ui/framework/HoldRepeat.h"
#include "ui/framework/UBaseSubUI.h"

#include <cstdint>
#include <functional>

namespace Data
{
class PlunderData;
}
namespace engine
{
class GameObject;
}
namespace engine::ui
{
class Button;
class Image;
class Label;
} // namespace engine::ui
class PlayerPlunder;
class SwitchButton;
class SwitchImage;
class UPlunderCharacterRectlUI;

// The detail of the building the plunder map zoomed onto: its level, cycle, income and storage,
// the character working there and how well it fits, and the upgrade button, which raises the
// level once per press and keeps raising it while held. The character area opens the assignment
// panel; closing the detail zooms the map out again.
class UPlunderDetailUI : public UBaseSubUI
{
public:
    // From this level on upgrades are refused and the plate stands in for the button; level 99 can
    // still be raised once.
    static constexpr std::int64_t kMaxLevel = 100;
    // How long a press must last before repeats begin. The next constant is the time between
    // repeats; both are measured against engine::Time::deltaTime.
    static constexpr float kHoldDelay = 1.0f;
    static constexpr float kHoldInterval = 0.1f;
    // Played for each refused attempt, including those made by a hold.
    static constexpr std::int32_t kRefusedSound = 20011;

    // The paths from here to kCharacterSelect are looked up in InitReference, so an object renamed
    // or moved in the layout needs its path changed here too.
    static constexpr const char* kSubject = "TopRect/BG_Topic/Text_Subject";
    static constexpr const char* kTitle = "TopRect/TitleText";
    static constexpr const char* kRequiredLevel = "RecommendRect/Level/Text_level";
    static constexpr const char* kCharacterRect = "CharacterRect";
    static constexpr const char* kCharacterLevel = "CharacterRect/Text_level";
    static constexpr const char* kCharacterLevelArrow = "CharacterRect/Text_level/Arrow";
    static constexpr const char* kCharacterSprite = "CharacterRect/CharacterMask/CharacterSprite";
    static constexpr const char* kNotSelected = "CharacterRect/CharacterMask/NotSelected";
    static constexpr const char* kNotSelectedImage = "CharacterRect/CharacterMask/NotSelected/Image";
    static constexpr const char* kTypeName = "DescriptionRect/TypeRect/NameText";
    static constexpr const char* kTypeInfo = "DescriptionRect/TypeRect/InfoText";
    static constexpr const char* kTimeTitle = "DescriptionRect/StatRect/TimeTitleText";
    static constexpr const char* kStorageTitle = "DescriptionRect/StatRect/MaxStorageTitleText";
    static constexpr const char* kTimeValue = "DescriptionRect/StatRect/TimeValueText";
    static constexpr const char* kStorageValue = "DescriptionRect/StatRect/MaxStorageValueText";
    static constexpr const char* kIncomeArrow = "DescriptionRect/StatRect/ArrowIncome";
    static constexpr const char* kStorageArrow = "DescriptionRect/StatRect/ArrowStorage";
    static constexpr const char* kLevelName = "DescriptionRect/LevelInfo/LevelName";
    static constexpr const char* kLevelValue = "DescriptionRect/LevelInfo/LevelValue";
    static constexpr const char* kUpgrade = "DescriptionRect/Btn_Upgrade";
    static constexpr const char* kUpgradeIcon = "DescriptionRect/Btn_Upgrade/Img_PointIcon";
    static constexpr const char* kUpgradeTitle = "DescriptionRect/Btn_Upgrade/Text_title";
    static constexpr const char* kUpgradeCost = "DescriptionRect/Btn_Upgrade/Img_PointFrame/Text_GemText";
    static constexpr const char* kMaxLevelPlate = "DescriptionRect/Btn_MaxLevel";
    static constexpr const char* kTypeText = "RecommendRect/Type/TypeText";
    static constexpr const char* kNameText = "RecommendRect/NameText";
    static constexpr const char* kTypeObj = "RecommendRect/TypeObj";
    static constexpr const char* kCharIcon = "RecommendRect/TypeObj/CharIcon";
    static constexpr const char* kCharacterCaption = "RecommendRect/CharacterLine/Caption";
    static constexpr const char* kCharacterVerdict = "RecommendRect/CharacterLine/Verdict";
    static constexpr const char* kLevelCaption = "RecommendRect/LevelLine/Caption";
    static constexpr const char* kLevelVerdict = "RecommendRect/LevelLine/Verdict";
    static constexpr const char* kTypeCaption = "RecommendRect/TypeLine/Caption";
    static constexpr const char* kTypeVerdict = "RecommendRect/TypeLine/Verdict";
    static constexpr const char* kTypeArrow = "RecommendRect/TypeArrow";
    static constexpr const char* kExit = "Btn_Exit";
    static constexpr const char* kCharacterSelect = "CharacterSelectRect";

    static constexpr std::int32_t kTitleKey = 9633;
    // The same number as UPlunderCharacterRectlUI::kAssignKey, so this caption and that panel's
    // title share one text.
    static constexpr std::int32_t kCharacterCaptionKey = 603304;
    static constexpr std::int32_t kLevelCaptionKey = 9634;
    static constexpr std::int32_t kTypeCaptionKey = 9635;
    static constexpr std::int32_t kLevelNameKey = 9631;
    // The text takes the cycle time, already rounded and formatted, as its argument.
    static constexpr std::int32_t kCycleKey = 278;
    static constexpr std::int32_t kStorageKey = 279;
    static constexpr std::int32_t kUpgradeKey = 9632;
    static constexpr std::int32_t kMaxLevelKey = 247;
    // The text takes the required level as its argument. This key and the next one are also used
    // by the assignment panel, so a changed text has to suit both screens.
    static constexpr std::int32_t kRequiredLevelKey = 603305;
    static constexpr std::int32_t kTypeTextKey = 603306;
    static constexpr std::int32_t kNoCharacterKey = 9640;
    static constexpr std::int32_t kAssignedKey = 603307;
    static constexpr std::int32_t kUnderLevelKey = 9639;
    static constexpr std::int32_t kLevelMetKey = 9638;
    static constexpr std::int32_t kOtherTypeKey = 9637;
    static constexpr std::int32_t kSameTypeKey = 9636;

    void InitReference() override;
    // Opens the detail of the building at `arrayIndex` (row `data`); `onClose` runs as it closes.
    void Enable(int arrayIndex, const Data::PlunderData& data, std::function<void()> onClose);
    // Opens with the building already stored; the overload above stores one and then calls this.
    void Enable() override;
    // Also closes the assignment panel, so no assignment can go to a building no longer shown.
    void Disable() override;
    // Returns without drawing until a building is set and the player has a plunder module.
    void Redraw();

    // ---- the upgrade button ----
    void OnPointerDown();
    // Bound to pointer-exit as well as pointer-up, so it ends a hold in both cases.
    void OnPointerUp();
    // One upgrade, or the refusal sound.
    void OnLevelUpElement();

    bool IsHolding() const { return _hold.IsDown(); }
    // Dereferences a pointer set in InitReference, so it must not be called earlier.
    UPlunderCharacterRectlUI& CharacterSelect() const { return *_characterSelectUI; }
    const Data::PlunderData* CurrentData() const { return _currentData; }

protected:
    void OnRefresh() override;
    // Makes the repeats of a hold; the first upgrade of a press is tried in OnPointerDown.
    void LateUpdate() override;

private:
    friend class PlunderComponents;

    PlayerPlunder* Plunder() const;
    std::int64_t BuildingLevel() const;
    std::int64_t AssignedCharacter() const;
    void RedrawTexts(std::int64_t level);
    void RedrawImages(std::int64_t level);
    // Takes the level of the character, unlike the two above, which take the building's.
    void RedrawCharacter(std::int64_t characterLevel);
    void StopHold();
    // A refused press: the sound, and the lack-of-asset notice when the cost is not covered.
    void Refuse(bool notify);

    // The worker's slot in Player::Data().PlunderCharacters(), counted from 0. It is -1 until a
    // building is set, which AssignedCharacter answers with 0.
    int _currentBuildingArrayIndex = -1;
    // Not owned, and still set after the screen closes.
    const Data::PlunderData* _currentData = nullptr;
    // May be empty. It is replaced at each opening with a building and runs when a shown screen
    // closes.
    std::function<void()> ElementZoomOutMethod;
    UPlunderCharacterRectlUI* _characterSelectUI = nullptr;
    // Knows whether the button is down and times both the delay and the repeats, from the frame
    // times LateUpdate passes in.
    HoldRepeat _hold{{kHoldDelay, false, 1, kHoldInterval}};
    // False during the delay, when LateUpdate feeds Advance, and true afterwards, when it feeds
    // CountTime.
    bool _isTickAble = false;
    // Dividing by 255 brings the channels into the range 0 to 1, here about 0.55, 0.58 and 0.77.
    // It colours the required level while there is no character to measure against it.
    engine::Color DisabledTextColor{139.0f / 255.0f, 148.0f / 255.0f, 196.0f / 255.0f, 1.0f};
    // The connected handler uses this object, so the connection must not outlive the screen.
    engine::Connection _statChanged;
    // The module _statChanged was made with, or null if there is none. It is compared by address
    // and not dereferenced.
    const PlayerPlunder* _subscribed = nullptr;

    engine::ui::Label* _subjectText = nullptr;
    engine::ui::Label* _titleText = nullptr;
    engine::ui::Label* _requiredLevelText = nullptr;
    engine::ui::Button* _characterButton = nullptr;
    engine::ui::Label* _characterLevelText = nullptr;
    engine::ui::Label* _characterLevelArrow = nullptr;
    engine::ui::Image* _characterSprite = nullptr;
    engine::GameObject* _notSelected = nullptr;
    SwitchImage* _notSelectedImage = nullptr;
    engine::ui::Label* _typeNameText = nullptr;
    engine::ui::Image* _typeNameIcon = nullptr;
    engine::ui::Label* _typeInfoText = nullptr;
    engine::ui::Label* _timeTitleText = nullptr;
    engine::ui::Label* _storageTitleText = nullptr;
    engine::ui::Label* _timeValueText = nullptr;
    engine::ui::Label* _storageValueText = nullptr;
    // This and the storage icon both show the building's income type, since storage holds what the
    // cycles bring in.
    engine::ui::Image* _timeIcon = nullptr;
    engine::ui::Image* _storageIcon = nullptr;
    // The arrows are text characters, so these are labels despite their names. Both take their
    // sign from the level test.
    engine::ui::Label* _arrowImg = nullptr;
    engine::ui::Label* _arrowImg2 = nullptr;
    engine::ui::Label* _levelName = nullptr;
    engine::ui::Label* _plunderLevelText = nullptr;
    SwitchButton* _upgradeButton = nullptr;
    engine::ui::Image* _upgradeIcon = nullptr;
    engine::ui::Label* _upgradeTitle = nullptr;
    engine::ui::Label* _upgradeCost = nullptr;
    // After a full redraw exactly one of this plate and the upgrade button is active.
    engine::GameObject* _maxLevelPlate = nullptr;
    engine::ui::Label* _maxLevelText = nullptr;
    engine::ui::Label* _typeText = nullptr;
    engine::ui::Image* _typeTextIcon = nullptr;
    engine::ui::Label* _nameText = nullptr;
    // Holds the icon of the character's type and is shown while a character is assigned.
    engine::GameObject* _typeObj = nullptr;
    engine::ui::Image* _charIcon = nullptr;
    engine::ui::Label* _recommendcharacterText = nullptr;
    // Answers the caption above it: whether someone works here. _leverN and _typeN answer theirs
    // in the same way, for the level and for the type.
    engine::ui::Label* _characterN = nullptr;
    engine::ui::Label* _recommendlevelText = nullptr;
    engine::ui::Label* _leverN = nullptr;
    engine::ui::Label* _recommendtypeText = nullptr;
    engine::ui::Label* _typeN = nullptr;
    // Points up when the character's bonus type equals the building's, and is hidden when there is
    // no character row.
    engine::ui::Label* _typelArrowImage = nullptr;
};
