#include "app/headless/StatusUpgradeMove.h"

#include "app/headless/HeadlessTapper.h"
#include "core/KeptText.h"
#include "data/QuestData.h"
#include "data/QuestTable.h"
#include "data/StageData.h"
#include "data/StageTable.h"
#include "data/StatusTable.h"
#include "data/loader/DataManager.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "flow/QuestManager.h"
#include "player/Player.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UMainUI.h"
#include "ui/framework/UMenuButtonUI.h"
#include "ui/hud/UDialogueUI.h"
#include "ui/hud/UGuideUI.h"
#include "ui/screens/character/UStatusButtonElement.h"
#include "ui/screens/character/UStatusUI.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <numeric>

namespace app
{

namespace
{
using eSubUI = UMainUI::eSubUI;

constexpr const char* kStatusButton = "UIManager/GameUI/USafeArea/UMenuButtonUI/Layout/Btn_Status";
constexpr const char* kScreen = "UIManager/GameUI/USafeArea/UMainUI/StatusButtonRect/";
const std::string kViewport = fmt::format("{}/Viewport", UStatusUI::kScrollPath);
constexpr const char* kGuideHole = "UIManager/GameUI/USafeArea/GuideUI/Mask/Unmask";
constexpr const char* kDialogue = "UIManager/GameUI/USafeArea/DialogueUI";
// The loop stage's challenge of the boss that beat the hero.
constexpr const char* kBossButton = "UIManager/GameUI/USafeArea/UStageUI/UStageUI_LoopMode/Btn_Boss";
// How much stronger the hero is to be before it challenges that boss again.
constexpr double kChallengeGrowth = 1.05;
// The defeat notice waits for its exit over everything else.
constexpr const char* kDefeatExit =
    "UIManager/GameUI/USafeArea/UResultUI/DefeatResult/DefeatResultBox/Btn_Exit";
constexpr const char* kStatNames[] = {"AttackDamage",        "AttackSpeed",    "HP",         "HPRecovery",
                                      "CriticalProbability", "CriticalDamage", "DoubleShot", "TripleShot"};
// Frames to let a tap's effect show before the next, and the longest a phase waits for the screen.
constexpr int kSettleFrames = 2;
constexpr int kPatienceFrames = 240;
// Taps that buy nothing, and turns of the wheel, before the move gives up for this turn.
constexpr int kMaxMisses = 3;
constexpr int kMaxScrolls = 40;
// Seconds of recovery that the fight model counts with the hit points.
constexpr double kRecoverySeconds = 30.0;

UStatusUI* Screen()
{
    if (!UIManager::HasInstance())
        return nullptr;
    UMainUI* main = UIManager::Instance().Main();
    return main ? dynamic_cast<UStatusUI*>(main->GetSubUI(eSubUI::Status)) : nullptr;
}

eSubUI OpenScreen()
{
    const UMainUI* main = UIManager::HasInstance() ? UIManager::Instance().Main() : nullptr;
    return main ? main->SubUI() : eSubUI::None;
}

// Looked up at every purchase, so written into one kept text.
std::string_view RowButton(eStatusType stat)
{
    static KeptText path;
    return path.Format("{}{}/{}", kScreen, UStatusUI::RowPaths()[static_cast<std::size_t>(stat)],
                       UStatusButtonElement::kButtonPath);
}

using StatValues = std::array<double, 8>;

// The stats' table values at these levels.
StatValues ValuesAt(const std::array<std::int64_t, 8>& levels)
{
    const StatusTable& table = DataManager::Get<StatusTable>();
    StatValues values{};
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = table.GetValue(static_cast<eStatusType>(i), levels[i]);
    return values;
}

// How well the hero fights on these table values of the stats: damage per second (attack,
// speed, critical hits, extra shots) times what it takes (hit points and some recovery).
double Fight(const StatValues& values)
{
    auto value = [&](eStatusType s) { return values[static_cast<std::size_t>(s)]; };
    const double chance = std::clamp(value(eStatusType::CriticalProbability) * 0.01, 0.0, 1.0);
    const double critical = 1.0 + chance * value(eStatusType::CriticalDamage) * 0.01;
    const double damage = value(eStatusType::AttackDamage) * value(eStatusType::AttackSpeed) * critical *
                          (1.0 + value(eStatusType::DoubleShot) * 0.01) *
                          (1.0 + value(eStatusType::TripleShot) * 0.01);
    const double taken = value(eStatusType::HP) + kRecoverySeconds * value(eStatusType::HPRecovery);
    return damage * taken;
}

std::array<std::int64_t, 8> Levels()
{
    std::array<std::int64_t, 8> levels{};
    for (std::size_t i = 0; i < levels.size(); ++i)
        levels[i] = UStatusButtonElement::Level(static_cast<eStatusType>(i));
    return levels;
}

// A locked row's stat cannot be bought.
bool Unlocked(eStatusType stat)
{
    const auto prerequisite = StatusTable::Prerequisite(stat);
    return !prerequisite || !UStatusButtonElement::CanGoUp(*prerequisite);
}
} // namespace

std::optional<eStatusType> StatusUpgradeMove::Choice()
{
    if (!Player::SnapshotDataProperty().HasData())
        return std::nullopt;
    const StatusTable& table = DataManager::Get<StatusTable>();
    const double gold = Player::Data().Gold();
    const std::array<std::int64_t, 8> levels = Levels();
    auto buyable = [&](eStatusType s) { return Unlocked(s) && UStatusButtonElement::CanGoUp(s); };
    auto affordable = [&](eStatusType s)
    { return buyable(s) && table.GetGold(s, levels[static_cast<std::size_t>(s)]) <= gold; };
    // The quest's stat first: the quest pays its reward once it is reached.
    if (const Data::QuestData* quest = QuestManager::GetQuestData())
        if (const auto stat = QuestTable::StatOf(quest->ConditionType))
            if (levels[static_cast<std::size_t>(*stat)] < quest->ConditionAmount && affordable(*stat))
                return stat;
    // One stat's level more changes only that stat's value.
    const StatValues values = ValuesAt(levels);
    const double now = std::log(Fight(values));
    std::optional<eStatusType> best;
    double bestGain = 0.0;
    // The best value for the gold, bought once the gold covers it: gold spent on a poorer stat
    // meanwhile would be worth less.
    for (std::size_t i = 0; i < levels.size(); ++i)
    {
        const auto stat = static_cast<eStatusType>(i);
        if (!buyable(stat))
            continue;
        StatValues next = values;
        next[i] = table.GetValue(stat, levels[i] + 1);
        const double price = std::max(table.GetGold(stat, levels[i]), 1.0);
        const double gain = (std::log(Fight(next)) - now) / price;
        if (gain > bestGain)
        {
            bestGain = gain;
            best = stat;
        }
    }
    return best && affordable(*best) ? best : std::nullopt;
}

bool StatusUpgradeMove::Step(HeadlessTapper& tapper)
{
    if (tapper.Busy())
        return true;
    if (settle_ > 0)
    {
        --settle_;
        return true;
    }
    Count();
    switch (phase_)
    {
    case Phase::Idle:
        if (OpenScreen() != eSubUI::None)
            return false;
        if (ChallengeBoss(tapper))
            return true;
        if (!Choice())
            return false;
        if (tapper.TapNow(kStatusButton) || ClearTheWay(tapper))
        {
            phase_ = Phase::Opening;
            waited_ = 0;
            settle_ = kSettleFrames;
            return true;
        }
        return false;
    case Phase::Opening:
    {
        const UStatusUI* screen = Screen();
        if (screen && OpenScreen() == eSubUI::Status && !screen->Slide().Running())
        {
            phase_ = Phase::Buying;
            misses_ = 0;
            scrolls_ = 0;
            return true;
        }
        // The tutorial may still stand between the tap and the screen, or the tap missed it.
        if (OpenScreen() == eSubUI::None && (ClearTheWay(tapper) || tapper.TapNow(kStatusButton)))
        {
            settle_ = kSettleFrames;
            return true;
        }
        if (++waited_ > kPatienceFrames)
            phase_ = OpenScreen() == eSubUI::Status ? Phase::Closing : Phase::Idle;
        return phase_ != Phase::Idle;
    }
    case Phase::Buying:
        if (OpenScreen() != eSubUI::Status)
        {
            // Closed under the move (the back key, a tap beside it): this turn is over.
            phase_ = Phase::Idle;
            return false;
        }
        if (!Buy(tapper))
        {
            phase_ = Phase::Closing;
            waited_ = 0;
        }
        return true;
    case Phase::Closing:
        if (OpenScreen() == eSubUI::None)
        {
            phase_ = Phase::Idle;
            return false;
        }
        static const std::string exit = fmt::format("{}{}", kScreen, UStatusUI::kExitPath);
        if (tapper.TapNow(exit))
            settle_ = kSettleFrames;
        else if (++waited_ > kPatienceFrames)
        {
            // Something covers the screen's own close button: the menu button closes it too.
            if (tapper.TapNow(kStatusButton))
                settle_ = kSettleFrames;
        }
        return true;
    }
    return false;
}

bool StatusUpgradeMove::ClearTheWay(HeadlessTapper& tapper)
{
    if (tapper.TapNow(kDefeatExit))
        return true;
    UIManager& ui = UIManager::Instance();
    if (const UDialogueUI* dialogue = ui.Dialogue(); dialogue && dialogue->IsActive())
        return tapper.TapNow(kDialogue);
    const UGuideUI* guide = ui.Guide();
    const engine::RectTransform* target = guide && guide->IsActive() ? guide->HandTarget() : nullptr;
    if (!target)
        return false;
    const UMenuButtonUI* bar = ui.MainMenu();
    const UStatusUI* screen = Screen();
    const bool toStatus = (bar && target == bar->GetMenuButtonRect(eSubUI::Status)) ||
                          (screen && target->IsChildOf(screen->transform()));
    return toStatus && tapper.TapNow(kGuideHole);
}

bool StatusUpgradeMove::Buy(HeadlessTapper& tapper)
{
    if (misses_ >= kMaxMisses || scrolls_ >= kMaxScrolls)
        return false;
    const std::optional<eStatusType> stat = Choice();
    if (!stat)
        return false;
    // The tutorial may highlight a row: the hole takes the tap that the row would.
    if (ClearTheWay(tapper) || tapper.TapNow(RowButton(*stat)))
    {
        tapped_ = stat;
        levelBefore_ = UStatusButtonElement::Level(*stat);
        settle_ = kSettleFrames;
        return true;
    }
    ++scrolls_;
    return ScrollTo(*stat);
}

bool StatusUpgradeMove::ScrollTo(eStatusType stat)
{
    const UStatusUI* screen = Screen();
    const UStatusButtonElement* row = screen ? screen->GetStatusButtonElement(stat) : nullptr;
    const engine::Transform* viewport = screen ? screen->transform().Find(kViewport) : nullptr;
    if (!row || !row->ButtonRect() || !viewport)
        return false;
    // The wheel over the list, toward the row: down when it lies below the viewport.
    const engine::Vector2 at = HeadlessTapper::CenterOf(viewport->gameObject());
    const bool below = HeadlessTapper::CenterOf(row->ButtonRect()->gameObject()).y < at.y;
    engine::Input::Scroll(at, {0.0f, below ? -1.0f : 1.0f});
    settle_ = kSettleFrames;
    return true;
}

bool StatusUpgradeMove::ChallengeBoss(HeadlessTapper& tapper)
{
    const Data::StageData* stage = DataManager::Get<StageTable>().Item(Player::Data().CurrentStageIndex());
    if (stage == nullptr)
        return false;
    const double fight = Fight(ValuesAt(Levels()));
    // The fight the boss met, whoever started it.
    if (stage->StageType == eStageType::Boss)
        lastChallenge_ = fight;
    if (stage->StageType != eStageType::Loop || fight < lastChallenge_ * kChallengeGrowth ||
        !tapper.TapNow(kBossButton))
        return false;
    lastChallenge_ = fight;
    return true;
}

void StatusUpgradeMove::Count()
{
    if (!tapped_)
        return;
    const std::int64_t gained = UStatusButtonElement::Level(*tapped_) - levelBefore_;
    if (gained > 0)
    {
        bought_[static_cast<std::size_t>(*tapped_)] += gained;
        misses_ = 0;
        scrolls_ = 0;
    }
    else
        ++misses_;
    tapped_.reset();
}

MoveTally StatusUpgradeMove::Tally() const
{
    MoveTally tally{{"stat levels bought", std::accumulate(bought_.begin(), bought_.end(), std::int64_t{0})}};
    for (std::size_t i = 0; i < bought_.size(); ++i)
        tally.Add(kStatNames[i], bought_[i]);
    return tally;
}

} // namespace app
