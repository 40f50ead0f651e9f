#include "app/ScreenPreview.h"

#include <map>

namespace app
{

namespace
{

const std::string kSafe = "UIManager/GameUI/USafeArea/";
const std::string kMenu = kSafe + "UMenuButtonUI/Layout/";
const std::string kHub = kSafe + "UMainUI/ExtensionContentsRect/";
const std::string kPlunder = kHub + "PlunderRect/";

// Each screen and the taps that open it from the game scene.
const std::map<std::string, std::vector<std::string>>& Screens()
{
    static const std::map<std::string, std::vector<std::string>> screens = {
        {"plunder", {kMenu + "Btn_ExtensionContents", kHub + "Plunder/Btn_RectOpen"}},
        {"plunder-detail",
         {kMenu + "Btn_ExtensionContents", kHub + "Plunder/Btn_RectOpen", kPlunder + "ElementsItemsRect/Building1/BGButton"}},
        {"plunder-levels",
         {kMenu + "Btn_ExtensionContents", kHub + "Plunder/Btn_RectOpen", kPlunder + "EXPRect/InfoButton"}},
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
