#pragma once

#include "engine/Color.h"
#include "engine/Connection.h"
#include "ui/framework/PanelSlide.h"
#include "ui/framework/StoreScreen.h"
#include "ui/framework/UBaseSubUI.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace engine::ui
{
class Label;
}
class SwitchButton;
class UIAnimator;
class UStorePackageContents;
class UStoreFirstPuchasingLayer;
class UStorePercentInfoUI;

// The store: the main panel's Store screen. It slides in from the right, shows the player's gems
// and how long the daily and weekly offers still run, and switches between its tab screens
// (summons, packages, the periodic offers as Daily and Weekly, gem packs). It owns the summon odds
// window and hands its opener to the summon cards. The open tab survives closing and reopening.
class UStoreUI : public UBaseSubUI, public StoreScreen
{
public:
    using eSubUI = StoreTab;
    static constexpr int kTabCount = static_cast<int>(StoreTab::End);

    static constexpr const char* kTitle = "Header/Text_Title";
    static constexpr const char* kGem = "Header/Gem/Text_Gem";
    static constexpr const char* kDailyPeriod = "DailyContents/Text_Period";
    static constexpr const char* kWeeklyPeriod = "WeeklyContents/Text_Period";
    static constexpr const char* kOdds = "Info_SummonPercent";
    static constexpr const char* kExit = "Btn_Exit";
    static constexpr const char* kGift = "Header/Btn_Gift";
    static constexpr const char* kGiftLayer = "FirstPurchasingLayer";
    // The tab's screen (none for Periodic) and its button.
    static const char* ScreenPath(eSubUI tab);
    static const char* ButtonPath(eSubUI tab);

    void InitReference() override;
    // Opens with the slide, on the tab last chosen (Summon at first).
    void Enable() override;
    // Closes with the slide; the store hides when it ends.
    void Disable() override;
    // Closes at once (the back key).
    void DisableWithoutAnimation() override;

    eSubUI SubUI() const { return _currentMenu; }
    void SetSubUI(eSubUI value) override;
    engine::RectTransform* ScrollToPackage(std::string_view name) override;
    void ChangedGemText(std::int64_t gem);
    void AnimationStart(bool isOpen);

    UBaseSubUI* Tab(eSubUI tab) const { return _subUIDic[Slot(tab)]; }
    UStorePercentInfoUI& PercentInfo() const { return *_percentTipInfoUI; }
    UStoreFirstPuchasingLayer& Gift() const { return *_giftLayer; }
    bool IsSliding() const { return _slide.Running(); }

protected:
    void OnRefresh() override;
    void LateUpdate() override;

private:
    friend class StoreComponents;
    static std::size_t Slot(eSubUI tab) { return static_cast<std::size_t>(tab); }
    void OnClickTab(eSubUI tab);
    void OnClickExit();
    void SetTabLook(eSubUI tab, bool selected);
    void RefreshPeriods();
    // Hides the store; the open tab lets go of what it follows until the next opening.
    void Hide();

    std::array<UBaseSubUI*, kTabCount> _subUIDic{};
    std::array<SwitchButton*, kTabCount> _subButtonDic{};
    std::array<engine::ui::Label*, kTabCount> _subBtnTextDic{};
    eSubUI _currentMenu = eSubUI::Summon;
    UStorePercentInfoUI* _percentTipInfoUI = nullptr;
    UStorePackageContents* _packageContents = nullptr;
    UStoreFirstPuchasingLayer* _giftLayer = nullptr;
    engine::GameObject* _giftButton = nullptr;
    engine::ui::Label* playerHoldingGem = nullptr;
    engine::ui::Label* titleText = nullptr;
    engine::ui::Label* dailyPeriodText = nullptr;
    engine::ui::Label* weeklyPeriodText = nullptr;
    std::vector<UIAnimator*> ani;
    PanelSlide _slide;
    engine::Connection _gemChanges;
    // Template fields: the tab labels' colours (unselected, then selected) and the animators that
    // replay on a tap on the Summon or Periodic tab.
    std::array<engine::Color, 2> _labelColors{engine::Color{0.66f, 0.68f, 0.76f, 1.0f},
                                              engine::Color::white()};
    std::vector<std::string> _aniPaths;
};
