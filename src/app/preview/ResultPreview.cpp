#include "app/preview/ResultPreview.h"

#include "app/headless/OptionsCouponMove.h"
#include "battle/stages/DungeonFramework.h"
#include "battle/stages/StageManager.h"
#include "battle/stages/StageResultLink.h"
#include "player/Player.h"
#include "player/PlayerCoupon.h"
#include "player/PlayerPlunder.h"
#include "player/PlayerPurchasing.h"
#include "player/PlayerSkill.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/GameUI.h"
#include "ui/framework/UIManager.h"
#include "ui/results/ResultOverlayLink.h"
#include "ui/results/UResultUI.h"
#include "ui/screens/content/roulette/URouletteUI.h"
#include "ui/screens/content/roulette/USpinElement.h"
#include "ui/screens/content/roulette/USpinWheelUI.h"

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
// A second: the run ends while the wheel still turns (a spin takes two to three).
constexpr std::int64_t kRouletteShownFrames = 60;
constexpr std::int64_t kVictoryShownFrames = 120;
constexpr std::int64_t kLatestFrame = 600;
constexpr double kPreviewGold = 1'000'000'000.0;
constexpr const char* kPreviewProduct = "gems_01";
constexpr const char* kPreviewPass = "seasonpass_premium_01";
constexpr double kPreviewPile = 1'000'000.0;
} // namespace

const std::vector<std::string>& ResultPreview::Names()
{
    static const std::vector<std::string> names{"summon",   "victory", "defeat", "dungeon", "sbd",
                                                "purchase", "pass",    "coupon", "plunder", "roulette"};
    return names;
}

std::int64_t ResultPreview::ShownFrames(const std::string& name)
{
    return name == "summon"     ? kSummonShownFrames
           : name == "victory"  ? kVictoryShownFrames
           : name == "roulette" ? kRouletteShownFrames
                                : kShownFrames;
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
    else if (name == "pass")
        // The premium season pass, bought once for good.
        owner.Purchasing().Purchasing(kPreviewPass);
    else if (name == "coupon")
        owner.PlayerCoupon().SubmitCouponCode(OptionsCouponMove::kCode);
    else if (name == "roulette")
    {
        // A spin of the daily roulette on its open screen, as its button starts one: a spin left
        // and its wait over are made so.
        auto* roulette =
            dynamic_cast<URouletteUI*>(UIManager::Instance().GameUIRoot()->Screen(GameUI::Row::RouletteUI));
        if (!roulette || !roulette->Wheel().IsIdle())
            return false;
        SnapshotData& data = Player::Data();
        data.SetDailyRouletteSpinRemainedCount(
            std::max<std::int64_t>(data.DailyRouletteSpinRemainedCount(), 1));
        data.SetRouletteLastReceivedDate(DateTime{});
        roulette->Enable();
        roulette->Wheel().StartSpin();
        const USpinElement& won =
            *roulette->Wheel().Slots()[static_cast<std::size_t>(roulette->Wheel().SelectedItemIndex())];
        std::printf("result produced: roulette, prize %lld of kind %d\n", static_cast<long long>(won.Value()),
                    static_cast<int>(won.Type()));
        std::fflush(stdout);
        return true;
    }
    std::printf("result produced: %s\n", name.c_str());
    std::fflush(stdout);
    return true;
}

} // namespace app
