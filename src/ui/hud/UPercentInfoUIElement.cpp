/*
 * Writes a grade name and a percent into the two labels of a row. The percent is either a number
 * or a localised text, and localindex records which: -1 for a number, otherwise the key that
 * OnRefresh reads again. The combined setters go through the single ones, so that record stays
 * right whichever is called.
 */
#include "ui/hud/UPercentInfoUIElement.h"

#include "core/Utility.h"
#include "data/LocalizingManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"

#include <fmt/format.h>

void UPercentInfoUIElement::InitReference()
{
    _gradetext = &Require<engine::ui::Label>("GradeTxt");
    _percentValuetext = &Require<engine::ui::Label>("PercentTxt");
}

void UPercentInfoUIElement::Enable()
{
    gameObject().SetActive(true);
}

void UPercentInfoUIElement::Disable()
{
    gameObject().SetActive(false);
}

void UPercentInfoUIElement::OnRefresh()
{
    // A number needs no translation, and without this test the refresh would look up -1 as a key.
    if (localindex != -1)
        _percentValuetext->SetText(LocalizingManager::GetLocalizing(localindex));
}

std::string UPercentInfoUIElement::PercentText(float value)
{
    return fmt::format("{}%", value);
}

void UPercentInfoUIElement::SetGradeText(int localIdx)
{
    _gradetext->SetText(LocalizingManager::GetLocalizing(localIdx));
}

void UPercentInfoUIElement::SetGradeText(const std::string& letter)
{
    // A grade given as text is shown as given (a derived window's own letters).
    _gradetext->SetText(letter);
}

void UPercentInfoUIElement::SetPercentText(float value)
{
    // Forgets an earlier key; otherwise the next refresh would put its text back over the number.
    localindex = -1;
    _percentValuetext->SetText(PercentText(value));
}

void UPercentInfoUIElement::SetPercentText(float value, int TargetDecimal)
{
    // The cast makes sure of the float overload, as an int argument would be taken for a
    // localizing key. The same holds for callers: SetPercentText(12) shows the text of key 12,
    // SetPercentText(12.0f) shows 12%.
    SetPercentText(static_cast<float>(Utility::Round(value, TargetDecimal)));
}

void UPercentInfoUIElement::SetPercentText(int localIndex)
{
    localindex = localIndex;
    _percentValuetext->SetText(LocalizingManager::GetLocalizing(localIndex));
}

void UPercentInfoUIElement::SetColor(engine::Color color)
{
    SetGradeTextColor(color);
    SetPercentValueTextColor(color);
}

void UPercentInfoUIElement::SetGradeTextColor(engine::Color color)
{
    _gradetext->SetColor(color);
}

void UPercentInfoUIElement::SetPercentValueTextColor(engine::Color color)
{
    _percentValuetext->SetColor(color);
}

void UPercentInfoUIElement::SetTextsAndColor(int gradeNameLocalIdx, float percentValue, engine::Color color)
{
    SetGradeText(gradeNameLocalIdx);
    // Shown without rounding; the overload with percentDecimal is the one that limits the
    // decimals.
    SetPercentText(percentValue);
    SetColor(color);
}

void UPercentInfoUIElement::SetTextsAndColor(int gradeNameLocalIdx, float percentValue, int percentDecimal,
                                             engine::Color color)
{
    SetGradeText(gradeNameLocalIdx);
    SetPercentText(percentValue, percentDecimal);
    SetColor(color);
}

void UPercentInfoUIElement::SetTextsAndColor(const std::string& gradeText, float percentValue,
                                             engine::Color color)
{
    SetGradeText(gradeText);
    SetPercentText(percentValue);
    SetColor(color);
}

void UPercentInfoUIElement::SetTextsAndColor(const std::string& gradeText, float percentValue,
                                             int percentDecimal, engine::Color color)
{
    SetGradeText(gradeText);
    SetPercentText(percentValue, percentDecimal);
    SetColor(color);
}

void UPercentInfoUIElement::SetTextsAndGradeColor(const std::string& gradeText, float percentValue,
                                                  engine::Color gradecolor)
{
    SetGradeText(gradeText);
    SetPercentText(percentValue);
    // Colours the grade alone; the percent keeps the colour it had.
    SetGradeTextColor(gradecolor);
}

void UPercentInfoUIElement::SetTextsAndGradeColor(const std::string& gradeText, int percentLocalizationIdx,
                                                  engine::Color gradecolor)
{
    SetGradeText(gradeText);
    // The int picks the key overload, so the percent label shows a localised text in place of a
    // number and follows a refresh.
    SetPercentText(percentLocalizationIdx);
    SetGradeTextColor(gradecolor);
}
