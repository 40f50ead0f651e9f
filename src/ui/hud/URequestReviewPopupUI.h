#pragma once

#include "ui/framework/UBaseSubUI.h"

#include <string>

namespace engine::ui
{
class Label;
}

// Asks once per device to rate the game; yes opens the game's store page in the browser.
class URequestReviewPopupUI : public UBaseSubUI
{
public:
    void InitReference() override;
    void Enable() override;
    void Disable() override;
    void OnClickYes();

    // The store page of this build (allowed by the link settings); empty opens nothing.
    static void SetStorePage(std::string url);

protected:
    void OnRefresh() override;

private:
    engine::ui::Label* titleText = nullptr;
    engine::ui::Label* descText = nullptr;
    engine::ui::Label* yesBtnText = nullptr;
    engine::ui::Label* noBtnText = nullptr;
};
