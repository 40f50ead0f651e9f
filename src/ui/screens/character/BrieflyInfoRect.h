/*
 * Declares the panel's bindings and the values its drawing keeps between calls. The child pointers
 * are null until InitReference looks them up, and the panel does not own what they point to.
 * OnDrawCharacter starts from the main character, while the private level handlers take the
 * character and level named by the event, since another character may have gained the level.
 */
#pragma once

#include "core/Enums.h"
#include "engine/Connection.h"
#include "engine/Vector2.h"
#include "ui/framework/UBaseSubUI.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Data
{
struct CharacterData;
}
namespace engine
{
class RectTransform;
}
namespace engine::ui
{
class Button;
class Image;
class Label;
} // namespace engine::ui
class CharacterPassiveButton;

// The brief panel of the information tab: the main character's unique skill, basic attack and
// passives in one scrolling column. It also announces what a level-up unlocks, on any screen.
class BrieflyInfoRect : public UBaseSubUI
{
public:
    static constexpr std::string_view kContentPath = "Scroll View/Viewport/Content";
    static constexpr std::string_view kUniquePath = "Scroll View/Viewport/Content/UniqueSkillRect";
    static constexpr std::string_view kMeleePath = "Scroll View/Viewport/Content/MeleeAttackRect";
    static constexpr std::string_view kPassivePath = "Scroll View/Viewport/Content/PassiveRect";
    // The widths the two texts are measured at, and the basic-attack block's floor.
    static constexpr float kSkillTextWidth = 400.0f;
    static constexpr float kAttackTextWidth = 280.0f;
    // Both the threshold for a long text and the part added to its height; shorter texts get
    // kMeleeShortHeight as the whole height.
    static constexpr float kMeleeBaseHeight = 120.0f;
    static constexpr float kMeleeShortHeight = 200.0f;
    static constexpr float kContentWidth = 410.0f;

    void InitReference() override;
    void Enable() override;
    void Disable() override;

    void OnDrawCharacter();
    void DirtyRectsCurrentFrame(const Data::CharacterData& row);
    void OnPressedSkillIcon();
    void OnPressedPassiveButton(eStatusType stat, float value, std::int32_t position);
    // Gives -1 for a level that unlocks no passive, so test the result before indexing with it.
    static std::int32_t GetPassiveIndexByLevel(std::int64_t level);
    // The basic-attack block's height for a text of height h.
    static float MeleeHeight(float textHeight);

protected:
    void OnRefresh() override;

private:
    void RedrawPassiveSkillState(std::int64_t characterIndex, std::int64_t level);
    void ShowSkillReleasePopUp(std::int64_t characterIndex, std::int64_t level);
    void ShowPassiveSkillPopUp(std::int64_t characterIndex, std::int64_t level);
    void ShowUniqueSkillPopUp(std::int64_t characterIndex, std::int64_t level);
    void DrawUniqueSkill(const Data::CharacterData& row, bool locked);

    // The character whose texts and heights OnDrawCharacter last laid out; the -1 makes the first
    // drawing count as a change.
    std::int64_t _lastChangedCharacterindex = -1;
    // Filled once in InitReference and not reordered after, which keeps the positions captured by
    // the click actions valid.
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
    engine::RectTransform* _contentTr = nullptr;
    engine::RectTransform* _skillTooltipTargetRect = nullptr;
    engine::GameObject* _skillLvtextObj = nullptr;
    engine::ui::Label* _skillLvtext = nullptr;
    engine::RectTransform* _uniqueRect = nullptr;
    engine::RectTransform* _meleeRect = nullptr;
    engine::RectTransform* _passiveRect = nullptr;
    // The block's size before any text height is added; drawing reads it and must not write it
    // back.
    engine::Vector2 _uniqueRectSize;
    // The width comes from the child, the height from kMeleeBaseHeight.
    engine::Vector2 _meleeRectSize;
    engine::GameObject* _block = nullptr;
    // Holds the two level event connections for as long as the panel exists.
    std::vector<engine::Connection> _connections;
};
