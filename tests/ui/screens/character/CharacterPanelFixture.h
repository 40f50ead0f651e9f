#pragma once

#include "battle/stages/StageManager.h"
#include "core/TimeManager.h"
#include "engine/Resources.h"
#include "engine/TemplateLibrary.h"
#include "player/FakeLinks.h"
#include "player/PlayerContext.h"
#include "support/TempDir.h"
#include "ui/hud/HudFixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>

namespace testing_support
{

// A copy of the packaged assets (the game reads nothing through links) with some tables of the
// database replaced.
class FixtureAssets
{
public:
    // Table name -> its whole text (CR LF lines).
    explicit FixtureAssets(const std::map<std::string, std::string>& tables) : dir_("idlerpg-assets")
    {
        namespace fs = std::filesystem;
        fs::copy(IDLERPG_SOURCE_ASSETS, dir_.Path(), fs::copy_options::recursive);
        for (const auto& [name, text] : tables)
            dir_.Write(fs::path("Database") / name, text);
    }
    const std::filesystem::path& Path() const { return dir_.Path(); }
    // The lines of a packaged table: the header and the rows whose first cell passes `keep`.
    template <typename Keep>
    static std::string Rows(const std::string& table, Keep keep)
    {
        std::ifstream in(std::filesystem::path(IDLERPG_SOURCE_ASSETS) / "Database" / table, std::ios::binary);
        std::stringstream all;
        all << in.rdbuf();
        std::string text = all.str();
        std::string out;
        std::size_t start = 0;
        bool header = true;
        while (start < text.size())
        {
            std::size_t end = text.find("\r\n", start);
            if (end == std::string::npos)
                end = text.size();
            const std::string line = text.substr(start, end - start);
            if (header || keep(line.substr(0, line.find(','))))
                out += (out.empty() ? "" : "\r\n") + line;
            header = false;
            start = end + 2;
        }
        return out;
    }

private:
    TempDir dir_;
};

// The character panel's tabs and the partner screen over a scripted save, as HudFixture has it,
// with recorded uploads; the battle's stage and time managers are there for the screens that hold
// the game.
class CharacterPanelFixture : public HudFixture
{
protected:
    CharacterPanelFixture() { StartPlayer(); }

    // Loads the tables and templates from other assets, then starts a new player over them.
    void UseAssets(const std::filesystem::path& root)
    {
        DataManager::UnloadTables();
        engine::Resources::SetRoot(root);
        engine::TemplateLibrary::Clear();
        DataManager::LoadTables();
        StartPlayer();
    }
    // A new player over a save that `load` may script first, as a loaded save would be (the modules
    // keep what they derive from the save from the start).
    void StartPlayer(const std::function<void(SnapshotData&)>& load = {})
    {
        PlayerContext context;
        context.Tooltip = &tooltips;
        context.Network = &network;
        Player::Reset(std::move(context));
        auto data = std::make_unique<SnapshotData>(DateTime{});
        data->SetCurrentStageIndex(1);
        data->SetIsStageClearUpdateReward(true);
        if (load)
            load(*data);
        Player::Initialize(std::move(data));
        StageManager::Instance();
        TimeManager::Instance().IsActiveTimeFlow = true;
    }
    // The interface goes and a new player starts: the next Open binds the screens afresh.
    void TearDownGame()
    {
        if (UIManager::HasInstance())
            engine::GameObject::DestroyImmediate(&UIManager::Instance().gameObject());
        StartPlayer();
        sounds.played.clear();
        tooltips.shown.clear();
        network.commits.clear();
    }
    static bool TimeRuns() { return TimeManager::Instance().IsActiveTimeFlow; }
    static bool StageLocked() { return StageManager::Instance().LockStage; }
    static std::string Panel(const std::string& path) { return Safe("UMainUI/" + path); }
    static std::string Results(const std::string& path) { return Safe("UResultUI/" + path); }
    bool Played(std::int32_t sound) const
    {
        return std::find(sounds.played.begin(), sounds.played.end(), sound) != sounds.played.end();
    }

    FakeNetworkLink network;
};

} // namespace testing_support
