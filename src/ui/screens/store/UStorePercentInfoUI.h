#pragma once

#include "engine/Color.h"
#include "ui/hud/UPercentInfoUI.h"

#include <tuple>

namespace Data
{
class DrawSummonData;
}
namespace engine::ui
{
class Button;
class Label;
} // namespace engine::ui

// The summon odds window: the chance of each grade a summon draws at one summon level, with
// arrows through the levels of the summon table. The chances are the table's, as the draws use.
class UStorePercentInfoUI : public UPercentInfoUI
{
public:
    static constexpr int Percent_Target_Decimal_ToRound = 4;
    static constexpr int kGradeRows = 7;

    static constexpr const char* kTitle = "InfoRect/LevelRect/Image_Title/titleText";
    static constexpr const char* kDescription = "InfoRect/LevelRect/Image_Descriptioin/DescriptionTxt";
    static constexpr const char* kLevel = "InfoRect/LevelRect/LevelSelectRect/Image_Level/Text_Level";
    static constexpr const char* kLeft = "InfoRect/LevelRect/LevelSelectRect/Btn_Left";
    static constexpr const char* kRight = "InfoRect/LevelRect/LevelSelectRect/Btn_Right";
    static constexpr const char* kOk = "InfoRect/Btn_OK";
    static constexpr const char* kOkText = "InfoRect/Btn_OK/text";

    void InitReference() override;
    // Opens at level 1.
    void Enable() override;
    // Opens at a summon card's level (the opener the cards hold).
    void Enable(int level);

    int SelectedLevel() const { return _currentSelectedLevel; }
    // (grade name key, chance, colour) of one grade at one level; key 1, -1 and clear past Exotic.
    static std::tuple<int, float, engine::Color> ReturnDataForTargetGrade(int grade,
                                                                          const Data::DrawSummonData& row);

protected:
    void OnRefresh() override;

private:
    void OnSelectLeftLevel();
    void OnSelectRightLevel();
    void OnChangeLevelState(int level);

    engine::ui::Label* _level_Title_text = nullptr;
    engine::ui::Label* _level_Value_Text = nullptr;
    engine::ui::Label* _description_Text = nullptr;
    engine::ui::Label* _btnText = nullptr;
    engine::ui::Button* _leftLevelButton = nullptr;
    engine::ui::Button* _rightLevelButton = nullptr;
    int _currentSelectedLevel = -1;
};
