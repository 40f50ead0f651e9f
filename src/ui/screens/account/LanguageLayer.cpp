/*
 * Lets the player pick a language and applies it without a restart. InitReference wires and labels
 * one button per language; a click stores the choice, closes the open sub screens and refreshes
 * the screens that stay visible. Other screens take up the new texts when they next refresh, and
 * so does this layer, whose OnRefresh marks the current language.
 */
#include "ui/screens/account/LanguageLayer.h"

#include "core/RuntimePreference.h"
#include "data/LocalizingManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "player/Player.h"
#include "player/PreferenceLink.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/GameUI.h"
#include "ui/framework/SwitchButton.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UMainUI.h"
#include "ui/framework/UMenuButtonUI.h"

namespace
{
constexpr std::int32_t kTitleKey = 170;
// Button i (1 to 5) is labelled by key 178 + i.
constexpr std::int32_t kFirstNameKey = 178;
// The screens always shown, re-texted at once after a change; the others at their next opening.
constexpr std::array<GameUI::Row, 5> kShown{GameUI::Row::PlayerProperty, GameUI::Row::MainMenu,
                                            GameUI::Row::Stage, GameUI::Row::Main, GameUI::Row::TagUI};
} // namespace

// The enum's number is part of the object name: language 3 leads to a path ending in
// Btn_Language3.
std::string LanguageLayer::ButtonPath(eLanguage language)
{
    return "Scroll View/Viewport/Content/Btn_Language" + std::to_string(static_cast<int>(language));
}

void LanguageLayer::InitReference()
{
    Require<engine::ui::Button>(kExit).onClick.Add([this] { StepBackLayer(); });
    // Languages count from 1 and the button table from 0, hence the i - 1 below. For i = 3 the
    // button goes to slot 2 and its label key is 178 + 3 = 181.
    for (int i = 1; i <= kLanguageCount; ++i)
    {
        const auto language = static_cast<eLanguage>(i);
        SwitchButton& button = Require<SwitchButton>(ButtonPath(language));
        // The language is captured by value, as the loop's variable is gone by the time of a
        // click.
        button.onClick.Add([this, language] { OnClickLanguage(language); });
        _languageButtonDic[static_cast<std::size_t>(i - 1)] = &button;
        // Each language's name in its own script, written once.
        Require<engine::ui::Label>(ButtonPath(language) + "/Text")
            .SetText(LocalizingManager::GetLocalizing(kFirstNameKey + i));
        button.SetImage(false);
    }
}

void LanguageLayer::Enable()
{
    Refresh();
    gameObject().SetActive(true);
}

void LanguageLayer::Disable()
{
    gameObject().SetActive(false);
}

void LanguageLayer::OnClickLanguage(eLanguage language)
{
    // The language the texts are in: the preference's, or the one the run was started in.
    const eLanguage shown = LocalizingManager::GetCurrentLanguage();
    // Choosing the language already shown neither saves nor closes anything.
    if (language == shown)
        return;
    // Uses the language read before the change; asked for afterwards, it could be the new one and
    // the old button would stay marked.
    Button(shown).SetImage(false);
    RuntimePreference::Preference().Language = language;
    // The player's choice outranks the run's.
    LocalizingManager::SetRunLanguage(std::nullopt);
    if (PreferenceLink* store = Player::SnapshotDataProperty().Context().Preference)
        store->SavePreference();
    // The choice is already stored at this point; without a UI manager there are just no screens
    // to update.
    if (!UIManager::HasInstance())
        return;
    UIManager& ui = UIManager::Instance();
    // The main screen and the menu bar each get the reset, so both end with no sub screen
    // selected.
    if (UMainUI* main = ui.Main())
        main->SetSubUI(UMainUI::eSubUI::None);
    if (UMenuButtonUI* bar = ui.MainMenu())
        bar->SetSubUI(UMainUI::eSubUI::None);
    // Comes after the preference and the run language are set, because the refreshed screens fetch
    // their texts anew. A row without a screen is skipped.
    if (GameUI* root = ui.GameUIRoot())
        for (GameUI::Row row : kShown)
            if (UBaseSubUI* screen = root->Screen(row))
                screen->Refresh();
}

void LanguageLayer::OnRefresh()
{
    Require<engine::ui::Label>(kTitle).SetText(LocalizingManager::GetLocalizing(kTitleKey));
    for (int i = 1; i <= kLanguageCount; ++i)
    {
        const auto language = static_cast<eLanguage>(i);
        // Sets each button on or off, so a mark left from an earlier language is cleared as well.
        Button(language).SetImage(language == LocalizingManager::GetCurrentLanguage());
    }
}
