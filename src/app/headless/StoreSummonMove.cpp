#include "app/headless/StoreSummonMove.h"

#include "app/headless/HeadlessTapper.h"
#include "data/QuestData.h"
#include "flow/AdMobManager.h"
#include "flow/QuestManager.h"
#include "player/Player.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UMainUI.h"
#include "ui/screens/store/UStoreFreeGemLayer.h"
#include "ui/screens/store/UStoreSummonElement.h"
#include "ui/screens/store/UStoreUI.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>

namespace app
{

namespace
{
constexpr const char* kMenuStore = "UIManager/GameUI/USafeArea/UMenuButtonUI/Layout/Btn_Store";
constexpr const char* kSummonTab = "UIManager/GameUI/USafeArea/UMainUI/StoreRect/Tabs/Btn_Summon";
constexpr const char* kStoreExit = "UIManager/GameUI/USafeArea/UMainUI/StoreRect/Btn_Exit";
// Shown while the summon tab is open.
constexpr const char* kFirstOdds =
    "UIManager/GameUI/USafeArea/UMainUI/StoreRect/SummonContents/Viewport/Content/SkillSummon/Icon_Highlight";
constexpr const char* kCards =
    "UIManager/GameUI/USafeArea/UMainUI/StoreRect/SummonContents/Viewport/Content/";
constexpr const char* kResultExit = "UIManager/GameUI/USafeArea/UResultUI/SummonResult/ButtonLayer/Btn_Exit";
// Frames a phase may wait for its tap (a minute of frames) before the move gives up.
constexpr int kPatience = 3600;
// Frames the gems' result may take to show; an ad that did not pay shows none.
constexpr int kResultPatience = 240;

constexpr const char* kPeriodicTab = "UIManager/GameUI/USafeArea/UMainUI/StoreRect/Tabs/Btn_Periodic";
constexpr const char* kFreeGems =
    "UIManager/GameUI/USafeArea/UMainUI/StoreRect/DailyContents/FreeGem/Btn_Purchasing";
constexpr const char* kGemResultExit = "UIManager/GameUI/USafeArea/UResultUI/PassResult/Btn_Exit";

struct Kind
{
    const char* card;
    std::int64_t guideBit;
    std::int64_t (SnapshotData::*exp)() const;
    // The main quest that counts this kind's summons.
    eQuestType quest;
};
constexpr std::array<Kind, 3> kKinds{{
    {"EquipSummon", 0x100, &SnapshotData::EquipmentDrawEXP, eQuestType::SummonEquip},
    {"SkillSummon", 0x200, &SnapshotData::SkillDrawEXP, eQuestType::SummonSkill},
    {"PartnerSummon", 0x400, &SnapshotData::PartnerDrawEXP, eQuestType::SummonPartner},
}};

bool FreeGemsWaiting()
{
    return Player::SnapshotDataProperty().HasData() && UStoreFreeGemLayer::IsTakeable();
}
} // namespace

std::string StoreSummonMove::Choice(std::int64_t& cost)
{
    if (!Player::SnapshotDataProperty().HasData())
        return {};
    const SnapshotData& data = Player::Data();
    if (data.Gem() < UStoreSummonElement::kSmallCost)
        return {};
    const Kind* best = nullptr;
    const Data::QuestData* quest = QuestManager::GetQuestData();
    for (const Kind& kind : kKinds)
    {
        if ((data.GuideBitMask() & kind.guideBit) == 0)
            continue;
        // The kind the main quest counts, as the quest pays once it is reached.
        if (quest && quest->ConditionType == kind.quest)
        {
            best = &kind;
            break;
        }
        if (best == nullptr || (data.*kind.exp)() < (data.*best->exp)())
            best = &kind;
    }
    if (best == nullptr)
        return {};
    const bool large = data.Gem() >= UStoreSummonElement::kLargeCost;
    cost = large ? UStoreSummonElement::kLargeCost : UStoreSummonElement::kSmallCost;
    return fmt::format("{}{}/{}", kCards, best->card,
                       large ? UStoreSummonElement::kLarge : UStoreSummonElement::kSmall);
}

bool StoreSummonMove::Sliding()
{
    if (!UIManager::HasInstance() || UIManager::Instance().Main() == nullptr)
        return false;
    const auto* store =
        dynamic_cast<const UStoreUI*>(UIManager::Instance().Main()->GetSubUI(UMainUI::eSubUI::Store));
    return store != nullptr && store->IsSliding();
}

bool StoreSummonMove::Tap(HeadlessTapper& tapper, const std::string& path)
{
    if (!tapper.TapNow(path))
        return false;
    // Down this frame, up the next, handled the one after.
    wait_ = 3;
    return true;
}

bool StoreSummonMove::Step(HeadlessTapper& tapper)
{
    if (wait_ > 0)
    {
        --wait_;
        return true;
    }
    std::int64_t cost = 0;
    const auto next = [this](Phase phase)
    {
        phase_ = phase;
        spent_ = 0;
    };
    if (phase_ != Phase::Idle && ++spent_ > kPatience)
    {
        // Something holds the screen (a tutorial, a popup): try again next round.
        next(Phase::Idle);
        return false;
    }
    switch (phase_)
    {
    case Phase::Idle:
        if ((!FreeGemsWaiting() && Choice(cost).empty()) || !Tap(tapper, kMenuStore))
            return false;
        gemsVisited_ = false;
        next(Phase::Opening);
        return true;
    case Phase::Opening:
        // A button that still slides is not where the finger lands.
        if (Sliding())
            return true;
        // The day's free gems first, on the periodic tab.
        if (!gemsVisited_ && FreeGemsWaiting())
        {
            gemsVisited_ = true;
            Tap(tapper, kPeriodicTab);
            next(Phase::FreeGems);
            return true;
        }
        // The summon tab first, when the store opened on another.
        if (!HeadlessTapper::CanTap(kFirstOdds))
        {
            Tap(tapper, kSummonTab);
            return true;
        }
        next(Phase::Summoning);
        return true;
    case Phase::Summoning:
    {
        const std::string button = Choice(cost);
        if (button.empty())
        {
            next(Phase::Closing);
            return true;
        }
        gemsBefore_ = Player::Data().Gem();
        if (Tap(tapper, button))
            next(Phase::Result);
        return true;
    }
    case Phase::FreeGems:
        if (!FreeGemsWaiting())
        {
            next(Phase::Opening);
            return true;
        }
        giftBefore_ = Player::Data().IsGivedGem();
        adsBefore_ = Player::Data().DailyADGemCount();
        if (Tap(tapper, kFreeGems))
            next(Phase::GemResult);
        return true;
    case Phase::GemResult:
        // The ad of the ad reward plays first; the result shows what was paid.
        if (AdMobManager::HasInstance() && AdMobManager::Instance().IsFlowRunning())
            return true;
        if (!Tap(tapper, kGemResultExit) && spent_ < kResultPatience)
            return true;
        gifts_ += giftBefore_ && !Player::Data().IsGivedGem() ? 1 : 0;
        gemAds_ += std::max<std::int64_t>(0, adsBefore_ - Player::Data().DailyADGemCount());
        next(Phase::FreeGems);
        return true;
    case Phase::Result:
        if (!Tap(tapper, kResultExit))
        {
            // The tap missed (nothing was taken): again.
            if (Player::Data().Gem() == gemsBefore_)
                next(Phase::Summoning);
            return true;
        }
        if (const std::int64_t spent = gemsBefore_ - Player::Data().Gem(); spent > 0)
        {
            gemsSpent_ += spent;
            ++summons_;
        }
        next(Phase::Closing);
        return true;
    case Phase::Closing:
        if (!HeadlessTapper::CanTap(kStoreExit))
        {
            next(Phase::Idle);
            return false;
        }
        Tap(tapper, kStoreExit);
        return true;
    }
    return false;
}

MoveTally StoreSummonMove::Tally() const
{
    return {{"summons", summons_},
            {"gems spent on summons", gemsSpent_},
            {"free gem gifts", gifts_},
            {"gem ads", gemAds_}};
}

} // namespace app
