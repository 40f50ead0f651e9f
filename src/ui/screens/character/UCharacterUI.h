#pragma once

#include "ui/framework/UBaseSubUI.h"

class UInformationUI;

// The character tab of the main panel; it opens on its information tab.
class UCharacterUI : public UBaseSubUI
{
public:
    static constexpr std::string_view kInformationPath = "InformationRect";

    void InitReference() override;
    void Enable() override;
    void Disable() override;
    UInformationUI& Information() const { return *_information; }

private:
    UInformationUI* _information = nullptr;
};
