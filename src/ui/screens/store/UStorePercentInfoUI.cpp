/*
 * Shows the summon chances of one level, a row for each grade, and lets the player step through
 * the levels with two arrows. Both Enable forms and both arrows set _currentSelectedLevel and pass
 * the same value to OnChangeLevelState, which sets the arrows and fills the rows from the level's
 * table row. ReturnDataForTargetGrade turns one grade into a text key, a chance and a colour. The
 * table itself marks the last level: stepping right ends where the next level has no row.
 */
#include "ui/screens/store/UStorePercentInfoUI.h"

#include "core/ClientConst.h"
#include "data/DrawSummonTable.h"
#include "data/LocalizingManager.h"
#include "data/loader/DataManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "ui/framework/UISound.h"
#include "ui/hud/UPercentInfoUIElement.h"

#include <fmt/format.h>
#include <stdexcept>

namespace
{
constexpr std::int32_t kOpenSound = 10009;
constexpr std::int32_t kOkKey = 110;
constexpr std::int32_t kTitleKey = 25018;
constexpr std::int32_t kDescriptionKey = 25020;

// Null both when the table is not found and when it has no such level, so callers need a single
// check.
const Data::DrawSummonData* Row(int level)
{
    const DrawSummonTable* table = DataManager::Find<DrawSummonTable>();
    return table ? table->Item(level) : nullptr;
}
} // namespace

void UStorePercentInfoUI::InitReference()
{
    _currentSelectedLevel = 1;
    _level_Title_text = &Require<engine::ui::Label>(kTitle);
    _description_Text = &Require<engine::ui::Label>(kDescription);
    _level_Value_Text = &Require<engine::ui::Label>(kLevel);
    _btnText = &Require<engine::ui::Label>(kOkText);
    _leftLevelButton = &Require<engine::ui::Button>(kLeft);
    _rightLevelButton = &Require<engine::ui::Button>(kRight);
    _leftLevelButton->onClick.Add(
        engine::Delegate<void()>::Bind<&UStorePercentInfoUI::OnSelectLeftLevel>(*this));
    _rightLevelButton->onClick.Add(
        engine::Delegate<void()>::Bind<&UStorePercentInfoUI::OnSelectRightLevel>(*this));
    Require<engine::ui::Button>(kOk).onClick.Add([this] { Disable(); });
    UPercentInfoUI::InitReference();
    // OnChangeLevelState indexes kGradeRows elements without a check, so a screen with another
    // number of rows fails here, at binding.
    if (static_cast<int>(_percentInfoElements.size()) != kGradeRows)
        throw std::runtime_error(fmt::format("screen '{}': {} grade rows where the grades are {}",
                                             gameObject().name(), _percentInfoElements.size(), kGradeRows));
}

void UStorePercentInfoUI::Enable()
{
    _currentSelectedLevel = 1;
    OnChangeLevelState(_currentSelectedLevel);
    _btnText->SetText(LocalizingManager::GetLocalizing(kOkKey));
    UPercentInfoUI::Enable();
}

// Opens on a given level with a sound; the form without a level starts at 1 and plays none itself.
void UStorePercentInfoUI::Enable(int level)
{
    UISound::Play(kOpenSound);
    _currentSelectedLevel = level;
    OnChangeLevelState(_currentSelectedLevel);
    _btnText->SetText(LocalizingManager::GetLocalizing(kOkKey));
    UPercentInfoUI::Enable();
}

void UStorePercentInfoUI::OnSelectLeftLevel()
{
    // The arrows stop at the ends even when a tap comes before their look changed.
    if (_currentSelectedLevel > 1)
        OnChangeLevelState(--_currentSelectedLevel);
}

void UStorePercentInfoUI::OnSelectRightLevel()
{
    if (Row(_currentSelectedLevel + 1) != nullptr)
        OnChangeLevelState(++_currentSelectedLevel);
}

void UStorePercentInfoUI::OnChangeLevelState(int level)
{
    // The arrows are set before the row is checked, so they follow the level even when it has no
    // row; the texts then keep what they showed.
    _leftLevelButton->SetInteractable(_currentSelectedLevel > 1);
    _rightLevelButton->SetInteractable(Row(level + 1) != nullptr);
    const Data::DrawSummonData* row = Row(level);
    if (row == nullptr)
        return;
    _level_Value_Text->SetText(fmt::format("Lv\n{}", _currentSelectedLevel));
    for (int i = 0; i < kGradeRows; ++i)
    {
        // Chances are stored as fractions: 0.125 is passed on as 12.5.
        const auto [key, chance, colour] = ReturnDataForTargetGrade(i, *row);
        _percentInfoElements[static_cast<std::size_t>(i)]->SetTextsAndColor(
            key, chance * 100.0f, Percent_Target_Decimal_ToRound, colour);
    }
}

// The grade number serves both as the eGradeType value and as the index into the chances. Out of
// range it gives key 1, chance -1 and a clear colour; a grade that only lacks a key or a colour
// keeps its real chance.
std::tuple<int, float, engine::Color>
UStorePercentInfoUI::ReturnDataForTargetGrade(int grade, const Data::DrawSummonData& row)
{
    const auto chances = row.Chances();
    if (grade < 0 || grade >= static_cast<int>(chances.size()))
        return {1, -1.0f, engine::Color::clear()};
    const auto type = static_cast<eGradeType>(grade);
    const auto& keys = ClientConst::GradeToLocalizingKey();
    const auto& colours = ClientConst::GradeGlowColorCode();
    const auto key = keys.find(type);
    const auto colour = colours.find(type);
    engine::Color shown = engine::Color::clear();
    // Channels from 0 to 255 become 0 to 1: 255 gives 1.0 and 51 gives 0.2.
    if (colour != colours.end())
        shown = {colour->second.r / 255.0f, colour->second.g / 255.0f, colour->second.b / 255.0f,
                 colour->second.a / 255.0f};
    return {key == keys.end() ? 1 : key->second, chances[static_cast<std::size_t>(grade)], shown};
}

void UStorePercentInfoUI::OnRefresh()
{
    UPercentInfoUI::OnRefresh();
    _level_Title_text->SetText(LocalizingManager::GetLocalizing(kTitleKey));
    _description_Text->SetText(LocalizingManager::GetLocalizing(kDescriptionKey));
}
