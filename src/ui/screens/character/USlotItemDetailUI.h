#pragma once

#include "ui/framework/UBaseSubUI.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine::ui
{
class Image;
class Label;
} // namespace engine::ui
class GradeButton;
class SlotInventoryModel;
class SwitchButton;

// The detail panel of one item of a slot-and-inventory screen: its cell, name, grade, level and
// copies toward the next level, its owned effect, and the equip and level-up buttons. The kinds
// add their own values (a skill's explanation and cooldown, a partner's damage, speed and tags).
class USlotItemDetailUI : public UBaseSubUI
{
public:
    static constexpr std::int64_t kMaxLevel = 100;
    static constexpr const char* kEquip = "Btn_Equip";
    static constexpr const char* kUpgrade = "Btn_Upgrade";
    static constexpr const char* kExit = "Btn_Exit";

    // Binds with the screen's model and its two callbacks: enter ChangeSlot mode with an item,
    // redraw the screen.
    void Initialize(SlotInventoryModel& model, std::function<void(std::int64_t)> onStateChangeMode,
                    std::function<void()> onRedrawParent);
    void Enable() override;
    void Disable() override;
    void DisableWithoutAnimation() override;
    void SetIndex(std::int64_t index);
    // The item shown; 0 while closed.
    std::int64_t SelectIndex() const { return _selectIndex; }
    void OnClickEquip();
    void OnClickUpgrade();

protected:
    void InitReference() override;
    void OnRefresh() override;
    // The kind's own parts and texts.
    virtual void BindKind() = 0;
    virtual void RefreshKind() {}
    // The kind's values at a level (at least 1).
    virtual void DrawKindValues(std::int64_t index, std::int64_t level) = 0;
    // The kind's texts beside the name and grade.
    virtual void DrawKindTexts(std::int64_t) {}
    SlotInventoryModel& Model() const { return *_model; }

private:
    void SetText();
    void SetVariableText(std::int64_t level, std::int64_t exp, std::int64_t requireExp);

    SlotInventoryModel* _model = nullptr;
    std::function<void(std::int64_t)> OnStateChangeMode;
    std::function<void()> OnRedrawParent;
    std::int64_t _selectIndex = 0;
    GradeButton* _gradeButton = nullptr;
    SwitchButton* _equipButton = nullptr;
    engine::ui::Label* _equipText = nullptr;
    SwitchButton* _upgradeButton = nullptr;
    engine::ui::Label* _upgradeText = nullptr;
    engine::ui::Label* _nameText = nullptr;
    engine::ui::Label* _gradeText = nullptr;
    engine::ui::Label* _levelText = nullptr;
    engine::ui::Label* _expText = nullptr;
    engine::ui::Label* _effectOwnCaption = nullptr;
    engine::ui::Label* _effectOwnText = nullptr;
    engine::ui::Image* _progressImage = nullptr;
    // "Lv." and the level.
    std::string _levelStringBuilder;
};
