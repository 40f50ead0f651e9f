#pragma once

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/framework/SwitchImage.h"
#include "ui/framework/UBaseSubUI.h"
#include "ui/results/ResultAssets.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <fmt/format.h>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// What the relic and the treasure detail panels share: the rows of the open kind with the one
// shown, stepped with the arrows or picked from the bottom slots, each slot showing its row's icon
// in the look of an equipped, owned or not owned item, with the equipped marks beside it. The
// panels read their own tables; what a row shows is theirs.
template <typename Row>
class UItemDetailBase : public UBaseSubUI
{
public:
    void OnLeftButtonPressed() { RedrawByImageButton(_currentDataArrayIndex - 1); }
    void OnRightButtonPressed() { RedrawByImageButton(_currentDataArrayIndex + 1); }
    // Shows the row at a slot position; nothing for a position without one.
    void RedrawByImageButton(int position)
    {
        if (position < 0 || position >= static_cast<int>(_currentTypeDatas.size()))
            return;
        _currentDataArrayIndex = position;
        Redraw(*_currentTypeDatas[static_cast<std::size_t>(position)]);
    }
    const Row* CurrentData() const
    {
        const auto at = static_cast<std::size_t>(_currentDataArrayIndex);
        return _currentDataArrayIndex >= 0 && at < _currentTypeDatas.size() ? _currentTypeDatas[at] : nullptr;
    }

protected:
    // The look of a slot: 0 the kind's equipped item, 1 owned, 2 not owned; -1 no row there.
    virtual int SlotState(int position) const = 0;
    virtual void Redraw(const Row& row) = 0;

    // Binds every slot image below `items` (hidden ones too): its first child's image is the icon,
    // "EquippedBG" and "Check" under the slot's parent are the equipped marks; its three looks
    // follow SlotState and a tap on it shows its row. `panel` names the panel when a part is missing.
    void BindSlots(engine::GameObject& items, std::string_view panel)
    {
        for (SwitchImage* slot : items.GetComponentsInChildren<SwitchImage>(true))
        {
            engine::Transform& t = slot->transform();
            engine::ui::Image* icon =
                t.childCount() > 0 ? t.GetChild(0).gameObject().GetComponent<engine::ui::Image>() : nullptr;
            engine::Transform* equippedBG = SlotPart(*slot, "EquippedBG");
            engine::Transform* check = SlotPart(*slot, "Check");
            if (!icon || !equippedBG || !check)
                throw std::runtime_error(fmt::format("{}: slot '{}' needs an icon, 'EquippedBG' and 'Check'",
                                                     panel, slot->gameObject().name()));
            const int position = static_cast<int>(_targetTypeLists_BG_Img.size());
            for (int state = 0; state < 3; ++state)
                slot->SetSwitchCondition(state,
                                         [this, position, state] { return SlotState(position) == state; });
            if (auto* button = slot->gameObject().template GetComponent<engine::ui::Button>())
                button->onClick.Add([this, position] { RedrawByImageButton(position); });
            _targetTypeLists_BG_Img.push_back(slot);
            _slotIcons.push_back(icon);
            _slotEquippedMarks.push_back({&equippedBG->gameObject(), &check->gameObject()});
        }
    }
    // A child of the slot's parent; null when there is none.
    static engine::Transform* SlotPart(const SwitchImage& slot, std::string_view name)
    {
        engine::Transform* holder = slot.transform().parent();
        return holder ? holder->Find(name) : nullptr;
    }

    // Opens a kind (null: one without rows): its rows in table order, each slot with its row's
    // icon (none past the rows), and the equipped one shown, else the first.
    template <typename TypeArray>
    void OpenRows(const TypeArray* rows, std::int64_t equipped)
    {
        _currentDataArrayIndex = 0;
        _currentTypeDatas.clear();
        if (rows)
            for (const Row* row : *rows)
                if (row)
                    _currentTypeDatas.push_back(row);
        for (std::size_t i = 0; i < _slotIcons.size(); ++i)
            _slotIcons[i]->SetSprite(i < _currentTypeDatas.size()
                                         ? ResultAssets::Sprite(_currentTypeDatas[i]->IconPath)
                                         : std::string());
        for (std::size_t i = 0; i < _currentTypeDatas.size(); ++i)
            if (_currentTypeDatas[i]->Index == equipped)
                _currentDataArrayIndex = static_cast<int>(i);
    }

    // Each slot takes its look again, and the equipped marks stand beside the equipped item's.
    void RedrawSlots()
    {
        for (std::size_t i = 0; i < _targetTypeLists_BG_Img.size(); ++i)
        {
            _targetTypeLists_BG_Img[i]->Refresh();
            const bool equipped = _targetTypeLists_BG_Img[i]->CurrentState() == 0;
            for (engine::GameObject* mark : _slotEquippedMarks[i])
                mark->SetActive(equipped);
        }
    }
    // The slot shows the look of an item locked away.
    bool IsSlotLocked(std::size_t slot) const
    {
        return slot < _targetTypeLists_BG_Img.size() &&
               _targetTypeLists_BG_Img[slot]->sprite() == _lockedSlotSprite;
    }

    // The rows of the open kind, in table order, and the position of the shown one (-1 before the
    // first opening).
    std::vector<const Row*> _currentTypeDatas;
    int _currentDataArrayIndex = -1;
    // The bottom slots, their icons and their equipped marks ("EquippedBG", "Check").
    std::vector<SwitchImage*> _targetTypeLists_BG_Img;
    std::vector<engine::ui::Image*> _slotIcons;
    std::vector<std::array<engine::GameObject*, 2>> _slotEquippedMarks;
    // Template field: the look of a slot whose item is locked away.
    std::string _lockedSlotSprite;
};
