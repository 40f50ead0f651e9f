#include "app/ScreenPreview.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Transform.h"
#include "ui/framework/GameUI.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/GuideButtons.h"
#include "ui/hud/GuideLockHook.h"

#include <map>
#include <string_view>

namespace app
{

namespace
{

constexpr std::string_view kGameUI = "UIManager/GameUI/";
constexpr const char* kCharacterTab = "UIManager/GameUI/USafeArea/UMenuButtonUI/Layout/Btn_Character";
constexpr const char* kChangeCharacter =
    "UIManager/GameUI/USafeArea/UMainUI/CharacterRect/Btn_ChangeCharacter";
constexpr const char* kStory = "UIManager/GameUI/USafeArea/UCharacterChangeUI/Btn_Story";
// Frames for a close by the back key to take effect before the next.
constexpr int kBackKeyFrames = 10;

// Each screen and the taps that open it from the game scene.
const std::map<std::string, std::vector<std::string>>& Screens()
{
    static const std::map<std::string, std::vector<std::string>> screens = {
        {"character-select", {kCharacterTab, kChangeCharacter}},
        {"character-story", {kCharacterTab, kChangeCharacter, kStory}},
        {"idle-reward", {"UIManager/GameUI/USafeArea/UPlayerPropertyUI/ButtonsRect/Btn_IdleReward"}},
        {"idle-bonus",
         {"UIManager/GameUI/USafeArea/UPlayerPropertyUI/ButtonsRect/Btn_IdleReward",
          "UIManager/GameUI/USafeArea/UIdleRewardUI/RewardLayer/Btn_Bonus"}},
    };
    return screens;
}

void UnlockForItsGuide(std::string_view path)
{
    if (!path.starts_with(kGameUI) || !UIManager::HasInstance() || !UIManager::Instance().GameUIRoot())
        return;
    const std::string below(path.substr(kGameUI.size()));
    const engine::Transform* found = UIManager::Instance().GameUIRoot()->transform().Find(below);
    const auto* hook = found ? found->gameObject().GetComponent<GuideLockHook>() : nullptr;
    if (hook && hook->enabled())
        GuideButtons().UnlockButton(below);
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
    else if (next_ < taps_.size())
    {
        // A button that a tutorial of a later stage still locks (the character tab's) opens as it
        // does once that tutorial has run: the picture is of the screen, not of the tutorial.
        UnlockForItsGuide(taps_[next_]);
        if (!tapper_.TapNow(taps_[next_]) && next_ == 0 && backWait_ == 0 && UIManager::HasInstance() &&
            UIManager::Instance().IsPossibleClosePopup())
        {
            // What the game left open (a defeat's result) is closed first, as a player would.
            engine::Input::BackKey();
            backWait_ = kBackKeyFrames;
        }
    }
}

} // namespace app
