/*
 * Opens a named screen by replaying a fixed list of button taps, one after another, from the game
 * scene. The constructor looks the name up in two tables, the taps and the optional goods the
 * player needs, and keeps copies. Step is then called repeatedly: it hands out the goods once,
 * then drives tapper_ and moves along the list as taps register.
 */
#include "app/ScreenPreview.h"

#include "player/Player.h"
#include "player/SnapshotData.h"

#include <functional>
#include <map>

namespace app
{

namespace
{

constexpr const char* kMenu = "UIManager/GameUI/USafeArea/UMenuButtonUI/Layout/";
constexpr const char* kPanel = "UIManager/GameUI/USafeArea/UMainUI/";
constexpr const char* kResults = "UIManager/GameUI/USafeArea/UResultUI/";

std::string Menu(const char* button)
{
    return std::string(kMenu) + button;
}

std::string Panel(const char* path)
{
    return std::string(kPanel) + path;
}

// Each screen and the taps that open it from the game scene.
const std::map<std::string, std::vector<std::string>>& Screens()
{
    // Order matters within a list, as a later button exists only on the panel an earlier tap
    // opened. "relic-detail", for one, has to close the draw's result before it can reach Relic_1.
    static const std::map<std::string, std::vector<std::string>> screens = {
        {"skills", {Menu("Btn_Character")}},
        {"skills-change",
         {Menu("Btn_Character"), Panel("CharacterRect/SkillRect/InventoryRect/Viewport/Content/Btn_Grade1"),
          Panel("CharacterRect/SkillRect/DetailRect/Btn_Equip")}},
        {"partners", {Menu("Btn_Partner")}},
        {"partners-change",
         {Menu("Btn_Partner"), Panel("PartnerRect/InventoryRect/Viewport/Content/Btn_Grade1"),
          Panel("PartnerRect/DetailRect/Btn_Equip")}},
        {"relics", {Menu("Btn_Character"), Panel("CharacterRect/Btn_Relic")}},
        {"relic-draw",
         {Menu("Btn_Character"), Panel("CharacterRect/Btn_Relic"),
          Panel("CharacterRect/RelicRect/ButtonsRect/Btn_FindRelics")}},
        {"relic-detail",
         {Menu("Btn_Character"), Panel("CharacterRect/Btn_Relic"),
          Panel("CharacterRect/RelicRect/ButtonsRect/Btn_FindRelics"), std::string(kResults) + "RelicResult/Btn_Exit",
          Panel("CharacterRect/RelicRect/ElementsItemsRect/Relic_1/BGButton")}},
        {"relic-guide",
         {Menu("Btn_Character"), Panel("CharacterRect/Btn_Relic"), Panel("CharacterRect/RelicRect/ButtonsRect/Btn_Guide"),
          Panel("CharacterRect/RelicRect/GuideRect/InfoRect/Scroll View/Viewport/Content/Section_1/TitleImage")}},
    };
    return screens;
}

// What a screen's preview needs that a new player lacks, given before its first tap, as a player
// who has played a while would have it.
const std::map<std::string, std::function<void()>>& Stock()
{
    // Keys must match those in Screens; a key spelled otherwise is not found and the screen opens
    // without its goods.
    static const std::map<std::string, std::function<void()>> stock = {
        {"relic-draw", [] { Player::Data().SetSchoolCredit(10); }},
        {"relic-detail", [] { Player::Data().SetSchoolCredit(100); }},
    };
    return stock;
}

} // namespace

// The names come out in alphabetical order, as the map keeps its keys sorted.
std::vector<std::string> ScreenPreview::Names()
{
    std::vector<std::string> names;
    for (const auto& [name, taps] : Screens())
        names.push_back(name);
    return names;
}

// An unknown name is no error here: taps_ stays empty and Step has nothing to tap.
ScreenPreview::ScreenPreview(const std::string& name)
{
    if (const auto it = Screens().find(name); it != Screens().end())
        taps_ = it->second;
    if (const auto it = Stock().find(name); it != Stock().end())
        stock_ = it->second;
}

void ScreenPreview::Step()
{
    // Given at the first step rather than in the constructor, because the player's data has to
    // exist by then. Clearing stock_ keeps later steps from setting the amount again.
    if (stock_)
    {
        stock_();
        stock_ = nullptr;
    }
    // Read before tapper_.Step() so that a tap registered during that call shows as a higher
    // count. Only then does next_ advance; otherwise the same button is asked for again, which
    // lets a slow panel appear. With three taps next_ goes from 0 to 3, and after that no more are
    // asked for.
    const int before = tapper_.Taps();
    tapper_.Step();
    if (tapper_.Taps() > before)
        ++next_;
    else if (next_ < taps_.size())
        tapper_.TapNow(taps_[next_]);
}

} // namespace app
