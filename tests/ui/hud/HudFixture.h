#pragma once

#include "battle/BattleComponents.h"
#include "flow/NetworkManager.h"
#include "player/PlayerContext.h"
#include "player/TooltipLink.h"
#include "ui/framework/GameUIFixture.h"

#include <string>
#include <vector>

namespace testing_support
{

class TooltipRecorder final : public TooltipLink
{
public:
    void ShowTooltipWithoutTitle(eTooltipType layout, int localizingKey,
                                 const engine::Transform& anchor) override
    {
        shown.push_back({layout, localizingKey, anchor.gameObject().name()});
    }
    struct Shown
    {
        eTooltipType layout;
        int key;
        std::string anchor;
    };
    std::vector<Shown> shown;
};

// The game's canvas with the HUD, over a player whose save a test scripts before Open; the battle's
// skill classes are in the tables, the tooltips are recorded, and a network manager carries the
// per-frame connected event.
class HudFixture : public GameUIFixture
{
protected:
    HudFixture()
    {
        DataManager::UnloadTables();
        RegisterBattleComponents();
        DataManager::LoadTables();
        PlayerContext context;
        context.Tooltip = &tooltips;
        Player::Reset(std::move(context));
        auto data = std::make_unique<SnapshotData>(DateTime{});
        data->SetCurrentStageIndex(1);
        data->SetIsStageClearUpdateReward(true);
        Player::Initialize(std::move(data));
        NetworkManager::Instance();
    }
    ~HudFixture() override
    {
        if (NetworkManager::HasInstance())
            engine::GameObject::DestroyImmediate(&NetworkManager::Instance().gameObject());
    }

    static SnapshotData& Save() { return Player::Data(); }
    static std::string Bar(const std::string& path) { return Safe("UPlayerPropertyUI/" + path); }
    static std::string Slots(const std::string& path) { return Safe("UQuickSlotUI/" + path); }
    // One frame of the connected cloud save.
    static void Connected() { NetworkManager::Instance().OnConnectedUpdateEvent.Raise(); }

    TooltipRecorder tooltips;
};

} // namespace testing_support
