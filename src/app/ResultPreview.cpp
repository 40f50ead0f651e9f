#include "app/ResultPreview.h"

#include "battle/stages/DungeonFramework.h"
#include "battle/stages/StageManager.h"
#include "battle/stages/StageResultLink.h"
#include "player/Player.h"
#include "player/PlayerPlunder.h"
#include "player/PlayerPurchasing.h"
#include "player/PlayerSkill.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/UIManager.h"
#include "ui/results/ResultOverlayLink.h"
#include "ui/results/UResultUI.h"

#include <algorithm>
#include <cstdio>

namespace app
{

namespace
{
// Long enough for a panel to finish its reveal (a summon's rare tiles each hold it a second); the
// victory banner is up from 84 frames to 204 after the win. A long headless run gets its result
// ten seconds in.
constexpr std::int64_t kShownFrames = 150;
constexpr std::int64_t kSummonShownFrames = 900;
constexpr std::int64_t kVictoryShownFrames = 120;
constexpr std::int64_t kLatestFrame = 600;
constexpr double kPreviewGold = 1'000'000'000.0;
constexpr const char* kPreviewProduct = "gems_01";
constexpr double kPreviewPile = 1'000'000.0;
} // namespace

const std::vector<std::string>& ResultPreview::Names()
{
    static const std::vector<std::string> names{"summon", "victory",  "defeat", "dungeon",
                                                "sbd",    "purchase", "plunder"};
    return names;
}

std::int64_t ResultPreview::ShownFrames(const std::string& name)
{
    return name == "summon" ? kSummonShownFrames : name == "victory" ? kVictoryShownFrames : kShownFrames;
}

std::int64_t ResultPreview::LeadFrames(const std::string& name, std::int64_t frames)
{
    return std::clamp<std::int64_t>(frames - ShownFrames(name), 1, kLatestFrame);
}

bool ResultPreview::Produce(const std::string& name)
{
    StageResultLink* result = StageManager::Links().Result;
    SnapshotDataProperty& owner = Player::SnapshotDataProperty();
    if (!result || !owner.HasModules())
        return false;
    if (name == "summon")
    {
        const auto drawn = owner.Skill().DrawSummonSkill(35, true);
        if (UResultUI* overlay = ResultOverlayLink::Overlay())
            overlay->ViewSummonResult(nullptr, eSummonType::Skill, drawn, true);
    }
    else if (name == "victory")
        result->ViewVictory();
    else if (name == "defeat")
        result->ViewDefeat();
    else if (name == "dungeon")
    {
        DungeonFramework::GrantVictoryReward(eAssetType::Coin, kPreviewGold);
        result->ViewDungeonClear(eAssetType::Coin, kPreviewGold);
    }
    else if (name == "sbd")
    {
        const auto drawn = owner.Skill().DrawSummonSkill(12, false);
        std::vector<ItemRewardStruct> items;
        for (const SummonResultStruct& s : drawn)
            items.emplace_back(s.Type, s.Index, 1);
        result->ViewSBDResult(items, 4200.0, 1.25e9);
    }
    else if (name == "plunder")
    {
        // The first building's pile, collected as its row collects it: out of the building first,
        // then granted with its panel, which stays up.
        PlayerPlunder& plunder = owner.Plunder();
        plunder.StoreAccumulatedIncome(1, kPreviewPile, 0, 0.0f);
        plunder.ClearAccumulatedIncome(1);
        UIManager::Instance().StartCoroutine(
            plunder.OnIncomeTakenPlace(eAssetType::TreasureBronze, kPreviewPile, 0, true, {}),
            "plunder preview");
    }
    else if (name == "purchase")
        // The first gem pack from the store, paid as the run's payment outcome says.
        owner.Purchasing().Purchasing(kPreviewProduct);
    std::printf("result produced: %s\n", name.c_str());
    std::fflush(stdout);
    return true;
}

} // namespace app
