#pragma once

#include "core/Enums.h"
#include "engine/Object.h"
#include "engine/Vector2.h"
#include "player/KeptCharacterLevel.h"
#include "ui/framework/UBaseSubUI.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui
{
class Button;
class Image;
} // namespace engine::ui
class BaseCharacterSkill;
class BaseSkill;
class Character;
class SwitchButton;

// The skill row at the bottom of the battle: six slots for the equipped skills, the current hero's
// unique skill and the auto-skill toggle. Each late pass every slot mirrors its skill's state
// (locked, empty, ready, in use, cooling down) with its icon, button sprite, fill and glow; a tap
// on a ready skill casts it.
class UQuickSlot : public UBaseSubUI
{
public:
    static constexpr int SlotCount = 6;

    void InitReference() override;
    void Enable() override;
    void Disable() override;

    bool IsPossibleToUsePassiveSkill();
    void OnChangeState(int slot, eSkillState state);
    void OnChangePassiveState(eSkillState state);

    eSkillState ShownState(int slot) const { return _currentSkillStateList[static_cast<std::size_t>(slot)]; }
    eSkillState ShownPassiveState() const { return _currentPassiveState; }

    // Template fields (layout units).
    engine::Vector2 LockedSize{60.0f, 84.0f};
    engine::Vector2 UnlockedSize{100.0f, 100.0f};

protected:
    void LateUpdate() override;

private:
    friend class HudComponents;
    void OnClickSlot(int slot);
    void OnClickAuto();
    void RedrawAuto();
    void OnTrackingSkillState(int slot);
    void OnTrackingPassiveSkill();
    static BaseSkill* LiveSkill(std::int64_t index);
    // The live skill of a slot's index, looked up again only when the index or the tables change.
    BaseSkill* SlotSkill(std::size_t slot, std::int64_t index);
    // The hero on the field, cast again only when another object is the hero.
    Character* CurrentHero();
    static std::string_view IconOf(const std::string& address);

    SwitchButton* _autoSkillButton = nullptr;
    engine::ui::Image* _autoImage = nullptr;
    engine::GameObject* _autoOnEffect = nullptr;
    // Element 0 auto off, 1 auto on.
    std::vector<std::string> _autoSpriteArr;
    // Element 0 locked or empty, 1 ready, 2 in use, 3 cooling down.
    std::vector<std::string> _buttonSpriteList;
    std::string _lockSprite;
    // Paths of the six slot glows and of the passive slot's glow.
    std::vector<std::string> _skillBtnEffectPaths;
    std::string _passiveSkillBtnEffectPath;

    std::array<engine::GameObject*, SlotCount> _SkillBtnEffect{};
    engine::GameObject* _PassiveSkillBtnEffect = nullptr;
    std::array<engine::ui::Button*, SlotCount> _buttonList{};
    std::array<engine::ui::Image*, SlotCount> _buttonImageList{};
    std::array<engine::ui::Image*, SlotCount> _iconList{};
    std::array<engine::ui::Image*, SlotCount> _fillList{};
    std::array<std::int64_t, SlotCount> _skillKeyList{};
    std::array<eSkillState, SlotCount> _currentSkillStateList{};
    std::array<std::int64_t, SlotCount> _slotSkillIndex{};
    std::array<BaseSkill*, SlotCount> _slotSkill{};
    std::uint64_t _slotSkillTables = 0;
    engine::ObjectHandle _heroHandle{};
    Character* _hero = nullptr;

    engine::ui::Button* _passiveButton = nullptr;
    engine::ui::Image* _passiveSkillIcon = nullptr;
    engine::ui::Image* _passiveFillImage = nullptr;
    eSkillState _currentPassiveState = eSkillState::None;
    std::int64_t _characterSkillOwnerIdx = -1;
    // The owner's key in the save's level map; nullptr for an index the map cannot hold.
    const std::string* _characterSkillOwnerKey = nullptr;
    KeptCharacterLevel _ownerLevel;
    BaseCharacterSkill* _characterSkill = nullptr;
};
