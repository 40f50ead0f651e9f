#pragma once

#include "battle/effects/BaseEffect.h"
#include "battle/effects/EffectComponents.h"
#include "battle/effects/EffectManager.h"
#include "data/StatusTable.h"
#include "data/loader/DataManager.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "player/Player.h"
#include "player/PlayerAnalytics.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/GameUIFixture.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UMainUI.h"
#include "ui/screens/character/UStatusButtonElement.h"
#include "ui/screens/character/UStatusUI.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace testing_support
{

// The game canvas with a hero standing in the field and the status screen a menu tap away.
class StatusScreenFixture : public GameUIFixture
{
protected:
    static constexpr const char* kScreen = "UMainUI/StatusButtonRect";

    StatusScreenFixture()
    {
        RegisterEffectComponents();
        hero_ = &engine::GameObject::Create("Hero");
        hero_->transform().SetPosition({2.0f, -1.0f, 0.0f});
        Player::SetPlayerCharacter(&hero_->transform());
        Open();
    }

    // The path of a stat's row (or of a child of it) under the game canvas.
    static std::string Row(eStatusType stat, const std::string& child = "")
    {
        return Safe(std::string(kScreen) + "/" +
                    std::string(UStatusUI::RowPaths()[static_cast<std::size_t>(stat)]) +
                    (child.empty() ? "" : "/" + child));
    }
    static std::string Button(eStatusType stat) { return Row(stat, "Button"); }
    static std::string Screen(const std::string& child = "")
    {
        return Safe(std::string(kScreen) + (child.empty() ? "" : "/" + child));
    }

    // Opens the screen from the menu bar and lets its slide finish.
    void OpenStatus()
    {
        ASSERT_TRUE(driver.Click(Menu("Btn_Status")));
        Frames(12);
        sounds.played.clear();
    }
    UStatusUI& Status() const
    {
        return *dynamic_cast<UStatusUI*>(UIManager::Instance().Main()->GetSubUI(UMainUI::eSubUI::Status));
    }
    UStatusButtonElement& Element(eStatusType stat) const { return *Status().GetStatusButtonElement(stat); }

    static SnapshotData& Save() { return Player::Data(); }
    static const StatusTable& Table() { return DataManager::Get<StatusTable>(); }
    static std::int64_t Level(eStatusType stat) { return UStatusButtonElement::Level(stat); }
    // The last level a stat can reach.
    static std::int64_t MaxLevel(eStatusType stat)
    {
        std::int64_t level = 1;
        while (Table().IsContainsLevel(stat, level + 1))
            ++level;
        return level;
    }
    // Gold enough for anything a test buys.
    static void Rich() { Save().SetGold(1e15); }

    // Live effects of an effect-table index.
    static int Effects(int index)
    {
        if (!EffectManager::HasInstance())
            return 0;
        int live = 0;
        for (std::uint32_t id = 1; id < 10000; ++id)
            if (const BaseEffect* effect = EffectManager::Instance().GetEffect(id);
                effect && effect->Index() == index)
                ++live;
        return live;
    }
    int Played(std::int32_t sound) const
    {
        return static_cast<int>(std::count(sounds.played.begin(), sounds.played.end(), sound));
    }
    static std::int64_t EnhancedFlag(eStatusType stat)
    {
        const auto flags =
            Player::SnapshotDataProperty().Analytics().GetCustomData(eAnalyticsEventType::Intents);
        return flags[static_cast<std::size_t>(stat)].second;
    }

private:
    engine::GameObject* hero_ = nullptr;
};

} // namespace testing_support
