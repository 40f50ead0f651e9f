#pragma once

#include "ui/framework/UBaseSubUI.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Data
{
struct DailyQuestData;
}
namespace engine::ui
{
class Button;
class Image;
class Label;
} // namespace engine::ui
class SwitchImage;

// One of today's daily quests on the daily quest screen: its text with the progress, its gauge,
// its reward, and the claim button (or, for a bonus quest, the ad that opens the claim). A
// finished row jumps to the top of the list once; a claimed one goes to the bottom.
class UDailyQuestElementUI : public UBaseSubUI
{
public:
    static constexpr std::string_view kTemplate = "UI/Rows/DailyQuestElement";
    static constexpr const char* kClaimPath = "Btn_Reward";
    static constexpr const char* kAdPath = "Btn_Advertisement";
    static constexpr const char* kDotPath = "Img_Attention";
    static constexpr const char* kClaimedPath = "CompletedRect";

    // Binds the row to a quest of the daily quest table by its index text, then sets it up.
    void Bind(const std::string& index);
    // Binds a row already set up to another quest and draws it afresh.
    UDailyQuestElementUI& ReInitialize(const std::string& index);
    void Redraw();

    void InitReference() override;
    void Enable() override;
    void Disable() override;

    std::int64_t LongIndex() const;
    const Data::DailyQuestData* Quest() const { return _questData; }
    bool IsCompleted() const;
    bool IsProgressing() const { return !IsCompleted(); }
    bool IsReceived() const;

protected:
    void OnRefresh() override;

private:
    void GetReward();
    void OnClickBonus();
    void RedrawTexts();
    void RedrawImages();
    void OnRewarded();
    void OnReinitialized();
    void DrawReward();
    std::int64_t Progress() const;
    bool WaitsForAd() const;

    const Data::DailyQuestData* _questData = nullptr;
    // The reward box: ordinary, finished bonus quest.
    std::array<std::string, 2> _ImgArr{"Sprite/UI/Panel_Dark", "Sprite/UI/Panel_Lit"};
    bool HasMovedToTopRectBefore = false;

    SwitchImage* _background = nullptr;
    SwitchImage* _icon = nullptr;
    engine::ui::Label* _titleText = nullptr;
    SwitchImage* _fill = nullptr;
    engine::GameObject* _completedGaugeText = nullptr;
    engine::ui::Label* _completedGaugeLabel = nullptr;
    engine::ui::Image* _assetBox = nullptr;
    engine::ui::Image* _assetIcon = nullptr;
    engine::ui::Label* _assetCount = nullptr;
    engine::ui::Button* _claimButton = nullptr;
    SwitchImage* _claimImage = nullptr;
    engine::ui::Label* _claimText = nullptr;
    engine::GameObject* _dot = nullptr;
    engine::GameObject* _completedRect = nullptr;
    engine::ui::Label* _completedText = nullptr;
    engine::ui::Button* _adButton = nullptr;
    SwitchImage* _adImage = nullptr;
};
