#pragma once

#include "engine/Color.h"
#include "ui/framework/UBaseSubUI.h"

#include <string>

namespace engine::ui
{
class Label;
}

// One row of a probability window: a grade name and a percent.
class UPercentInfoUIElement : public UBaseSubUI
{
public:
    void InitReference() override;
    void Enable() override;
    void Disable() override;

    void SetGradeText(int localIdx);
    void SetGradeText(const std::string& letter);
    void SetPercentText(float value);
    void SetPercentText(float value, int TargetDecimal);
    // The key's text, re-read on a language change.
    void SetPercentText(int localIndex);
    void SetColor(engine::Color color);
    void SetGradeTextColor(engine::Color color);
    void SetPercentValueTextColor(engine::Color color);
    void SetTextsAndColor(int gradeNameLocalIdx, float percentValue, engine::Color color);
    void SetTextsAndColor(int gradeNameLocalIdx, float percentValue, int percentDecimal, engine::Color color);
    void SetTextsAndColor(const std::string& gradeText, float percentValue, engine::Color color);
    void SetTextsAndColor(const std::string& gradeText, float percentValue, int percentDecimal,
                          engine::Color color);
    void SetTextsAndGradeColor(const std::string& gradeText, float percentValue, engine::Color gradecolor);
    void SetTextsAndGradeColor(const std::string& gradeText, int percentLocalizationIdx,
                               engine::Color gradecolor);

    // The shortest text that reads back as the value, then "%" (0.5 shows as 0.5%, 12 as 12%).
    static std::string PercentText(float value);
    int localindex = -1;

protected:
    void OnRefresh() override;

private:
    engine::ui::Label* _gradetext = nullptr;
    engine::ui::Label* _percentValuetext = nullptr;
};
