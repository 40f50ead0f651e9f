/*
 * Declares a tab that keeps plain pointers to widgets found by path in its template and does not
 * own them. They are null until InitReference has run, and the drawing methods use them without a
 * check. Beside them it stores the template sizes behind its two bars and the connections that
 * live from Enable to Disable.
 */
#pragma once

#include "engine/Connection.h"
#include "engine/Vector2.h"
#include "ui/framework/UBaseSubUI.h"

#include <cstdint>
#include <vector>

namespace engine
{
class RectTransform;
}
namespace engine::ui
{
class Label;
}
class SeasonRewardContents;

// The season pass's reward tab: a row per pass level with its normal and premium reward, the
// track's fill up to level 30, and the bonus box that every 20 experience past level 30 buys.
class USeasonRewardLayer : public UBaseSubUI
{
public:
    static constexpr const char* kContentPath = "MiddleContent/Scroll View/Viewport/Content";
    static constexpr const char* kTrackFillPath =
        "MiddleContent/Scroll View/Viewport/Content/RewardProgress/Img_Fill";
    static constexpr const char* kBonusPath = "BottomContent/Btn_Bonus";
    static constexpr const char* kBonusExpPath = "BottomContent/Btn_Bonus/ExpProgress/Text_Exp";
    static constexpr const char* kBonusFillPath = "BottomContent/Btn_Bonus/ExpProgress/Img_Fill";
    static constexpr const char* kBonusCountPath = "BottomContent/Btn_Bonus/Img_RewardBox/Text_RewardCount";
    // Level n's row is "<content>/Level<n>".
    static constexpr const char* kRowPrefix = "Level";

    void InitReference() override;
    void Enable() override;
    void Disable() override;
    const std::vector<SeasonRewardContents*>& Rows() const { return _seasonRewardContentsArr; }

protected:
    void OnRefresh() override;

private:
    void OnChangedPassExp();
    // Takes the zero-based index into the rows, not the level number.
    void OnChangedContents(std::int64_t row);
    void OnChangedBonus();

    // In level order, with level 1 at index 0.
    std::vector<SeasonRewardContents*> _seasonRewardContentsArr;
    engine::ui::Label* _normalPassText = nullptr;
    engine::ui::Label* _premiumPassText = nullptr;
    engine::RectTransform* _progressImg = nullptr;
    // Size of the track's fill at no experience; _sizeDelta is its size at full experience.
    engine::Vector2 _initSize;
    engine::Vector2 _sizeDelta;
    engine::ui::Label* _bonusTitle = nullptr;
    engine::ui::Label* _bonusDescription = nullptr;
    engine::ui::Label* _bonusExpText = nullptr;
    engine::RectTransform* _bonusExpProgress = nullptr;
    // Size of the bonus fill when full, kept because the fill itself is resized on every change.
    engine::Vector2 _bonusSizeDelta;
    engine::ui::Label* _bonusCountText = nullptr;
    // Filled by Enable and emptied by Disable; the callbacks behind these capture this.
    std::vector<engine::Connection> _season;
};
