#pragma once

#include "core/Enums.h"
#include "ui/framework/UBaseSubUI.h"

// A confirmation of a language change that restarts the game: the chosen language is kept and
// the app quits on confirm; cancel, or the back key, puts the language back. No screen opens it.
class LanguageCheckLayer : public UBaseSubUI
{
public:
    static constexpr const char* kTitle = "Text_Title";
    static constexpr const char* kWarning = "Text_WarningText";
    static constexpr const char* kWarning2 = "Text_WarningText2";
    static constexpr const char* kChange = "Btn_Change";
    static constexpr const char* kCancel = "Btn_Cancel";

    void InitReference() override;
    void Enable() override;
    // The cancel and the back key: the language as it was at the opening.
    void Disable() override;

    void OnClickSubmit2(eLanguage language);

protected:
    void OnRefresh() override;

private:
    void OnClickSubmit();

    eLanguage _after = eLanguage::None;
    eLanguage _before = eLanguage::None;
};
