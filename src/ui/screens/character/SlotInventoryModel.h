#pragma once

#include "core/Enums.h"
#include "core/UpgradeResultStruct.h"
#include "player/AnalyticsEnums.h"
#include "player/SnapshotData.h"
#include "ui/framework/UIManager.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine
{
class Transform;
}

// What a slot-and-inventory screen shows and changes, from the player module behind it: the slots
// and which are open, the inventory rows in table order with what is owned of them, and the
// level-ups. The skill tab and the partner screen each have one; the rules stay in the module.
class SlotInventoryModel
{
public:
    // One inventory row and its look.
    struct Row
    {
        std::int64_t index = 0;
        eGradeType grade = eGradeType::Common;
        std::string icon;
        std::int32_t nameKey = 0;
    };
    // What is owned of a row.
    struct Owned
    {
        std::int64_t level = 0;
        std::int64_t copies = 0;
    };
    // What tells the screens apart besides their module.
    struct Kind
    {
        // The tutorial mask row that points at the second slot.
        std::int64_t guideMask;
        eAttentionType attention;
        UIManager::eAttentionEvent attentionEvent;
        eReinforceType reinforce;
        eSummonType resultType;
        std::int32_t titleKey;
    };

    virtual ~SlotInventoryModel() = default;

    // The save and its modules are there (a data check binds the screens without them).
    static bool Available();
    virtual const Kind& kind() const = 0;

    // ---- slots ----
    virtual int SlotCount() const = 0;
    virtual bool IsSlotUnlocked(int slot) const = 0;
    // The item in the slot; 0 when it is empty.
    std::int64_t SlotItem(int slot) const;
    // Index 0 empties the slot.
    virtual void SetSlot(int slot, std::int64_t index) = 0;
    // Why a closed slot is closed, in a tooltip beside it.
    virtual void ShowSlotCondition(int slot, const engine::Transform& anchor) const = 0;
    virtual bool NewSlotAvailable() const = 0;
    virtual void CheckedNewSlot() = 0;
    // The first slot holding the item, or -1.
    int SlotOf(std::int64_t index) const;
    // The first open slot that is empty, or -1.
    int BlankSlot() const;

    // ---- inventory ----
    // Empty while the tables are not loaded.
    virtual std::vector<Row> Rows() const = 0;
    // The row of an item; nullopt when the table has none.
    virtual std::optional<Row> RowOf(std::int64_t index) const = 0;
    std::optional<Owned> OwnedOf(std::int64_t index) const;
    virtual bool CanLevelUp(std::int64_t index) const = 0;
    virtual void LevelUp(std::int64_t index) = 0;
    virtual std::vector<UpgradeResultStruct> LevelUpAll() = 0;
    virtual double TotalEffectOwn() const = 0;
    // The owned-effect text of the row at a level (at least 1).
    virtual std::string EffectOwnText(std::int64_t index, std::int64_t level) const = 0;
    // Some owned item can level up now (the walk stops at the first).
    bool AnyCanLevelUp() const;
    // Raises the screen's red dot with AnyCanLevelUp.
    void RaiseLevelUpAttention() const;

protected:
    // The save's fields: the item of each slot, the owned items' levels and copies.
    virtual std::span<const std::int64_t> Selected() const = 0;
    virtual const SnapshotData::LongMap& Levels() const = 0;
    virtual const SnapshotData::LongMap& Copies() const = 0;
};
