#pragma once

#include "ui/framework/GameUIFixture.h"
#include "ui/results/UResultUI.h"

#include <string>

namespace testing_support
{

// The game's canvas with the HUD open and its result overlay at hand.
class ResultFixture : public GameUIFixture
{
protected:
    ResultFixture() { Open(); }

    UResultUI& Result() const
    {
        return *dynamic_cast<UResultUI*>(UIManager::Instance().GameUIRoot()->Screen(GameUI::Row::Result));
    }
    static std::string Panel(const std::string& path) { return Safe("UResultUI/" + path); }
    bool OverlayShown() const { return Result().gameObject().activeSelf(); }
    // Frames of 1/60 s for `seconds`.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
};

} // namespace testing_support
