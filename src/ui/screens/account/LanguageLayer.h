#pragma once

#include "core/Enums.h"
#include "ui/framework/UBaseSubUI.h"

#include <array>
#include <string>

class SwitchButton;

// The language layer of the options panel: one button per text language. A choice is saved at
// once, closes the main panel and re-texts the screens that are always shown.
class LanguageLayer : public UBaseSubUI
{
public:
    static constexpr int kLanguageCount = 5;
    static constexpr const char* kTitle = "Text_Title";
    static constexpr const char* kExit = "Btn_Exit";
    // The button of a language (Korean 1 to China2 5).
    static std::string ButtonPath(eLanguage language);

    void InitReference() override;
    void Enable() override;
    void Disable() override;

    void OnClickLanguage(eLanguage language);

protected:
    void OnRefresh() override;

private:
    SwitchButton& Button(eLanguage language) const
    {
        return *_languageButtonDic[static_cast<std::size_t>(language) - 1];
    }

    std::array<SwitchButton*, kLanguageCount> _languageButtonDic{};
};
