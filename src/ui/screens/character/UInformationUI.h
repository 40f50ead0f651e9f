#pragma once

#include "core/Enums.h"
#include "engine/Connection.h"
#include "ui/framework/UBaseSubUI.h"
#include "ui/screens/character/ManaStoneFeed.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace engine
{
class Animator;
}
namespace engine::ui
{
class Image;
class Label;
} // namespace engine::ui
class BrieflyInfoRect;
class CharacterPassiveButton;
class DetailInfoRect;
class UEquipmentUI;
class GradeButton;
class SwitchButton;

// The information tab of the character menu: the main character's profile, level and experience,
// passives, the equipped weapon and armor (which open their screens), the brief or the detailed
// stat panel, and the mana-stone button that feeds the main character by tap or hold.
class UInformationUI : public UBaseSubUI
{
public:
    enum class eSubUI
    {
        None = 0,
        WeaponUI = 1,
        ArmorUI = 2,
        RingUI = 3,
    };

    // Paths below the tab.
    static constexpr std::string_view kNamePath = "ProfileRect/Text_Name";
    static constexpr std::string_view kLevelPath = "ProfileRect/Text_Level";
    static constexpr std::string_view kProfilePath = "ProfileRect/Img_ProfileBG/Img_Profile";
    static constexpr std::string_view kEquipmentPath = "ProfileRect/Text_Equipment";
    static constexpr std::string_view kWeaponPath = "ProfileRect/Btn_Weapon";
    static constexpr std::string_view kArmorPath = "ProfileRect/Btn_Armor";
    static constexpr std::string_view kChangePath = "ProfileRect/Btn_ChangeCharacter";
    static constexpr std::string_view kExpTextPath = "ProfileRect/FillImageRect/BG/filltext";
    static constexpr std::string_view kExpFillPath = "ProfileRect/FillImageRect/BG/fillImg";
    static constexpr std::string_view kBriefPath = "BrieflyInfoRect";
    static constexpr std::string_view kDetailPath = "DetailInfoRect";
    static constexpr std::string_view kSkillPath = "Btn_Skill";
    static constexpr std::string_view kStatusPath = "Btn_Status";
    static constexpr std::string_view kUpgradePath = "Btn_Upgrade";
    static constexpr std::string_view kCountPath = "Btn_Upgrade/Img_PointFrame/valueText";
    static constexpr std::string_view kExitPath = "Btn_Exit";
    static constexpr std::string_view kWeaponScreenPath = "WeaponRect";
    static constexpr std::string_view kArmorScreenPath = "ArmorRect";
    static constexpr float kTapSeconds = ManaStoneFeed::kTapSeconds;

    // ---- screen ----
    void InitReference() override;
    void Enable() override;
    void Disable() override;

    // ---- sub-screens and panels ----
    eSubUI SubUI() const { return _currentSubUI; }
    void SetSubUI(eSubUI value);
    void SetDetailStatus(bool isDetail);
    bool IsDetail() const { return _isDetail; }
    // What the weapon and armor screens tell their host when they go back.
    void Broadcast_ResetSubUI();
    void Broadcast_ShowIcons(int type);
    // The weapon (1) or armor (2) screen.
    UEquipmentUI* EquipmentScreen(int type) const;

    // ---- the mana-stone button ----
    void OnClickDownUpgrade();
    void OnClickUpUpgrade();
    void OnExitUpgrade();
    bool IsHolding() const { return _feed.IsHolding(); }

    // The unlock level of passive position i (0 outside the unlock table).
    static std::int32_t GetRequiredLevel(std::int32_t i);
    // The experience a level's bar runs to.
    static std::int64_t TargetExp(std::int64_t level);

protected:
    void OnRefresh() override;
    void LateUpdate() override;

private:
    void UpdateProfile();
    void SetLevel(std::int64_t level);
    void DrawBar();
    void DrawPassive(std::size_t position, std::int64_t level);
    void SetUpgradeLook(bool enabled);
    void RedrawStoneTexts();
    void OnChangedCharacterLevel(std::int64_t characterIndex, std::int64_t level);
    void OnChangedCharacterExp(std::int64_t characterIndex, std::int64_t exp);
    void OnDrawPassive(std::int64_t characterIndex, std::int64_t passiveNumber);
    UBaseSubUI* Screen(eSubUI value) const;

    std::array<UEquipmentUI*, 3> _subUIDic{};
    eSubUI _currentSubUI = eSubUI::None;
    bool _isDetail = false;
    std::int64_t _currentProfileIndex = 0;
    std::int64_t _currentCharacterEXP = -1;
    std::int64_t _currentCharacterTargetExp = -1;
    std::int64_t _currentCharacterlevel = -1;
    ManaStoneFeed _feed;
    std::vector<CharacterPassiveButton*> _passiveButtonArr;

    engine::ui::Label* _subjectText = nullptr;
    engine::ui::Label* _nameText = nullptr;
    engine::ui::Label* _levelText = nullptr;
    engine::ui::Image* _profileImage = nullptr;
    engine::ui::Label* _equipmentText = nullptr;
    GradeButton* _weaponButton = nullptr;
    GradeButton* _armorButton = nullptr;
    engine::ui::Label* _expText = nullptr;
    engine::ui::Image* _expFill = nullptr;
    BrieflyInfoRect* _brief = nullptr;
    DetailInfoRect* _detail = nullptr;
    SwitchButton* _skillButton = nullptr;
    SwitchButton* _statusButton = nullptr;
    engine::ui::Label* _skillText = nullptr;
    engine::ui::Label* _statusText = nullptr;
    SwitchButton* _upgradeButton = nullptr;
    engine::ui::Label* _enhanceText = nullptr;
    engine::ui::Label* _countText = nullptr;
    engine::GameObject* _attention = nullptr;
    std::vector<engine::Connection> _connections;
};
