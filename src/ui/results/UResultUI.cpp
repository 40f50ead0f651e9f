
/*
 * Owns the result panels and shows one at a time. InitReference finds or makes a panel for every
 * kind, and each View call then closes the previous panel through SetSubMenu, opens its own with
 * the data and activates the overlay. Closing runs the other way: a panel's Disable calls back
 * into HideOverlay, and the overlay's Disable goes through the open panel first. _currentMenu
 * names the panel last chosen and is not reset by hiding, while _homeIndex remembers where the
 * overlay stood before ShowOver raised it.
 */
#include "ui/results/UResultUI.h"

#include "engine/GameObject.h"
#include "engine/TemplateLibrary.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UMainUI.h"
#include "ui/hud/HudLink.h"
#include "ui/hud/USlideNotificationViewer.h"
#include "ui/results/UResultPanel.h"
#include "ui/results/UResultPlaceholder.h"
#include "ui/results/UResultUI_Character.h"
#include "ui/results/UResultUI_CharacterLevel.h"
#include "ui/results/UResultUI_Defeat.h"
#include "ui/results/UResultUI_DungeonClear.h"
#include "ui/results/UResultUI_IdleReward.h"
#include "ui/results/UResultUI_PassReward.h"
#include "ui/results/UResultUI_Plunder.h"
#include "ui/results/UResultUI_Relic.h"
#include "ui/results/UResultUI_Research.h"
#include "ui/results/UResultUI_RewardBox.h"
#include "ui/results/UResultUI_RewardCommon.h"
#include "ui/results/UResultUI_Roulette.h"
#include "ui/results/UResultUI_SBD.h"
#include "ui/results/UResultUI_Summon.h"
#include "ui/results/UResultUI_Trait.h"
#include "ui/results/UResultUI_Upgrade.h"
#include "ui/results/UResultUI_Victory.h"

#include <fmt/format.h>
#include <stdexcept>
#include <utility>

namespace
{
// The order must follow the values of eSubUI, because the value is used directly as the index. A
// name out of place would bind a panel under the wrong kind, and the typed View calls would then
// miss it.
constexpr std::array<const char*, UResultUI::kPanelCount> kChildNames{
    "SummonResult",         "UpgradeResult",   "SBDResult",       "DefeatResult",
    "VictoryResult",        "TraitResult",     "RelicResult",     "IdleRewardResult",
    "ResearchResult",       "PlunderResult",   "CharacterResult", "RouletteResult",
    "CharacterLevelResult", "RewardBoxResult", "PassResult",      "DungeonClearResult",
    "RewardCommonResult"};
} // namespace

// There is no range check: only values from 0 to kPanelCount - 1 name a panel, so None-like values
// must not reach this.
const char* UResultUI::ChildName(eSubUI value)
{
    return kChildNames[static_cast<std::size_t>(value)];
}

std::string UResultUI::PanelTemplate(eSubUI value)
{
    // The child name doubles as the template name: index 2 gives "UI/ResultUI/SBDResult".
    return fmt::format("UI/ResultUI/{}", ChildName(value));
}

void UResultUI::InitReference()
{
    _bg = gameObject().GetComponent<engine::ui::Image>();
    // Every kind must end up with a panel. A child already in the layout is used as it is, a
    // missing one is made from its template, and failing both stops the setup with an exception
    // instead of leaving a gap in _subUIDic.
    for (int i = 0; i < kPanelCount; ++i)
    {
        const auto value = static_cast<eSubUI>(i);
        engine::Transform* child = transform().Find(ChildName(value));
        // Each panel's layout is its own template, so the panels can change apart.
        if (!child)
            if (engine::GameObject* made =
                    engine::TemplateLibrary::Instantiate(PanelTemplate(value), &transform()))
            {
                // A made panel starts hidden, so it does not appear until a View call opens it.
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
        // The overlay is attached before Initialize, so the panel can already reach it during its
        // own setup.
        panel->AttachOverlay(*this);
        panel->Initialize();
        _subUIDic[static_cast<std::size_t>(i)] = panel;
    }
}

void UResultUI::Enable()
{
    gameObject().SetActive(true);
}

// Closes through the open panel so that its close effects run; hiding the overlay alone would skip
// them. The menu is noted first because those effects may open another result and change
// _currentMenu.
void UResultUI::Disable()
{
    const eSubUI closing = _currentMenu;
    UResultPanel* current = Panel(closing);
    if (current && current->gameObject().activeSelf())
        current->Disable();
    // A close that hands over to another result (a plunder level's reward box) leaves it shown.
    if (_currentMenu != closing)
        return;
    // Covers the case where no panel was open. After a panel has already hidden the overlay, a
    // second call changes nothing, since _homeIndex is back at -1.
    HideOverlay();
}

void UResultUI::HideOverlay()
{
    gameObject().SetActive(false);
    // Puts the overlay back in its old place among the screens and marks it as not raised in one
    // step.
    if (_homeIndex >= 0)
        transform().SetSiblingIndex(std::exchange(_homeIndex, -1));
}

// Raises the overlay above the screen that contains the given transform, until the next
// HideOverlay. It climbs from the transform to the ancestor that shares the overlay's parent,
// since only siblings can be ordered against each other.
void UResultUI::ShowOver(const engine::Transform& inside)
{
    const engine::Transform* screens = transform().parent();
    const engine::Transform* screen = &inside;
    while (screen && screen->parent() != screens)
        screen = screen->parent();
    // Nothing moves when the transform lies outside the overlay's parent, where the climb ends in
    // null, or when the overlay already comes after that screen.
    if (!screen || screen->GetSiblingIndex() < transform().GetSiblingIndex())
        return;
    // Only the first raise records the home position; a second raise before hiding would otherwise
    // save the raised place as home.
    if (_homeIndex < 0)
        _homeIndex = transform().GetSiblingIndex();
    // With the overlay at 3 and the screen at 7, taking the overlay out shifts the screen to 6, so
    // index 7 puts the overlay right after it.
    transform().SetSiblingIndex(screen->GetSiblingIndex());
}

// Choosing the same kind again returns at once, so that panel is refilled without its close
// effects. Otherwise the previous panel's Disable runs even if it was closed earlier, so panels
// must accept a repeated close. That close also hides the overlay, which is why each View call has
// to enable it afterwards.
void UResultUI::SetSubMenu(eSubUI value)
{
    if (value == _currentMenu)
        return;
    if (UResultPanel* previous = Panel(_currentMenu))
        previous->Disable();
    _currentMenu = value;
}

// Without a UI manager or a main screen the answer is false, so battle results are then shown in
// full.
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
    // An empty result leaves before SetSubMenu, so a panel that is open now is not closed for
    // nothing.
    if (rewardArr.empty())
        return;
    SetSubMenu(eSubUI::SummonBox);
    if (auto* panel = PanelAs<UResultUI_Summon>(eSubUI::SummonBox))
        panel->Enable(std::move(redrawAction), type, rewardArr, useSummonButton);
    Enable();
}

void UResultUI::ViewDefeat(std::function<void()> successAction)
{
    // A full panel would cover the sub screen the player is using, so a defeat shrinks to a slide
    // notice there.
    if (IsMainShowingSubScreen())
    {
        // The slide notice of a defeat; the action is dropped with the panel.
        if (USlideNotificationViewer* notices = HudLink::SlideNotificationViewer())
            notices->NotifyPlayerDefeated();
        return;
    }
    SetSubMenu(eSubUI::Defeat);
    if (auto* panel = PanelAs<UResultUI_Defeat>(eSubUI::Defeat))
        panel->Enable(std::move(successAction));
    Enable();
}

void UResultUI::ViewVictory()
{
    // A victory behind a sub screen is dropped altogether, without even the notice a defeat gets.
    if (IsMainShowingSubScreen())
        return;
    SetSubMenu(eSubUI::Victory);
    if (auto* panel = PanelAs<UResultUI_Victory>(eSubUI::Victory))
    {
        // The victory panel borrows the overlay's own background image. It is set before Enable so
        // the opening can use it, and a background already assigned is kept.
        if (!panel->BG)
            panel->BG = _bg;
        panel->Enable();
    }
    Enable();
}

void UResultUI::ViewDungeonClear(eAssetType rewardType, double rewardValue)
{
    SetSubMenu(eSubUI::DungeonClear);
    if (auto* panel = PanelAs<UResultUI_DungeonClear>(eSubUI::DungeonClear))
        panel->Enable(rewardType, rewardValue);
    Enable();
}

void UResultUI::ViewSBDResult(const std::vector<ItemRewardStruct>& rewardArr, double rewardPoint,
                              double totalDamage)
{
    SetSubMenu(eSubUI::SBD);
    if (auto* panel = PanelAs<UResultUI_SBD>(eSubUI::SBD))
        panel->Enable(rewardArr, rewardPoint, totalDamage);
    Enable();
}

// ---- reward, progression, plunder and single-reward panels ----

template <typename Panel, typename Open>
void UResultUI::View(eSubUI value, Open&& open, bool showFirst)
{
    // Common path of the calls below. The previous panel is closed first, as that hides the
    // overlay; showFirst then decides whether the overlay is active while the panel opens or only
    // after it has been filled. Either way the overlay is enabled exactly once.
    SetSubMenu(value);
    Panel* panel = PanelAs<Panel>(value);
    if (showFirst)
        Enable();
    if (panel)
        open(*panel);
    if (!showFirst)
        Enable();
}

void UResultUI::ViewUpgradeResult(eSummonType type, const std::vector<UpgradeResultStruct>& rewardArr)
{
    if (rewardArr.empty())
        return;
    View<UResultUI_Upgrade>(eSubUI::UpgradeAll, [&](UResultUI_Upgrade& p) { p.Enable(type, rewardArr); });
}

void UResultUI::ViewRouletteResult(eAssetType asset, double amount)
{
    View<UResultUI_Roulette>(eSubUI::Roulette, [&](UResultUI_Roulette& p) { p.Enable(asset, amount); });
}

void UResultUI::ViewCharacterLevelResult(const std::string& name, const std::string& icon,
                                         const std::string& description, bool isPassive)
{
    View<UResultUI_CharacterLevel>(eSubUI::CharacterLevel, [&](UResultUI_CharacterLevel& p)
                                   { p.Enable(name, icon, description, isPassive); });
}

void UResultUI::ViewPlunderRewardResult(const std::vector<eAssetType>& incomeTypes,
                                        const std::vector<double>& incomes, std::int64_t exp)
{
    // All plunder results share one panel, so a second one arriving while the first is open
    // replaces its content without a close in between.
    View<UResultUI_Plunder>(eSubUI::Plunder,
                            [&](UResultUI_Plunder& p) { p.Enable(incomeTypes, incomes, exp); });
}

void UResultUI::ViewPlunderRewardResult(eAssetType asset, double amount, std::int64_t exp)
{
    View<UResultUI_Plunder>(eSubUI::Plunder, [&](UResultUI_Plunder& p) { p.Enable(asset, amount, exp); });
}

void UResultUI::ViewPlunderLevelUpResult(PlunderLevelUpResultStruct resultStructure)
{
    // The lambda refers to this call's own copy of the result, which is enough because View runs
    // it before returning.
    View<UResultUI_Plunder>(eSubUI::Plunder,
                            [&](UResultUI_Plunder& p) { p.EnableLevelResult(resultStructure); });
}

void UResultUI::ViewPlunderQuestResult(eAssetType asset, std::int64_t rewardAmount)
{
    View<UResultUI_Plunder>(eSubUI::Plunder,
                            [&](UResultUI_Plunder& p) { p.EnableQuestReward(asset, rewardAmount); });
}

void UResultUI::ViewTraitResult(std::function<void()> changeAction)
{
    // Moving the action out inside the lambda is fine because View calls the lambda at most once.
    View<UResultUI_Trait>(eSubUI::Trait, [&](UResultUI_Trait& p) { p.Enable(std::move(changeAction)); });
}

void UResultUI::ViewRelicResult(std::int64_t relicIndex, std::function<void()> changeAction)
{
    View<UResultUI_Relic>(eSubUI::Relic,
                          [&](UResultUI_Relic& p) { p.Enable(relicIndex, std::move(changeAction)); });
}

void UResultUI::ViewIdleRewardResult(IdleRewardStruct idleReward, std::function<void()> redrawAction)
{
    View<UResultUI_IdleReward>(eSubUI::IdleReward, [&](UResultUI_IdleReward& p)
                               { p.Enable(idleReward, std::move(redrawAction)); });
}

void UResultUI::ViewResearchResult(std::int64_t researchIndex, std::int64_t level)
{
    View<UResultUI_Research>(eSubUI::Research,
                             [&](UResultUI_Research& p) { p.Enable(researchIndex, level); });
}

// These panels show themselves, and the character panel's walk-in needs a shown overlay.
void UResultUI::ViewCharacterResult(std::int64_t characterIndex)
{
    // The final true activates the overlay before the panel opens; a child of an inactive overlay
    // would not be active in the hierarchy.
    View<UResultUI_Character>(
        eSubUI::Character, [&](UResultUI_Character& p) { p.Enable(characterIndex); }, true);
}

void UResultUI::ViewPassResult(eAssetType type, std::int64_t count)
{
    View<UResultUI_PassReward>(
        eSubUI::SeasonPass, [&](UResultUI_PassReward& p) { p.Enable(type, count); }, true);
}

void UResultUI::ViewAttendanceResult(eAssetType type, std::int64_t count)
{
    // Attendance, pass and custom-key rewards share the season pass panel and differ only in which
    // of its opening calls they use.
    View<UResultUI_PassReward>(
        eSubUI::SeasonPass, [&](UResultUI_PassReward& p) { p.EnableAttendance(type, count); }, true);
}

void UResultUI::ViewRewardCustonKeyResult(eAssetType asset, std::int64_t count, std::int32_t localizingIndex)
{
    View<UResultUI_PassReward>(
        eSubUI::SeasonPass, [&](UResultUI_PassReward& p) { p.EnableLocalKey(asset, count, localizingIndex); },
        true);
}

void UResultUI::ViewRewardBoxResult(eAssetType asset, const std::vector<ItemRewardStruct>& rewardCollection)
{
    // When a closing plunder panel leads here, SetSubMenu moves _currentMenu on to RewardBox. The
    // overlay's Disable sees that change and leaves the new box shown.
    View<UResultUI_RewardBox>(eSubUI::RewardBox,
                              [&](UResultUI_RewardBox& p) { p.Enable(asset, rewardCollection, {}); });
}

void UResultUI::ViewRewardCommonResult(eDailyBuff type, double count)
{
    View<UResultUI_RewardCommon>(eSubUI::Common, [&](UResultUI_RewardCommon& p) { p.Enable(type, count); });
}

bool UResultUI::IsPlunderLayerEnabled() const
{
    // The panel's answer is turned round: the layer counts as enabled while the panel is not
    // available for another result.
    const auto* panel = PanelAs<UResultUI_Plunder>(eSubUI::Plunder);
    return panel && !panel->IsAvailable();
}

bool UResultUI::IsRewardBoxLayerEnabled() const
{
    // Asks the reward box panel itself rather than _currentMenu, which still names the last kind
    // after its panel has closed.
    const auto* panel = PanelAs<UResultUI_RewardBox>(eSubUI::RewardBox);
    return panel && panel->IsActiveNow();
}
