#pragma once

#include "DataTestSupport.h"
#include "data/loader/DataChecker.h"
#include "data/loader/DataManager.h"
#include "data/LocalizingTable.h"
#include "data/ProgressSaveView.h"
#include "data/loader/TableBase.h"
#include "data/loader/TableRegistry.h"
#include "engine/Log.h"
#include "support/TempDir.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace data_test
{

// A small Database folder written by a test, loaded through DataManager as the game loads it.
class DatabaseFolder
{
public:
    // Starts with a localisation table without texts.
    DatabaseFolder() : _dir("idlerpg-tables") { WriteTexts({}); }
    ~DatabaseFolder() { DataManager::UnloadTables(); }
    DatabaseFolder(const DatabaseFolder&) = delete;
    DatabaseFolder& operator=(const DatabaseFolder&) = delete;

    // Writes the table file: the lines joined by CR LF, no line break after the last.
    void Write(std::string_view table, std::initializer_list<std::string_view> lines) const
    {
        std::vector<std::string_view> all(lines);
        WriteLines(table, all);
    }
    void WriteLines(std::string_view table, const std::vector<std::string_view>& lines) const
    {
        std::string text;
        for (size_t i = 0; i < lines.size(); ++i)
        {
            if (i > 0)
                text += "\r\n";
            text += lines[i];
        }
        _dir.Write(std::filesystem::path("Database") / std::string(table), text);
    }
    // A localisation table with one text per key in every language.
    void WriteTexts(std::initializer_list<int> keys) const
    {
        std::vector<std::string> rows{"Index,KR,EN,JP,CN1,CN2"};
        for (const int key : keys)
            rows.push_back(std::to_string(key) + ",t,t,t,t,t");
        std::vector<std::string_view> views(rows.begin(), rows.end());
        WriteLines("LocalizingTable", views);
    }

    // A skill table whose rows `indexes` name the classes `classes`.
    void WriteSkills(std::initializer_list<std::pair<int, std::string_view>> skills) const
    {
        std::vector<std::string> rows{
            "Index,ClassAssembly,Grade,NameKey,ExplanationKey,EffectOwnKey,DurationTime,"
            "CoolTime,EffectKey,Coefficient,IntCoeffcient,EffectOwn,IconPath,DisableIconPath"};
        for (const auto& [index, className] : skills)
            rows.push_back(std::to_string(index) + "," + std::string(className) +
                           ",5,1,1,1,3,10,1,x,3,x,Icons/S.png,Icons/S_G.png");
        std::vector<std::string_view> views(rows.begin(), rows.end());
        WriteLines("SkillTable", views);
    }

    // Loads the tables of `registry` from this folder; they stay loaded until the folder goes.
    DataLoadReport Load(const TableRegistry& registry)
    {
        ResourceRoot root(_dir.Path());
        return DataManager::LoadTables(registry);
    }
    // The data check over this folder: load, then every table's reference check.
    DataLoadReport Check(const TableRegistry& registry) const
    {
        return DataChecker::Run(_dir.Path(), registry);
    }

    // The registry of the listed table classes, with the localisation table.
    template <typename... Tables>
    static TableRegistry Registry()
    {
        TableRegistry registry;
        registry.Add<LocalizingTable>();
        (registry.Add<Tables>(), ...);
        return registry;
    }

private:
    testing_support::TempDir _dir;
};

// Every defect of a report, one text each.
inline std::vector<std::string> Defects(const DataLoadReport& report)
{
    std::vector<std::string> texts;
    for (const auto& table : report.tables)
    {
        for (const auto& defect : table.defects)
            texts.push_back(defect.ToString());
    }
    return texts;
}

// A save for the tables to read, registered while it lives.
class FakeProgressSave final : public ProgressSaveView
{
public:
    FakeProgressSave() { ProgressSaveView::SetCurrent(this); }
    ~FakeProgressSave() override { ProgressSaveView::SetCurrent(nullptr); }
    FakeProgressSave(const FakeProgressSave&) = delete;
    FakeProgressSave& operator=(const FakeProgressSave&) = delete;

    const LevelMap& RelicLevelDictionary() const override { return relics; }
    const std::array<std::int64_t, 7>& SelectRelicArray() const override { return selectedRelics; }
    const LevelMap& TreasureLevelDictionary() const override { return treasures; }
    const std::array<std::int64_t, 6>& SelectTreasureArray() const override { return selectedTreasures; }
    const LevelMap& EncyclopediaLevelDictionary() const override { return collections; }

    LevelMap relics;
    std::array<std::int64_t, 7> selectedRelics{};
    LevelMap treasures;
    std::array<std::int64_t, 6> selectedTreasures{};
    LevelMap collections;
};

// Collects the warnings logged while it lives.
class WarningLog
{
public:
    WarningLog()
    {
        _previous = engine::Log::SetSink(
            [this](engine::Log::Level level, std::string_view message)
            {
                if (level == engine::Log::Level::Warning)
                    warnings.emplace_back(message);
            });
    }
    ~WarningLog() { engine::Log::SetSink(std::move(_previous)); }
    WarningLog(const WarningLog&) = delete;
    WarningLog& operator=(const WarningLog&) = delete;

    std::vector<std::string> warnings;

private:
    engine::Log::Sink _previous;
};

} // namespace data_test
