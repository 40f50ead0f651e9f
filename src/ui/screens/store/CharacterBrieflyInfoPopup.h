/*
 * Declares a popup whose contents are chosen by one index, which StoreComponents exposes to the
 * template under the name "characterIndex". The path constants name the controls relative to the
 * popup, and the private pointers are typed slots for such controls. Those pointers start null, so
 * drawing code depends on them having been filled first. The public side is the set of UBaseSubUI
 * overrides plus two read-only accessors, while the drawing steps stay private.
 */
#pragma once

#include "ui/framework/UBaseSubUI.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Data
{
// A forward declaration is enough here because the row is only taken by reference. Code that reads
// its fields has to include the full definition.
struct CharacterData;
}
namespace engine::ui
{
class Button;
class Image;
class Label;
} // namespace engine::ui
class CharacterPassiveButton;

// The summary of an offered character: portrait, graded name, its passive bonuses with the level
// that unlocks each (lit once the player's copy reached it), its unique skill and its basic attack.
// The three offered heroes also get their fixed introduction lines. The character is the
// template's.
class CharacterBrieflyInfoPopup : public UBaseSubUI
{
public:
    static constexpr const char* kProfileName = "ProfileRect/Text_Name";
    static constexpr const char* kProfileImage = "ProfileRect/Img_ProfileBG/Img_Profile";
    static constexpr const char* kName1 = "BrieflyInfoRect/Name1";
    static constexpr const char* kName2 = "BrieflyInfoRect/Name2";
    static constexpr const char* kName3 = "BrieflyInfoRect/Name3";
    static constexpr const char* kTitle = "BrieflyInfoRect/Text_Title";
    static constexpr const char* kExit = "BrieflyInfoRect/Btn_Exit";
    static constexpr const char* kPassiveRect = "BrieflyInfoRect/PassiveRect";
    static constexpr const char* kEffectSubject = "BrieflyInfoRect/PassiveRect/Text_EffectSubject";
    static constexpr const char* kSkillSubject = "BrieflyInfoRect/UniqueSkillRect/Text_SkillSubject";
    static constexpr const char* kSkillName = "BrieflyInfoRect/UniqueSkillRect/Text_SkillName";
    static constexpr const char* kSkillInfo = "BrieflyInfoRect/UniqueSkillRect/Text_SkillExplanation";
    // The button is the parent in this branch: its path is a prefix of the icon, lock object and
    // lock text paths below. Renaming "Img_Skill" in the template therefore means changing all
    // four constants.
    static constexpr const char* kSkillButton = "BrieflyInfoRect/UniqueSkillRect/Img_Skill";
    static constexpr const char* kSkillIcon = "BrieflyInfoRect/UniqueSkillRect/Img_Skill/Image";
    // This is the object that holds the lock text, not the label itself, which is why it has a
    // GameObject pointer of its own next to the label's pointer.
    static constexpr const char* kSkillLock = "BrieflyInfoRect/UniqueSkillRect/Img_Skill/textObj";
    static constexpr const char* kSkillLockText =
        "BrieflyInfoRect/UniqueSkillRect/Img_Skill/textObj/Text_Lock";
    static constexpr const char* kAttackSubject = "BrieflyInfoRect/MeleeAttackRect/Text_defaultAttackSubject";
    static constexpr const char* kAttackInfo = "BrieflyInfoRect/MeleeAttackRect/Text_defaultAttack";
    static constexpr const char* kAttackIcon = "BrieflyInfoRect/MeleeAttackRect/Img_NormalAttack/Img_Icon";
    // The passive lines, "BrieflyInfoRect/PassiveRect/Img_Passive1/Text" on.
    static std::string PassiveLinePath(std::size_t i);
    // Also sets the size of _passiveTexts, so valid line indexes run from 0 to 4. The paths count
    // from 1, so index 0 belongs to "Img_Passive1".
    static constexpr std::size_t kPassiveLines = 5;

    void InitReference() override;
    // Texts and the character's data, then shown.
    void Enable() override;
    void Disable() override;

    std::int64_t CharacterIndex() const { return characterIndex; }
    // Hands out a reference to the popup's own list, without a copy. It must not be used after the
    // popup is gone, and the pointers in it may not be assumed to outlive their buttons.
    const std::vector<CharacterPassiveButton*>& PassiveButtons() const { return _characterPassiveButtons; }

protected:
    void OnRefresh() override;

private:
    // StoreComponents::Register takes the address of the private characterIndex to bind it as a
    // template field, which needs this friendship.
    friend class StoreComponents;
    void OnDrawCharacter();
    void DirtyRectsCurrentFrame(const Data::CharacterData& row);

    // Template field.
    std::int64_t characterIndex = 0;

    std::vector<CharacterPassiveButton*> _characterPassiveButtons;
    engine::ui::Label* _skillNameText = nullptr;
    engine::ui::Label* _skillInfoText = nullptr;
    engine::ui::Button* _skillIconBtn = nullptr;
    engine::ui::Image* _skillIcon = nullptr;
    engine::ui::Label* _effectSubject = nullptr;
    engine::ui::Label* _skillSubject = nullptr;
    engine::ui::Label* _defaultAttackSubject = nullptr;
    engine::ui::Label* _defaultAttackInfoText = nullptr;
    engine::ui::Image* _defaultAttackIcon = nullptr;
    engine::GameObject* _skillLvtextObj = nullptr;
    engine::ui::Label* _skillLvtext = nullptr;
    engine::ui::Label* _name1 = nullptr;
    engine::ui::Label* _name2 = nullptr;
    engine::ui::Label* _name3 = nullptr;
    // The braces set all the entries to null. Without them the array would start with
    // indeterminate pointers, which a null check could not detect.
    std::array<engine::ui::Label*, kPassiveLines> _passiveTexts{};
    engine::ui::Image* _profileImage = nullptr;
    engine::ui::Label* _nameText = nullptr;
    engine::ui::Label* _titleText = nullptr;
};
