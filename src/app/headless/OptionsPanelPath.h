#pragma once

#include "app/headless/HeadlessTapper.h"

#include <string>

namespace app
{

// Where the headless player's moves reach the options panel, and how long they give a tap there.
struct OptionsPanelPath
{
    static inline const std::string kSafe = "UIManager/GameUI/USafeArea/";
    static inline const std::string kOptionButton = kSafe + "UMenuButtonUI/Btn_Option";
    static inline const std::string kPanel = kSafe + "UMainUI/OptionRect/";
    static inline const std::string kExit = kPanel + "Btn_Exit";
    // Frames for a tap to land and its screen to react (the panel's slide among them).
    static constexpr int kTapFrames = 40;
    // A panel that cannot be reached this often is left for good (a tutorial holds the screen).
    static constexpr int kMostTries = 20;

    // Taps `path` when a tap reaches it; the move is then at `next`, after the tap's frames.
    template <typename Stage>
    static bool TapThen(HeadlessTapper& tapper, const std::string& path, Stage next, Stage& stage, int& wait)
    {
        if (!tapper.TapNow(path))
            return false;
        stage = next;
        wait = kTapFrames;
        return true;
    }
};

} // namespace app
