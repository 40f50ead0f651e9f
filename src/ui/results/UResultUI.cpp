#include "ui/results/UResultUI.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TemplateLibrary.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UMainUI.h"
#include "ui/results/UResultPanel.h"
#include "ui/results/UResultPlaceholder.h"
#include "ui/results/UResultUI_Summon.h"

#include <fmt/format.h>
#include <stdexcept>

namespace
{
constexpr std::array<const char*, UResultUI::kPanelCount> kChildNames{
    "SummonResult",         "UpgradeResult",   "SBDResult",       "DefeatResult",
    "VictoryResult",        "TraitResult",     "RelicResult",     "IdleRewardResult",
    "ResearchResult",       "PlunderResult",   "CharacterResult", "RouletteResult",
    "CharacterLevelResult", "RewardBoxResult", "PassResult",      "DungeonClearResult",
    "RewardCommonResult"};
} // namespace

const char* UResultUI::ChildName(eSubUI value)
{
    return kChildNames[static_cast<std::size_t>(value)];
}

std::string UResultUI::PanelTemplate(eSubUI value)
{
    return fmt::format("UI/ResultUI/{}", ChildName(value));
}

void UResultUI::InitReference()
{
    _bg = gameObject().GetComponent<engine::ui::Image>();
    for (int i = 0; i < kPanelCount; ++i)
    {
        const auto value = static_cast<eSubUI>(i);
        engine::Transform* child = transform().Find(ChildName(value));
        // Each panel's layout is its own template, so the panels can change apart.
        if (!child)
            if (engine::GameObject* made =
                    engine::TemplateLibrary::Instantiate(PanelTemplate(value), &transform()))
            {
                made->SetActive(false);
                child = &made->transform();
            }
        if (!child)
            throw std::runtime_error(
                fmt::format("screen '{}': no panel '{}'", gameObject().name(), ChildName(value)));
        auto* panel = child->gameObject().GetComponent<UResultPanel>();
        if (!panel)
            throw std::runtime_error(fmt::format("screen '{}': '{}' is not a result panel",
                                                 gameObject().name(), ChildName(value)));
        panel->AttachOverlay(*this);
        panel->Initialize();
        _subUIDic[static_cast<std::size_t>(i)] = panel;
    }
}

void UResultUI::Enable()
{
    gameObject().SetActive(true);
}

void UResultUI::Disable()
{
    UResultPanel* current = Panel(_currentMenu);
    if (current && current->gameObject().activeSelf())
        current->Disable();
    HideOverlay();
}

void UResultUI::HideOverlay()
{
    gameObject().SetActive(false);
}

void UResultUI::SetSubMenu(eSubUI value)
{
    if (value == _currentMenu)
        return;
    if (UResultPanel* previous = Panel(_currentMenu))
        previous->Disable();
    _currentMenu = value;
}

bool UResultUI::IsMainShowingSubScreen() const
{
    if (!UIManager::HasInstance())
        return false;
    const UMainUI* main = UIManager::Instance().Main();
    return main && main->SubUI() != UMainUI::eSubUI::None;
}

UResultPlaceholder* UResultUI::Placeholder(eSubUI value) const
{
    return PanelAs<UResultPlaceholder>(value);
}

void UResultUI::ViewPlaceholder(eSubUI value, const std::string& detail)
{
    SetSubMenu(value);
    if (UResultPlaceholder* panel = Placeholder(value))
        panel->Enable(detail);
    Enable();
}

void UResultUI::ViewSummonResult(std::function<void()> redrawAction, eSummonType type,
                                 const std::vector<SummonResultStruct>& rewardArr, bool useSummonButton)
{
    if (rewardArr.empty())
        return;
    SetSubMenu(eSubUI::SummonBox);
    if (auto* panel = PanelAs<UResultUI_Summon>(eSubUI::SummonBox))
        panel->Enable(std::move(redrawAction), type, rewardArr, useSummonButton);
    Enable();
}

void UResultUI::ViewDefeat(std::function<void()> successAction)
{
    if (IsMainShowingSubScreen())
    {
        engine::Log::Info("defeated while a screen is open");
        return;
    }
    ViewPlaceholder(eSubUI::Defeat, {});
    if (auto* panel = Placeholder(eSubUI::Defeat))
        panel->SetCloseAction(std::move(successAction));
}

void UResultUI::ViewVictory()
{
    if (IsMainShowingSubScreen())
        return;
    ViewPlaceholder(eSubUI::Victory, {});
}

void UResultUI::ViewDungeonClear(eAssetType rewardType, double rewardValue)
{
    ViewPlaceholder(eSubUI::DungeonClear,
                    fmt::format("{} of asset {}", rewardValue, static_cast<int>(rewardType)));
}

void UResultUI::ViewSBDResult(const std::vector<ItemRewardStruct>& rewardArr, double rewardPoint,
                              double totalDamage)
{
    ViewPlaceholder(eSubUI::SBD, fmt::format("{} items, {} points, {} damage", rewardArr.size(), rewardPoint,
                                             totalDamage));
}

// ---- panels still to come: they show what they were given ----

void UResultUI::ViewUpgradeResult(eSummonType type, const std::vector<UpgradeResultStruct>& rewardArr)
{
    if (rewardArr.empty())
        return;
    ViewPlaceholder(eSubUI::UpgradeAll,
                    fmt::format("{} upgrades of kind {}", rewardArr.size(), static_cast<int>(type)));
}

void UResultUI::ViewRouletteResult(eAssetType asset, double amount)
{
    ViewPlaceholder(eSubUI::Roulette, fmt::format("{} of asset {}", amount, static_cast<int>(asset)));
}

void UResultUI::ViewCharacterLevelResult(const std::string& name, const std::string& icon,
                                         const std::string& description, bool isPassive)
{
    (void)icon;
    (void)isPassive;
    ViewPlaceholder(eSubUI::CharacterLevel, name + "\n" + description);
}

void UResultUI::ViewPlunderRewardResult(const std::vector<eAssetType>& incomeTypes,
                                        const std::vector<double>& incomes, std::int64_t exp)
{
    (void)incomes;
    ViewPlaceholder(eSubUI::Plunder, fmt::format("{} incomes, {} exp", incomeTypes.size(), exp));
}

void UResultUI::ViewPlunderRewardResult(eAssetType asset, double amount, std::int64_t exp)
{
    ViewPlaceholder(eSubUI::Plunder,
                    fmt::format("{} of asset {}, {} exp", amount, static_cast<int>(asset), exp));
}

void UResultUI::ViewPlunderLevelUpResult(PlunderLevelUpResultStruct resultStructure)
{
    ViewPlaceholder(eSubUI::Plunder, fmt::format("level {}", resultStructure.PlayerLevel));
}

void UResultUI::ViewPlunderQuestResult(eAssetType asset, std::int64_t rewardAmount)
{
    ViewPlaceholder(eSubUI::Plunder, fmt::format("{} of asset {}", rewardAmount, static_cast<int>(asset)));
}

void UResultUI::ViewTraitResult(std::function<void()> changeAction)
{
    ViewPlaceholder(eSubUI::Trait, {});
    if (auto* panel = Placeholder(eSubUI::Trait))
        panel->SetCloseAction(std::move(changeAction));
}

void UResultUI::ViewRelicResult(std::int64_t relicIndex, std::function<void()> changeAction)
{
    ViewPlaceholder(eSubUI::Relic, fmt::format("relic {}", relicIndex));
    if (auto* panel = Placeholder(eSubUI::Relic))
        panel->SetCloseAction(std::move(changeAction));
}

void UResultUI::ViewIdleRewardResult(IdleRewardStruct idleReward, std::function<void()> redrawAction)
{
    ViewPlaceholder(eSubUI::IdleReward, fmt::format("{} minutes", idleReward.Minute));
    if (auto* panel = Placeholder(eSubUI::IdleReward))
        panel->SetCloseAction(std::move(redrawAction));
}

void UResultUI::ViewResearchResult(std::int64_t researchIndex, std::int64_t level)
{
    ViewPlaceholder(eSubUI::Research, fmt::format("research {} level {}", researchIndex, level));
}

void UResultUI::ViewCharacterResult(std::int64_t characterIndex)
{
    ViewPlaceholder(eSubUI::Character, fmt::format("character {}", characterIndex));
}

void UResultUI::ViewPassResult(eAssetType type, std::int64_t count)
{
    ViewPlaceholder(eSubUI::SeasonPass, fmt::format("{} of asset {}", count, static_cast<int>(type)));
}

void UResultUI::ViewAttendanceResult(eAssetType type, std::int64_t count)
{
    ViewPlaceholder(eSubUI::SeasonPass, fmt::format("{} of asset {}", count, static_cast<int>(type)));
}

void UResultUI::ViewRewardCustonKeyResult(eAssetType asset, std::int64_t count, std::int32_t localizingIndex)
{
    (void)localizingIndex;
    ViewPlaceholder(eSubUI::SeasonPass, fmt::format("{} of asset {}", count, static_cast<int>(asset)));
}

void UResultUI::ViewRewardBoxResult(eAssetType asset, const std::vector<ItemRewardStruct>& rewardCollection)
{
    ViewPlaceholder(eSubUI::RewardBox,
                    fmt::format("box {}: {} items", static_cast<int>(asset), rewardCollection.size()));
}

void UResultUI::ViewRewardCommonResult(eDailyBuff type, double count)
{
    ViewPlaceholder(eSubUI::Common, fmt::format("buff {}: {}", static_cast<int>(type), count));
}

bool UResultUI::IsPlunderLayerEnabled() const
{
    const UResultPanel* panel = Panel(eSubUI::Plunder);
    return panel && panel->gameObject().activeSelf();
}

bool UResultUI::IsRewardBoxLayerEnabled() const
{
    const UResultPanel* panel = Panel(eSubUI::RewardBox);
    return panel && panel->gameObject().activeSelf();
}
