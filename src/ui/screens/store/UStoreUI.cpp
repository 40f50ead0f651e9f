/*
 * Runs the store window: it binds the tabs from one table, keeps exactly one as the current menu
 * and slides the window in and out. Opening follows the gem balance and enables the current tab's
 * page; closing disconnects, lets the slide run in LateUpdate and ends in Hide. SetSubUI may be
 * called while the window is closed, in which case it only records the tab and Enable opens its
 * page later. InitReference has to come first, as the other methods use its pointers without
 * checking them.
 */
#include "ui/screens/store/UStoreUI.h"

#include "core/TimeManager.h"
#include "data/LocalizingManager.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"
#include "engine/ui/Label.h"
#include "player/Player.h"
#include "player/SnapshotData.h"
#include "ui/framework/SwitchButton.h"
#include "ui/framework/UAttentionButton.h"
#include "ui/framework/UIAnimator.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISound.h"
#include "ui/framework/UMainUI.h"
#include "ui/framework/UMenuButtonUI.h"
#include "ui/screens/store/UStoreFirstPuchasingLayer.h"
#include "ui/screens/store/UStorePackageContents.h"
#include "ui/screens/store/UStorePercentInfoUI.h"
#include "ui/screens/store/UStoreSummonContents.h"

namespace
{
constexpr std::int32_t kTitleKey = 34;
constexpr std::int32_t kDailyPeriodKey = 325;
constexpr std::int32_t kWeeklyPeriodKey = 327;
constexpr const char* kTapState = "Ani_AttentionScaling";

struct TabRow
{
    // Null for a tab that has a button but no page of its own.
    const char* screen;
    const char* button;
    std::int32_t labelKey;
    // The red dot's event, or Count for none.
    UIManager::eAttentionEvent dot;
};
// Rows must stand in the order of the tab enum, since loops and lookups index them by its value.
// Periodic is only a group button over Daily and Weekly. It listens to the same event as Daily, so
// the dot can be seen while the Daily button is hidden.
constexpr std::array<TabRow, UStoreUI::kTabCount> kTabs{{
    {"SummonContents", "Tabs/Btn_Summon", 23, UIManager::eAttentionEvent::Store3},
    {"PackageContents", "Tabs/Btn_Package", 105, UIManager::eAttentionEvent::Count},
    {nullptr, "Tabs/Btn_Periodic", 106, UIManager::eAttentionEvent::Store2},
    {"DailyContents", "Tabs/Btn_Daily", 421, UIManager::eAttentionEvent::Store2},
    {"WeeklyContents", "Tabs/Btn_Weekly", 422, UIManager::eAttentionEvent::Count},
    {"CurrencyContents", "Tabs/Btn_Currency", 107, UIManager::eAttentionEvent::Count},
}};

// Periodic itself is left out because SetSubUI turns it into Daily, so it never becomes the
// current menu.
bool IsPeriodic(StoreTab tab)
{
    return tab == StoreTab::Daily || tab == StoreTab::Weekly;
}
} // namespace

const char* UStoreUI::ScreenPath(eSubUI tab)
{
    return kTabs[Slot(tab)].screen;
}

const char* UStoreUI::ButtonPath(eSubUI tab)
{
    return kTabs[Slot(tab)].button;
}

void UStoreUI::InitReference()
{
    _slide.Bind(static_cast<engine::RectTransform&>(transform()));
    playerHoldingGem = &Require<engine::ui::Label>(kGem);
    titleText = &Require<engine::ui::Label>(kTitle);
    dailyPeriodText = &Require<engine::ui::Label>(kDailyPeriod);
    weeklyPeriodText = &Require<engine::ui::Label>(kWeeklyPeriod);
    for (int i = 0; i < kTabCount; ++i)
    {
        const auto tab = static_cast<eSubUI>(i);
        const TabRow& row = kTabs[Slot(tab)];
        if (row.screen != nullptr)
        {
            UBaseSubUI& screen = Require<UBaseSubUI>(row.screen);
            screen.Initialize();
            _subUIDic[Slot(tab)] = &screen;
        }
        SwitchButton& button = Require<SwitchButton>(row.button);
        _subButtonDic[Slot(tab)] = &button;
        _subBtnTextDic[Slot(tab)] = &Require<engine::ui::Label>(std::string(row.button) + "/Text");
        // The tab is captured by value, as the loop variable is gone by the time of a click.
        button.onClick.Add([this, tab] { OnClickTab(tab); });
        if (row.dot != UIManager::eAttentionEvent::Count)
        {
            auto& dot = Require<UAttentionButton>(row.button);
            dot.Initialize();
            UIManager::Instance().OnAttention(row.dot).Add(
                engine::Delegate<void(eAttentionType, bool)>::Bind<&UAttentionButton::SetAttention>(dot));
        }
    }
    _packageContents = &Require<UStorePackageContents>(ScreenPath(eSubUI::Package));
    _percentTipInfoUI = &Require<UStorePercentInfoUI>(kOdds);
    _percentTipInfoUI->Initialize();
    // The opener passes through the Summon page to each card, and a card calls it with its own
    // level.
    Require<UStoreSummonContents>(ScreenPath(eSubUI::Summon))
        .Register_MethodToElements_For_ShowPercentage([this](int level)
                                                      { _percentTipInfoUI->Enable(level); });
    for (const std::string& path : _aniPaths)
        ani.push_back(&Require<UIAnimator>(path));
    Require<engine::ui::Button>(kExit).onClick.Add(
        engine::Delegate<void()>::Bind<&UStoreUI::OnClickExit>(*this));
    _giftLayer = &Require<UStoreFirstPuchasingLayer>(kGiftLayer);
    _giftLayer->Initialize();
    _giftLayer->gameObject().SetActive(false);
    auto& gift = Require<engine::ui::Button>(kGift);
    _giftButton = &gift.gameObject();
    gift.onClick.Add([this] { _giftLayer->Enable(); });
    // Every tab starts off; the first opening shows the Summon tab.
    for (int i = 0; i < kTabCount; ++i)
    {
        SetTabLook(static_cast<eSubUI>(i), false);
        if (UBaseSubUI* screen = _subUIDic[static_cast<std::size_t>(i)])
            screen->gameObject().SetActive(false);
    }
    // Set directly instead of through SetSubUI, which would play the opening sound. The page
    // itself stays off until Enable.
    _currentMenu = eSubUI::Summon;
    SetTabLook(_currentMenu, true);
    // The two sub-tabs appear only while one of them is the current menu.
    _subButtonDic[Slot(eSubUI::Daily)]->gameObject().SetActive(false);
    _subButtonDic[Slot(eSubUI::Weekly)]->gameObject().SetActive(false);
    _percentTipInfoUI->gameObject().SetActive(false);
    gameObject().SetActive(false);
}

// Switches in a fixed order: close the old page, unlight its button, record the new tab, then open
// and light it. A click on Periodic while Summon is open ends with Daily as the current menu,
// Periodic and Daily lit, and both sub-tab buttons visible. Choosing the current tab again closes
// and reopens its page.
void UStoreUI::SetSubUI(eSubUI value)
{
    if (value == eSubUI::Periodic)
        value = eSubUI::Daily;
    // Checked before anything is closed, so an invalid value leaves the open tab as it was.
    if (value < eSubUI::Summon || value >= eSubUI::End)
        return;
    if (UBaseSubUI* open = Tab(_currentMenu))
        open->Disable();
    SetTabLook(_currentMenu, false);
    if (IsPeriodic(_currentMenu))
        _subButtonDic[Slot(eSubUI::Periodic)]->SetImage(false);
    _currentMenu = value;
    const bool periodic = IsPeriodic(value);
    SetTabLook(eSubUI::Periodic, periodic);
    _subButtonDic[Slot(eSubUI::Daily)]->gameObject().SetActive(periodic);
    _subButtonDic[Slot(eSubUI::Weekly)]->gameObject().SetActive(periodic);
    UISound::Play(UISound::Open);
    // A tab is shown only while the store is: one chosen while it is closed opens with it.
    if (gameObject().activeSelf())
        if (UBaseSubUI* next = Tab(value))
            next->Enable();
    // Comes after the old tab was unlit, so choosing the same tab again still leaves it lit.
    SetTabLook(value, true);
}

void UStoreUI::SetTabLook(eSubUI tab, bool selected)
{
    _subButtonDic[Slot(tab)]->SetImage(selected);
    _subBtnTextDic[Slot(tab)]->SetColor(_labelColors[selected ? 1 : 0]);
}

void UStoreUI::OnClickTab(eSubUI tab)
{
    SetSubUI(tab);
    // Tests the clicked tab, not the one it led to: Periodic lands on Daily but still plays the
    // animation, while a click on Daily does not.
    if (tab == eSubUI::Summon || tab == eSubUI::Periodic)
        for (UIAnimator* animator : ani)
            animator->Play(kTapState);
}

void UStoreUI::OnClickExit()
{
    _percentTipInfoUI->Disable();
    // The main screen and menu bar are told that nothing is open only if the manager still exists;
    // the store closes either way.
    if (UIManager::HasInstance())
    {
        if (UMainUI* main = UIManager::Instance().Main())
            main->SetSubUI(UMainUI::eSubUI::None);
        if (UMenuButtonUI* bar = UIManager::Instance().MainMenu())
            bar->SetSubUI(UMainUI::eSubUI::None);
    }
    DisableWithoutAnimation();
}

void UStoreUI::Enable()
{
    AnimationStart(true);
    // Written by hand once, because the connection below only brings later changes.
    ChangedGemText(Player::Data().Gem());
    _gemChanges = Player::Data().OnChangedGem.Connect(
        engine::Delegate<void(std::int64_t)>::Bind<&UStoreUI::ChangedGemText>(*this));
    Refresh();
    // The time left changes while the game runs: it is worked out at every opening.
    RefreshPeriods();
    _giftButton->SetActive(!Player::Data().IsGiveFiestPurchaseGift());
    // The window becomes active before its page is enabled; SetSubUI keeps the same rule by
    // opening pages only in an active window.
    gameObject().SetActive(true);
    if (UBaseSubUI* open = Tab(_currentMenu))
        open->Enable();
}

// Only starts the closing slide; the window stays active until LateUpdate sees the slide's signal
// and calls Hide. The gem text no longer follows the balance during that time.
void UStoreUI::Disable()
{
    _gemChanges.Disconnect();
    if (gameObject().activeSelf())
        AnimationStart(false);
}

void UStoreUI::DisableWithoutAnimation()
{
    _gemChanges.Disconnect();
    _slide.Start(false);
    // Feeds the slide a full second at once, where LateUpdate passes frame times, and then hides
    // without waiting for its answer.
    _slide.Step(1.0f);
    Hide();
}

void UStoreUI::Hide()
{
    // Closing through Disable lets the page release what it holds, such as the summon cards' gem
    // connections. _currentMenu is kept, so the next opening returns to the same tab.
    if (UBaseSubUI* open = Tab(_currentMenu); open && open->IsActive())
        open->Disable();
    _percentTipInfoUI->gameObject().SetActive(false);
    if (_giftLayer->IsActive())
        _giftLayer->Disable();
    gameObject().SetActive(false);
}

void UStoreUI::AnimationStart(bool isOpen)
{
    _slide.Start(isOpen);
}

void UStoreUI::LateUpdate()
{
    if (_slide.Step(engine::Time::deltaTime()))
        Hide();
}

void UStoreUI::ChangedGemText(std::int64_t gem)
{
    playerHoldingGem->SetText(std::to_string(gem));
}

engine::RectTransform* UStoreUI::ScrollToPackage(std::string_view name)
{
    return _packageContents->ScrollTo(name);
}

void UStoreUI::RefreshPeriods()
{
    weeklyPeriodText->SetText(LocalizingManager::GetLocalizing(
        kWeeklyPeriodKey, static_cast<std::int64_t>(TimeManager::GetDayOfWeekend())));
    dailyPeriodText->SetText(LocalizingManager::GetLocalizing(
        kDailyPeriodKey, static_cast<std::int64_t>(TimeManager::GetHourOfTommorow())));
}

void UStoreUI::OnRefresh()
{
    titleText->SetText(LocalizingManager::GetLocalizing(kTitleKey));
    // Covers the hidden Daily and Weekly buttons too, so their text is ready when they appear.
    for (int i = 0; i < kTabCount; ++i)
        _subBtnTextDic[static_cast<std::size_t>(i)]->SetText(
            LocalizingManager::GetLocalizing(kTabs[static_cast<std::size_t>(i)].labelKey));
}
