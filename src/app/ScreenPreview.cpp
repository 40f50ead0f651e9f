#include "app/ScreenPreview.h"

#include <map>

namespace app
{

namespace
{

constexpr const char* kCharacterTab = "UIManager/GameUI/USafeArea/UMenuButtonUI/Layout/Btn_Character";
constexpr const char* kChangeCharacter = "UIManager/GameUI/USafeArea/UMainUI/CharacterRect/Btn_ChangeCharacter";
constexpr const char* kStory = "UIManager/GameUI/USafeArea/UCharacterChangeUI/Btn_Story";

// Each screen and the taps that open it from the game scene.
const std::map<std::string, std::vector<std::string>>& Screens()
{
    static const std::map<std::string, std::vector<std::string>> screens = {
        {"character_select", {kCharacterTab, kChangeCharacter}},
        {"character_story", {kCharacterTab, kChangeCharacter, kStory}},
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
    if (tapper_.Taps() > before)
        ++next_;
    else if (next_ < taps_.size())
        tapper_.TapNow(taps_[next_]);
}

} // namespace app
