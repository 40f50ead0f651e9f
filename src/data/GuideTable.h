#pragma once

#include "core/Enums.h"
#include "data/GuideData.h"
#include "data/loader/TableBase.h"
#include "engine/Component.h"
#include "engine/OrderedMap.h"
#include "engine/Ref.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

// The tutorial guides in table order, each with its script read at load.
class GuideTable final : public TableBase
{
public:
    static constexpr eTableName TableName = eTableName::GuideTable;

    GuideTable() = default;

    // The guide of a key that must exist; a missing key throws std::out_of_range. The script's
    // steps keep their finished flags while it runs, hence the changeable form.
    const Data::GuideData& Item(int32_t key) const;
    Data::GuideData& Item(int32_t key);
    bool Contains(int32_t key) const { return _guideDic.contains(key); }
    // The guide of a key, or null: one lookup where Contains then Item take two.
    const Data::GuideData* Find(int32_t key) const
    {
        const auto found = _guideDic.find(key);
        return found == _guideDic.end() ? nullptr : &found->second;
    }
    // Keys 0 to 63 and 100 to 163 each have a completion bit of their own in the save; the table
    // refuses any other key.
    static constexpr bool HasOwnCompletionBit(int32_t key)
    {
        return (key >= 0 && key < 64) || (key >= 100 && key < 164);
    }
    // Every guide in table order.
    const engine::OrderedMap<int32_t, Data::GuideData>& GetGuideData() const { return _guideDic; }
    engine::OrderedMap<int32_t, Data::GuideData>& GetGuideData() { return _guideDic; }

    // Filled and read by the tutorial: per guide, the buttons it locked (one slot per entry of its
    // ActiveButtonPath) and the press hooks added to them.
    std::unordered_map<int32_t, std::vector<engine::Ref<engine::Component>>> GuideActiveUIDictioanry;
    std::unordered_map<int32_t, std::vector<engine::Ref<engine::Component>>> GuideTriggerDictioanry;

    // Hint texts, the rows the scripts and conditions name.
    void CheckReferences(std::vector<TableDefect>& defects) const override;

protected:
    void OnLoad() override;

private:
    engine::OrderedMap<int32_t, Data::GuideData> _guideDic;
};
