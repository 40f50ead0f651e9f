#pragma once

#include "core/Enums.h"
#include "engine/Connection.h"
#include "ui/framework/UBaseSubUI.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine::ui
{
class Image;
class Label;
} // namespace engine::ui
class SwitchButton;
class UAttentionButton;

// One summon card of the store: the kind's summon level with its progress, the two summons for
// gems (11 items for 500, 35 for 1500), the free bonus summon behind a rewarded ad (twice a day,
// 15 minutes apart) and the button of the odds window at the card's level.
class UStoreSummonElement : public UBaseSubUI
{
public:
    static constexpr std::int64_t kSmallCost = 500;
    static constexpr int kSmallCount = 11;
    static constexpr std::int64_t kLargeCost = 1500;
    static constexpr int kLargeCount = 35;
    static constexpr int kBonusPerDay = 2;
    static constexpr double kBonusWaitSeconds = 15.0 * 60.0;

    static constexpr const char* kTitle = "NameTag/Text_Name";
    static constexpr const char* kFill = "Img_ExpBG/Img_FillAmount";
    static constexpr const char* kExp = "Img_ExpBG/Text_Exp";
    static constexpr const char* kLevel = "Img_ExpBG/Img_ExpDeco/Text_Level";
    static constexpr const char* kSmall = "Btn_SummonSmall";
    static constexpr const char* kLarge = "Btn_SummonLarge";
    static constexpr const char* kBonus = "Btn_SummonBonus";
    // Below each of the three buttons.
    static constexpr const char* kButtonTitle = "/Text_Title";
    static constexpr const char* kButtonAmount = "/Img_OwnRect/Text_Amount";
    static constexpr const char* kOdds = "Icon_Highlight";

    void InitReference() override;
    void Enable() override;
    void Disable() override;
    // Buttons, labels and bar brought up to date (also the summon result's redraw on closing).
    void Redraw();

    eSummonType SummonType() const { return static_cast<eSummonType>(_summonType); }
    void RegisterMethod_For_ShowPercentUI(std::function<void(int)> show)
    {
        Show_Summon_Percent_UI = std::move(show);
    }
    // The bonus summon may be taken now (one is left and its wait is over).
    bool IsActiveBonusButton();
    void OnClickSummon(std::int64_t cost, int count);
    // The bonus summon itself, once its ad paid (or at once with the ad pass).
    void OnClickBonus();
    // The card's summon level; -1 for a kind without levels.
    int GetLevel_For_PercentageInforamtion_UI() const;
    static std::string GetAdEventNameBySummon(eSummonType type);

protected:
    void OnRefresh() override;
    // The bonus countdown, while one is waiting.
    void LateUpdate() override;

private:
    friend class StoreComponents;
    void SetButton(bool small, bool large, bool bonus);
    void OnClickBonusGate();
    void ShowSummonPercentUI();
    void OnChangedGem(std::int64_t gem);
    void RecolorCost(SwitchButton& button, engine::ui::Label& cost, std::int64_t price, std::int64_t gem);
    bool IsUnlocked() const;
    std::string BonusTitle() const;
    std::function<void()> RedrawAction();

    std::function<void(int)> Show_Summon_Percent_UI;
    std::int32_t _summonType = 0;
    engine::ui::Label* _summonTitleText = nullptr;
    engine::ui::Image* _progressImg = nullptr;
    engine::ui::Label* _levelText = nullptr;
    engine::ui::Label* _expText = nullptr;
    SwitchButton* _smallButton = nullptr;
    engine::ui::Label* _smallSummonText = nullptr;
    engine::ui::Label* _smallRequireAmountText = nullptr;
    SwitchButton* _largeButton = nullptr;
    engine::ui::Label* _largeSummonText = nullptr;
    engine::ui::Label* _largeRequireAmountText = nullptr;
    SwitchButton* _bonusButton = nullptr;
    engine::ui::Label* _bonusSummonText = nullptr;
    engine::ui::Label* _bonusRequireAmountText = nullptr;
    // Whole seconds last shown by the countdown (-1: none shown yet).
    std::int64_t _currentRemainingTime = -1;
    // Seconds from now to the bonus time, as the last availability test found them.
    double _remainingTime = 0.0;
    // The countdown runs (a bonus is waiting for its time).
    bool _waiting = false;
    engine::Connection _gemChanges;
    engine::Connection _largeDot;
};
