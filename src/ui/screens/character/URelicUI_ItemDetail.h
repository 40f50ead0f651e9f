#pragma once

#include "core/Enums.h"
#include "ui/framework/UItemDetailBase.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine::ui
{
class Button;
class Image;
class Label;
} // namespace engine::ui
namespace Data
{
class RelicData;
class RelicEnhanceData;
} // namespace Data
class SwitchButton;

// The detail panel of one relic kind: one relic at a time (stepped with the arrows or picked from
// the bottom list of the kind's relics) with its level, effect and owned effect, the enhance with
// school credits up to level 100, and the equip that makes it the kind's relic.
class URelicUI_ItemDetail : public UItemDetailBase<Data::RelicData>
{
public:
    static constexpr std::int64_t kMaxLevel = 100;
    static constexpr const char* kButtons = "ItemDetailRect/ButtonsRect/";
    static constexpr const char* kElement = "ItemDetailRect/RelicElement/";
    static constexpr const char* kItems = "ItemsListRect/ItemsRect";

    // The tab's redraw, which also schedules the commit and the combat power.
    void Initialize(std::function<void()> redrawAction);
    // Opens on the kind's equipped relic (its first relic when none is).
    void Enable(eRelicType type);
    void Enable() override;
    void Disable() override;

    void ExecuteReinforce();
    void OnEquippedRelic();

protected:
    void InitReference() override;
    void OnRefresh() override;

private:
    friend class CharacterScreenComponents;
    void RedrawRelicTypeState(eRelicType type);
    int SlotState(int position) const override;
    void Redraw(const Data::RelicData& row) override;
    void RunRedrawAction();

    const Data::RelicEnhanceData* CurrentEnhanceData = nullptr;
    const Data::RelicData* PrevData = nullptr;
    std::function<void()> RelicRectRedrawAction;

    engine::ui::Label* _balanceText = nullptr;
    engine::ui::Button* _leftButton = nullptr;
    engine::ui::Button* _rightButton = nullptr;
    engine::ui::Image* _relicImage = nullptr;
    engine::ui::Label* _nameText = nullptr;
    engine::ui::Label* _levelText = nullptr;
    engine::ui::Label* _explanationText = nullptr;
    engine::ui::Label* _ownEffectTitle = nullptr;
    engine::ui::Label* _ownEffectText = nullptr;
    engine::ui::Button* _maxLevelButton = nullptr;
    engine::ui::Label* _maxLevelText = nullptr;
    engine::ui::Button* _reinforceButton = nullptr;
    engine::ui::Label* _reinforceText = nullptr;
    engine::ui::Label* _reinforcePriceText = nullptr;
    SwitchButton* _equipButton = nullptr;
    engine::ui::Label* _equipText = nullptr;
    engine::ui::Button* _notExistButton = nullptr;
    engine::ui::Label* _notExistText = nullptr;
    engine::ui::Label* _typeNameText = nullptr;
    std::vector<engine::GameObject*> _slotLock;
    // Template field: the lock overlay of each bottom slot.
    std::vector<std::string> _slotLockPaths;
};
