/*
 * Answers the questions that are the same for every slot screen, using only the virtual accessors
 * of the derived model. Slots are read through SlotItem, which checks the range. Ownership is read
 * from two maps keyed by the index as decimal text, so the code converts between number and key in
 * both directions.
 */
#include "ui/screens/character/SlotInventoryModel.h"

#include "player/Player.h"
#include "player/SnapshotDataProperty.h"

#include <charconv>

namespace
{
// The whole key must be a number: "12" gives 12, while "12a", an empty key or a value too large
// for 64 bits gives nullopt.
std::optional<std::int64_t> IndexOf(const std::string& key)
{
    std::int64_t index = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), index);
    if (error != std::errc() || end != key.data() + key.size())
        return std::nullopt;
    return index;
}
} // namespace

bool SlotInventoryModel::Available()
{
    const SnapshotDataProperty& owner = Player::SnapshotDataProperty();
    return owner.HasData() && owner.HasModules();
}

// Locked slots are searched too, so SlotOf(0) can return a closed slot where BlankSlot would not.
int SlotInventoryModel::SlotOf(std::int64_t index) const
{
    for (int slot = 0; slot < SlotCount(); ++slot)
        if (SlotItem(slot) == index)
            return slot;
    return -1;
}

int SlotInventoryModel::BlankSlot() const
{
    for (int slot = 0; slot < SlotCount(); ++slot)
        if (IsSlotUnlocked(slot) && SlotItem(slot) == 0)
            return slot;
    return -1;
}

void SlotInventoryModel::RaiseLevelUpAttention() const
{
    // The result is passed on when it is false as well, not only when something can level up.
    if (UIManager::HasInstance())
        UIManager::Instance().RaiseAttention(kind().attention, AnyCanLevelUp());
}

std::int64_t SlotInventoryModel::SlotItem(int slot) const
{
    const std::span<const std::int64_t> selected = Selected();
    return slot >= 0 && static_cast<std::size_t>(slot) < selected.size() ? selected[static_cast<std::size_t>(slot)]
                                                                           : 0;
}

std::optional<SlotInventoryModel::Owned> SlotInventoryModel::OwnedOf(std::int64_t index) const
{
    const std::string key = std::to_string(index);
    const auto level = Levels().find(key);
    // The level entry alone decides ownership; a missing copies entry counts as 0 copies.
    if (level == Levels().end())
        return std::nullopt;
    const auto copies = Copies().find(key);
    return Owned{level->second, copies == Copies().end() ? 0 : copies->second};
}

bool SlotInventoryModel::AnyCanLevelUp() const
{
    for (const auto& [key, level] : Levels())
        if (const auto index = IndexOf(key); index && CanLevelUp(*index))
            return true;
    return false;
}
