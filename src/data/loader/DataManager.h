#pragma once

#include "core/AddressablesSystem.h"
#include "core/Enums.h"
#include "core/TSingletonMono.h"
#include "data/loader/DataLoadReport.h"
#include "data/loader/TableRegistry.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

class TableBase;

// Loads every static data table once, in a fixed order, and holds them for the whole process.
// A table with a defect is not kept; the load goes on so that one run reports every defect, and the
// manager then stays unready (IsLoad false) with its state Failed and a message naming them all.
class DataManager final : public TSingletonMono<DataManager>
{
public:
    enum class eLoadState
    {
        NotLoaded,
        Loaded,
        Failed
    };

    struct TableEntry
    {
        eTableName name;
        std::string_view tableName;
    };
    static constexpr size_t TableCount = 41;
    // The load order; the names are the table class names.
    static constexpr std::array<TableEntry, TableCount> LoadOrder = {
        TableEntry{eTableName::CharacterTable, "CharacterTable"},
        TableEntry{eTableName::MonsterTable, "MonsterTable"},
        TableEntry{eTableName::StageTable, "StageTable"},
        TableEntry{eTableName::StatusTable, "StatusTable"},
        TableEntry{eTableName::SoundTable, "SoundTable"},
        TableEntry{eTableName::EffectTable, "EffectTable"},
        TableEntry{eTableName::LocalizingTable, "LocalizingTable"},
        TableEntry{eTableName::SkillTable, "SkillTable"},
        TableEntry{eTableName::DrawSummonTable, "DrawSummonTable"},
        TableEntry{eTableName::PartnerTable, "PartnerTable"},
        TableEntry{eTableName::TraitTable, "TraitTable"},
        TableEntry{eTableName::EquipmentTable, "EquipmentTable"},
        TableEntry{eTableName::TraitSynergyTable, "TraitSynergyTable"},
        TableEntry{eTableName::ContentsTable, "ContentsTable"},
        TableEntry{eTableName::QuestTable, "QuestTable"},
        TableEntry{eTableName::DialogueTable, "DialogueTable"},
        TableEntry{eTableName::GuideTable, "GuideTable"},
        TableEntry{eTableName::UIMaskTable, "UIMaskTable"},
        TableEntry{eTableName::RelicTable, "RelicTable"},
        TableEntry{eTableName::RelicEnhanceTable, "RelicEnhanceTable"},
        TableEntry{eTableName::IdleRewardTable, "IdleRewardTable"},
        TableEntry{eTableName::BlessTable, "BlessTable"},
        TableEntry{eTableName::MasteryTable, "MasteryTable"},
        TableEntry{eTableName::CollectionTable, "CollectionTable"},
        TableEntry{eTableName::TreasureTable, "TreasureTable"},
        TableEntry{eTableName::DailyQuestTable, "DailyQuestTable"},
        TableEntry{eTableName::ResearchTable, "ResearchTable"},
        TableEntry{eTableName::CouponTable, "CouponTable"},
        TableEntry{eTableName::PlunderTable, "PlunderTable"},
        TableEntry{eTableName::PlunderLevelTable, "PlunderLevelTable"},
        TableEntry{eTableName::PlunderQuestTable, "PlunderQuestTable"},
        TableEntry{eTableName::PurchasingTable, "PurchasingTable"},
        TableEntry{eTableName::SeasonTable, "SeasonTable"},
        TableEntry{eTableName::SeasonQuestTable, "SeasonQuestTable"},
        TableEntry{eTableName::SeasonRewardTable, "SeasonRewardTable"},
        TableEntry{eTableName::RouletteTable, "RouletteTable"},
        TableEntry{eTableName::AttendanceTable, "AttendanceTable"},
        TableEntry{eTableName::CharacterSkillTable, "CharacterSkillTable"},
        TableEntry{eTableName::StoryTable, "StoryTable"},
        TableEntry{eTableName::DungeonTable, "DungeonTable"},
        TableEntry{eTableName::OpeningTable, "OpeningTable"},
    };
    // The member name of a table, "" for a value that names no table.
    static std::string_view NameOf(eTableName name);

    // The outcome of the start-up load: Failed lets start-up stop with GetLoadError instead of
    // waiting for IsLoad forever.
    eLoadState GetLoadState() const { return _loadState; }
    // Every defect of the start-up load, one per line; empty when it succeeded.
    const std::string& GetLoadError() const { return _loadError; }

    // Loads the tables that have a class in `registry`, in load order, from the resources under
    // "Database/", replacing what was loaded before. Tables with defects are not kept.
    static DataLoadReport LoadTables(const TableRegistry& registry = TableRegistry::Game());
    // Drops every table (tests start from a fresh state).
    static void UnloadTables();
    // Moves with every load and unload, so what is worked out from the tables can tell it is stale.
    static std::uint64_t Revision() { return revision_; }

    // The loaded table of class T, or null when it is not loaded.
    template <typename T>
    static T* Find()
    {
        constexpr size_t position = PositionOf(T::TableName);
        static_assert(position < TableCount, "the table class names a table outside the load order");
        return static_cast<T*>(Tables()[position].get());
    }
    // The loaded table of class T; asking before the tables have loaded is a programming error.
    template <typename T>
    static T& Get()
    {
        if (T* table = Find<T>())
            return *table;
        throw std::logic_error("table " + std::string(NameOf(T::TableName)) + " is not loaded");
    }
    static TableBase* Find(eTableName name);

    // The content loader, made by the start-up set-up (or the first request) and kept for the
    // whole process.
    static ::AddressablesSystem& Addressables();

protected:
    // Start-up: loads the game's tables, logs every defect as an error, sets IsLoad when all loaded.
    void OnInitialize() override;

private:
    static constexpr size_t PositionOf(eTableName name)
    {
        for (size_t i = 0; i < TableCount; ++i)
        {
            if (LoadOrder[i].name == name)
                return i;
        }
        return TableCount;
    }
    using TableArray = std::array<std::unique_ptr<TableBase>, TableCount>;
    // Inline, as every table read passes here; the array is made on the first call.
    static TableArray& Tables()
    {
        static TableArray& tables = CreateTables();
        return tables;
    }
    static TableArray& CreateTables();
    static inline std::uint64_t revision_ = 0;

    eLoadState _loadState = eLoadState::NotLoaded;
    std::string _loadError;
};
