#include "app/ScreenPreview.h"

#include "engine/Input.h"
#include "ui/framework/UIManager.h"

#include <map>

namespace app
{

namespace
{

// Frames for a close by the back key to take effect before the next.
constexpr int kBackKeyFrames = 10;

// Each screen and the taps that open it from the game scene.
const std::map<std::string, std::vector<std::string>>& Screens()
{
    static const std::map<std::string, std::vector<std::string>> screens = {
        {"idle-reward", {"UIManager/GameUI/USafeArea/UPlayerPropertyUI/ButtonsRect/Btn_IdleReward"}},
        {"idle-bonus",
         {"UIManager/GameUI/USafeArea/UPlayerPropertyUI/ButtonsRect/Btn_IdleReward",
          "UIManager/GameUI/USafeArea/UIdleRewardUI/RewardLayer/Btn_Bonus"}},
    };
    return screens;
}

} // namespace

std::vector<std::string> ScreenPreview::Names()
{
    std::vector<std::string> names;
    for (const auto& [name, taps] : Screens())
        names.push_back(name);
    return names;
}

ScreenPreview::ScreenPreview(const std::string& name)
{
    if (const auto it = Screens().find(name); it != Screens().end())
        taps_ = it->second;
}

void ScreenPreview::Step()
{
    const int before = tapper_.Taps();
    tapper_.Step();
    if (backWait_ > 0)
        --backWait_;
    if (tapper_.Taps() > before)
        ++next_;
    else if (next_ < taps_.size() && !tapper_.TapNow(taps_[next_]) && next_ == 0 && backWait_ == 0 &&
             UIManager::HasInstance() && UIManager::Instance().IsPossibleClosePopup())
    {
        // What the game left open (a defeat's result) is closed first, as a player would.
        engine::Input::BackKey();
        backWait_ = kBackKeyFrames;
    }
}

} // namespace app
