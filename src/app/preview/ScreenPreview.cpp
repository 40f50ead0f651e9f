/*
 * Brings the running game to a named screen by tapping the buttons a player would tap. Two tables
 * keyed by the same names drive it: one holds the ordered button paths, the other an action that
 * must run before the first tap. The constructor copies the entries for one name, and Step, called
 * repeatedly, runs the action once the interface exists and then works through the taps, letting
 * each settle before the next. On the way it completes tutorial guides that lock a button, shows
 * the tag panel and closes a popup left open, and so changes the live player's record.
 */
#include "app/preview/ScreenPreview.h"

#include "app/preview/PlayedSave.h"
#include "data/GuideTable.h"
#include "data/loader/DataManager.h"
#include "engine/Input.h"
#include "flow/GuideManager.h"
#include "player/Player.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/GameUI.h"
#include "ui/framework/UBaseSubUI.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UMainUI.h"
#include "ui/hud/UDialogueUI.h"
#include "ui/screens/account/SignInLayer.h"
#include "ui/screens/account/UOptionUI.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>

namespace app
{

namespace
{

// A tap is named by its full path, from UIManager down to the button, with the parts joined by
// slashes. The path has to match the interface's own names, since it is the only thing that ties a
// tap to its button.
constexpr const char* kCharacterTab = "UIManager/GameUI/USafeArea/UMenuButtonUI/Layout/Btn_Character";
constexpr const char* kChangeCharacter =
    "UIManager/GameUI/USafeArea/UMainUI/CharacterRect/InformationRect/ProfileRect/Btn_ChangeCharacter";
// Ends in a slash because button names are appended to it. As a plain character pointer it has to
// be wrapped in std::string before a literal can be added.
constexpr const char* kInformation = "UIManager/GameUI/USafeArea/UMainUI/CharacterRect/InformationRect/";
constexpr const char* kTagPanel = "UIManager/GameUI/USafeArea/UTagUI/ProfileRect";
// The guide after which each stage shows the tag panel.
constexpr std::int64_t kTagPanelGuideBit = 1 << 7;
// This button sits on the character change screen, so it only works as a tap after kCharacterTab
// and kChangeCharacter.
constexpr const char* kStory = "UIManager/GameUI/USafeArea/UCharacterChangeUI/Btn_Story";
// Frames for a close by the back key to take effect before the next.
constexpr int kBackKeyFrames = 10;
constexpr const char* kPanel = "UIManager/GameUI/USafeArea/UMainUI/";
constexpr const char* kOptions = "UIManager/GameUI/USafeArea/UMenuButtonUI/Btn_Option";
// The tutorial's first line with the mentor's portrait.
constexpr std::int32_t kMentorLine = 4;
// This prefix and the next are std::string objects, so a literal can be added directly. They are
// constructed at start-up, so Screens(), which reads them on its first call, must not be called
// from another source file's static initialisation.
const std::string kBar = "UIManager/GameUI/USafeArea/UPlayerPropertyUI/ButtonsRect/";
const std::string kSeasonTabs = "UIManager/GameUI/USafeArea/USeasonPassUI/MainContentBox/ButtonRect/";
constexpr const char* kSafeArea = "UIManager/GameUI/USafeArea/";
constexpr const char* kTopBar = "UIManager/GameUI/USafeArea/UPlayerPropertyUI/";

// An offer the game opens at one of its moments, opened as that moment would.
std::function<void()> OpenOffer(GameUI::Row row)
{
    // The row is captured by value because the returned function is kept in a static table and
    // runs long after OpenOffer has returned.
    return [row]
    {
        // The screen is looked up when the action runs, not when the table is built, so the table
        // can exist before the interface does. A row without a screen opens nothing.
        if (UBaseSubUI* offer = UIManager::Instance().GameUIRoot()->Screen(row))
            offer->Enable();
    };
}

// Makes the full path of a button under the main panel: "OptionRect/Btn_X" becomes
// "UIManager/GameUI/USafeArea/UMainUI/OptionRect/Btn_X". The argument must not start with a slash,
// as the prefix already ends in one.
std::string Panel(const char* path)
{
    return std::string(kPanel) + path;
}

// GCC 12 takes a joined path of this table for a copy out of bounds or an overflow (false alarms that
// come and go with how much it inlines).
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
#pragma GCC diagnostic ignored "-Wstringop-overflow"
#endif
// Each screen and the taps that open it from the game scene.
const std::map<std::string, std::vector<std::string>>& Screens()
{
    static const std::string menu = "UIManager/GameUI/USafeArea/UMenuButtonUI/Layout/";
    static const std::string store = "UIManager/GameUI/USafeArea/UMainUI/StoreRect/";
    static const std::string hub = "UIManager/GameUI/USafeArea/UMainUI/ExtensionContentsRect/";
    // Taps are listed in the order they are made, and each relies on what the one before it
    // opened: "character-story" goes through the character tab and the change button before its
    // story button. An empty list means the entry of the same name in Stock() does all the
    // opening. Built once and never changed, so the returned reference stays valid.
    static const std::map<std::string, std::vector<std::string>> screens = {
        {"status", {menu + "Btn_Status"}},
        // A slot the stage has not opened yet, whose tooltip says when it opens.
        {"skill-tooltip", {"UIManager/GameUI/USafeArea/UQuickSlotUI/Slot4"}},
        {"dialogue", {}},
        {"character-select", {kCharacterTab, kChangeCharacter}},
        {"character-story", {kCharacterTab, kChangeCharacter, kStory}},
        {"character-info", {kCharacterTab}},
        {"character-weapon", {kCharacterTab, std::string(kInformation) + "ProfileRect/Btn_Weapon"}},
        {"character-detail", {kCharacterTab, std::string(kInformation) + "Btn_Status"}},
        {"tag", {kTagPanel}},
        {"idle-reward", {"UIManager/GameUI/USafeArea/UPlayerPropertyUI/ButtonsRect/Btn_IdleReward"}},
        {"idle-bonus",
         {"UIManager/GameUI/USafeArea/UPlayerPropertyUI/ButtonsRect/Btn_IdleReward",
          "UIManager/GameUI/USafeArea/UIdleRewardUI/RewardLayer/Btn_Bonus"}},
        {"store", {menu + "Btn_Store"}},
        {"options", {kOptions}},
        {"options-sign-in", {kOptions, Panel("OptionRect/ButtonLayer/Btn_Sign")}},
        {"options-language", {kOptions, Panel("OptionRect/ButtonLayer/Btn_Language")}},
        {"options-coupon", {kOptions, Panel("OptionRect/ButtonLayer/Btn_Coupon")}},
        {"options-sleep", {kOptions, Panel("OptionRect/ButtonLayer/Btn_SleepMode")}},
        {"account-choice", {kOptions, Panel("OptionRect/ButtonLayer/Btn_Sign")}},
        {"delete-account",
         {kOptions, Panel("OptionRect/ButtonLayer/Btn_Sign"),
          Panel("OptionRect/SignInLayer/Btn_RemoveAccount")}},
        {"store-package", {menu + "Btn_Store", store + "Tabs/Btn_Package"}},
        {"store-daily", {menu + "Btn_Store", store + "Tabs/Btn_Periodic"}},
        {"store-weekly", {menu + "Btn_Store", store + "Tabs/Btn_Periodic", store + "Tabs/Btn_Weekly"}},
        {"store-currency", {menu + "Btn_Store", store + "Tabs/Btn_Currency"}},
        {"store-gift", {menu + "Btn_Store", store + "Header/Btn_Gift"}},
        {"offer-ad", {std::string(kTopBar) + "ButtonsRect/Btn_AdPop"}},
        {"offer-della", {}},
        {"offer-merry", {}},
        {"offer-levelup", {}},
        {"offer-skill", {}},
        {"offer-3types", {}},
        {"offer-adventure", {}},
        {"offer-rose", {}},
        {"offer-summary", {std::string(kSafeArea) + "UDellaPopupUI/InfoButton"}},
        {"ad-offer", {std::string(kTopBar) + "Btn_Accelerator"}},
        {"store-odds",
         {menu + "Btn_Store", store + "SummonContents/Viewport/Content/SkillSummon/Icon_Highlight"}},
        {"daily-quest", {"UIManager/GameUI/USafeArea/UMenuButtonUI/Btn_Quest"}},
        {"mail", {"UIManager/GameUI/USafeArea/UMenuButtonUI/Btn_Post"}},
        {"battle-contents", {menu + "Btn_BattleContents"}},
        {"attendance", {"UIManager/GameUI/USafeArea/UPlayerPropertyUI/ButtonsRect/Btn_Attendance"}},
        {"roulette", {kBar + "Btn_Roulette"}},
        {"roulette-spin", {kBar + "Btn_Roulette", "UIManager/GameUI/USafeArea/URouletteUI/Btn_Active"}},
        {"bless", {kBar + "BlessRect"}},
        {"bless-vip", {kBar + "BlessRect", "UIManager/GameUI/USafeArea/UBlessUI/VIPLayer/Btn_Info"}},
        {"season-pass", {kBar + "Btn_SeasonPass", kSeasonTabs + "Btn_Reward"}},
        {"season-quest", {kBar + "Btn_SeasonPass", kSeasonTabs + "Btn_Quest"}},
        {"season-premium", {kBar + "Btn_SeasonPass", kSeasonTabs + "Btn_Pass"}},
        {"store-payment",
         {menu + "Btn_Store", store + "Tabs/Btn_Currency",
          store + "CurrencyContents/GemPack2/Btn_RequestPurchase"}},
        {"plunder", {menu + "Btn_ExtensionContents", hub + "Plunder/Btn_RectOpen"}},
        {"hub", {menu + "Btn_ExtensionContents"}},
        {"research", {menu + "Btn_ExtensionContents", hub + "Research/Btn_RectOpen"}},
        {"treasure", {menu + "Btn_ExtensionContents", hub + "Treasure/Btn_RectOpen"}},
        {"library", {menu + "Btn_ExtensionContents", hub + "Library/Btn_RectOpen"}},
        {"treasure-detail",
         {menu + "Btn_ExtensionContents", hub + "Treasure/Btn_RectOpen",
          hub + "TreasureRect/ElementsItemsRect/Slot2/BGButton"}},
        {"treasure-guide",
         {menu + "Btn_ExtensionContents", hub + "Treasure/Btn_RectOpen", hub + "TreasureRect/Btn_Guide"}},
        {"plunder-detail",
         {menu + "Btn_ExtensionContents", hub + "Plunder/Btn_RectOpen",
          hub + "PlunderRect/ElementsItemsRect/Building1/BGButton"}},
        {"plunder-levels",
         {menu + "Btn_ExtensionContents", hub + "Plunder/Btn_RectOpen",
          hub + "PlunderRect/EXPRect/InfoButton"}},
        {"skills", {kCharacterTab, Panel("CharacterRect/Btn_Skill")}},
        {"skills-change",
         {kCharacterTab, Panel("CharacterRect/Btn_Skill"),
          Panel("CharacterRect/SkillRect/InventoryRect/Viewport/Content/Btn_Grade1"),
          Panel("CharacterRect/SkillRect/DetailRect/Btn_Equip")}},
        {"partners", {menu + "Btn_Partner"}},
        {"partners-change",
         {menu + "Btn_Partner", Panel("PartnerRect/InventoryRect/Viewport/Content/Btn_Grade1"),
          Panel("PartnerRect/DetailRect/Btn_Equip")}},
        {"relics", {kCharacterTab, Panel("CharacterRect/Btn_Relic")}},
        {"relic-draw",
         {kCharacterTab, Panel("CharacterRect/Btn_Relic"),
          Panel("CharacterRect/RelicRect/ButtonsRect/Btn_FindRelics")}},
        {"relic-detail",
         {kCharacterTab, Panel("CharacterRect/Btn_Relic"),
          Panel("CharacterRect/RelicRect/ElementsItemsRect/Relic_1/BGButton")}},
        {"mastery", {kCharacterTab, Panel("CharacterRect/Btn_Mastery")}},
        {"traits", {kCharacterTab, Panel("CharacterRect/Btn_Trait")}},
        {"trait-odds",
         {kCharacterTab, Panel("CharacterRect/Btn_Trait"),
          Panel("CharacterRect/TraitRect/Text_Subject/Icon_TraitPercentInfo")}},
        {"trait-synergy",
         {kCharacterTab, Panel("CharacterRect/Btn_Trait"),
          Panel("CharacterRect/TraitRect/Btn_SynergyExplanation")}},
        {"collection", {"UIManager/GameUI/USafeArea/UMenuButtonUI/Btn_Collection"}},
        {"relic-guide",
         {kCharacterTab, Panel("CharacterRect/Btn_Relic"),
          Panel("CharacterRect/RelicRect/ButtonsRect/Btn_Guide"),
          Panel("CharacterRect/RelicRect/GuideRect/InfoRect/Scroll "
                "View/Viewport/Content/Section_1/TitleImage")}},
    };
    return screens;
}
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#pragma GCC diagnostic pop
#endif

// A fresh run is far from the tutorial step that unlocks most buttons: the preview's player is one
// who played that far, so the guides up to the one that locks `tap` count as done.
void PlayThroughTheTutorialTo(const std::string& tap)
{
    // The guide table, the guide manager and the player's data are all needed. If one is absent
    // the function does nothing, and Step simply tries the tap again on a later call.
    const auto* table = DataManager::Find<GuideTable>();
    if (table == nullptr || !GuideManager::HasInstance() || !Player::SnapshotDataProperty().HasData())
        return;
    GuideManager& guides = GuideManager::Instance();
    // Held as a list of its own, so completing guides in the loop below cannot disturb the
    // iteration or the iterator `locking`.
    const std::vector<std::int32_t> pending = guides.PendingGuides();
    const auto locks = [&](std::int32_t key)
    {
        const auto guide = table->GetGuideData().find(key);
        if (guide == table->GetGuideData().end())
            return false;
        // Guides may name a button by only the end of its path, so the tap is matched by suffix:
        // "UMenuButtonUI/Btn_Quest" would match the full path of the quest button. Empty paths are
        // skipped because every string ends with the empty string, which would make such a guide
        // lock every tap.
        for (const std::string& path : guide->second.ActiveButtonPath)
            if (!path.empty() && tap.ends_with(path))
                return true;
        return false;
    };
    // Takes the first pending guide that names the button. When none does, the button is
    // unavailable for some other reason and no guide is touched.
    const auto locking = std::ranges::find_if(pending, locks);
    if (locking == pending.end())
        return;
    for (const std::int32_t key : pending)
    {
        // Counts on the pending keys being in ascending order. With 3, 5 and 8 pending and 5
        // locking the button, 3 and 5 are completed and the loop stops at 8, so the player gets no
        // further through the tutorial than the tap needs.
        if (key > *locking)
            break;
        // The record is marked first and the manager told second, so that the guide already counts
        // as done in the player's data when the manager reacts to it.
        GuideManager::SetCompletedGuide(Player::Data(), key);
        guides.OnCompleteGuide(key);
    }
}

// The account choice as a link shows it when the linked account has a save of its own from an
// earlier device (the local services have none to find).
void ShowAFoundSave()
{
    // Both lookups go through dynamic_cast, so a missing layer or one of another type gives null
    // and the choice is not shown.
    auto* option = dynamic_cast<UOptionUI*>(UIManager::Instance().Main()->GetSubUI(UMainUI::eSubUI::Option));
    auto* signIn = option ? dynamic_cast<SignInLayer*>(option->Layer(UOptionUI::eSubUI::SignIn)) : nullptr;
    if (signIn == nullptr)
        return;
    // A separate record built only for display, with a fixed date, stage and combat power so that
    // the picture is the same on every run. The live player's record is not changed.
    SnapshotData found(DateTime{std::chrono::sys_days{std::chrono::year{2024} / 3 / 5}});
    found.SetCurrentStageIndex(3);
    found.SetCombatPower(12345.0);
    found.SetCommitDate(DateTime{std::chrono::sys_days{std::chrono::year{2024} / 3 / 5}});
    signIn->SelectAccount().ViewProvider(eSignProvider::Google, found);
}

// What opens a screen that no tap opens, given before the first tap: a moment of the game, or a
// found save. What the player owns is the played save's (PlayedSave).
const std::map<std::string, std::function<void()>>& Stock()
{
    // Keys must match names in Screens(), because Names() lists only that table. Where a screen
    // has both an action and taps, the action comes first: "offer-summary" opens the popup here
    // and then taps the info button on it.
    static const std::map<std::string, std::function<void()>> stock = {
        {"dialogue", [] { UIManager::Instance().Dialogue()->Enable(kMentorLine, [] {}); }},
        {"account-choice", ShowAFoundSave},
        {"offer-della", OpenOffer(GameUI::Row::DellaPopupUI)},
        {"offer-merry", OpenOffer(GameUI::Row::MerryPopupUI)},
        {"offer-levelup", OpenOffer(GameUI::Row::LevelPopupU)},
        {"offer-skill", OpenOffer(GameUI::Row::SkillPackagePopupUI)},
        {"offer-3types", OpenOffer(GameUI::Row::U3typesPopupUI)},
        {"offer-adventure", OpenOffer(GameUI::Row::AdventurePopupUI)},
        {"offer-rose", OpenOffer(GameUI::Row::RosePopupUI)},
        {"offer-summary", OpenOffer(GameUI::Row::DellaPopupUI)},
        // Short of bombs, so the store bubble shows with its speaker.
        {"library",
         []
         {
             // Written to the live record, replacing whatever counts the player had, before the
             // taps that open the library.
             Player::Data().SetVerticalBombCount(1);
             Player::Data().SetHorizontalBombCount(1);
         }},
    };
    return stock;
}

} // namespace

// The names come out in alphabetical order, since the table is an ordered map.
std::vector<std::string> ScreenPreview::Names()
{
    std::vector<std::string> names;
    for (const auto& [name, taps] : Screens())
        names.push_back(name);
    return names;
}

// The taps are copied, not referenced, because Step may rewrite one or cut the list short. An
// unknown name leaves both the taps and the action empty, so Step then has nothing to open.
ScreenPreview::ScreenPreview(const std::string& name)
{
    if (const auto it = Screens().find(name); it != Screens().end())
        taps_ = it->second;
    if (const auto it = Stock().find(name); it != Stock().end())
        stock_ = it->second;
}

void ScreenPreview::Step()
{
    // Some stock opens a screen: it waits for the interface.
    if (stock_ && UIManager::HasInstance() && UIManager::Instance().GameUIRoot())
    {
        // Cleared right after it runs, so the action happens once and not on every later call.
        stock_();
        stock_ = nullptr;
    }
    // A tap counts as made when the tapper's total rises during its own Step, not when TapNow
    // accepts it. The total is therefore read just before and compared just after.
    const int before = tapper_.Taps();
    tapper_.Step();
    if (backWait_ > 0)
        --backWait_;
    if (tapper_.Taps() > before)
    {
        // Moves on only once the tap has gone through. The following kSettleFrames calls merely
        // count down, which gives the opened screen time to appear, and the call after those tries
        // the next tap.
        ++next_;
        settle_ = kSettleFrames;
    }
    else if (settle_ > 0)
        --settle_;
    else if (next_ < taps_.size())
    {
        // Rewrites the stored path in place when it is the first relic's slot. This is asked when
        // the tap's turn comes, so it reflects the relics the player has at that moment.
        if (!PlayedSave::ToAFoundRelic(taps_[next_]))
        {
            refusal_ = "the player has found no relic to show";
            // Drops this tap and those after it, so next_ equals the size and later calls never
            // come back here. For "relic-detail" the list shrinks from three taps to two, leaving
            // the relic screen open.
            taps_.resize(next_);
            return;
        }
        // Guides are completed only when the button cannot be tapped as things stand, so a screen
        // that is already reachable leaves the tutorial's progress alone.
        if (!HeadlessTapper::CanTap(taps_[next_]))
            PlayThroughTheTutorialTo(taps_[next_]);
        // The preview's player has had the tag panel's guide, which shows the panel as a stage does.
        UBaseSubUI* tag =
            taps_[next_] == kTagPanel && UIManager::HasInstance() && UIManager::Instance().GameUIRoot()
                ? UIManager::Instance().GameUIRoot()->Screen(GameUI::Row::TagUI)
                : nullptr;
        // An active panel is left as it is, so a tap that is retried over several calls does not
        // enable it again each time.
        if (tag && !tag->IsActive())
        {
            // The bit is added with OR to keep the guides already recorded: a mask of 5 becomes
            // 133, and one that already holds the bit stays the same.
            Player::Data().SetGuideBitMask(Player::Data().GuideBitMask() | kTagPanelGuideBit);
            tag->Enable();
        }
        // The back key is only for popups that were open before the first tap. Once next_ is past
        // zero, an open popup may be one these taps opened, and closing it would undo the way to
        // the screen.
        if (!tapper_.TapNow(taps_[next_]) && next_ == 0 && backWait_ == 0 && UIManager::HasInstance() &&
            UIManager::Instance().IsPossibleClosePopup())
        {
            // What the game left open (a defeat's result) is closed first, as a player would.
            engine::Input::BackKey();
            // Set to 10 and lowered at the top of each call, so the next press comes ten calls
            // later at the earliest. Without the wait, one slow close could be answered with
            // several presses. The tap itself is still tried on each call meanwhile.
            backWait_ = kBackKeyFrames;
        }
    }
}

} // namespace app
