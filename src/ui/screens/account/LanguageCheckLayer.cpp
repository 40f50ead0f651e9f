/*
 * Confirms a language change by saving it and leaving the game. Enable remembers the current
 * language and halts the time flow; OnClickSubmit2 puts a candidate into the preference in memory,
 * and then either OnClickSubmit saves it and quits or Disable restores the old one. Both ways out
 * turn the time flow on again.
 */
#include "ui/screens/account/LanguageCheckLayer.h"

#include "core/RuntimePreference.h"
#include "core/TimeManager.h"
#include "data/LocalizingManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "player/Player.h"
#include "player/PreferenceLink.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/UExitUI.h"
#include "ui/framework/UIManager.h"

namespace
{
constexpr std::int32_t kTitleKey = 168;
constexpr std::int32_t kWarningKey = 39063;
constexpr std::int32_t kSubmitKey = 110;
constexpr std::int32_t kCancelKey = 1129;

// Does nothing when there is no TimeManager.
void TimeFlow(bool on)
{
    if (TimeManager::HasInstance())
        TimeManager::Instance().IsActiveTimeFlow = on;
}
} // namespace

void LanguageCheckLayer::InitReference()
{
    Require<engine::ui::Button>(kChange).onClick.Add([this] { OnClickSubmit(); });
    Require<engine::ui::Button>(kCancel).onClick.Add([this] { Disable(); });
    // Hidden directly, not through Disable, which would write the still unset _before into the
    // preference.
    gameObject().SetActive(false);
}

void LanguageCheckLayer::Enable()
{
    Refresh();
    // The language to go back to is the one at this opening.
    _before = RuntimePreference::Preference().Language;
    _after = _before;
    TimeFlow(false);
    gameObject().SetActive(true);
}

void LanguageCheckLayer::Disable()
{
    // A hidden layer must do nothing here: a second close, or one after the confirm, would
    // overwrite the preference with the old language.
    if (!gameObject().activeSelf())
        return;
    TimeFlow(true);
    RuntimePreference::Preference().Language = _before;
    gameObject().SetActive(false);
}

void LanguageCheckLayer::OnClickSubmit2(eLanguage language)
{
    _after = language;
    // Not saved yet, so a cancel has just the value in memory to put back.
    RuntimePreference::Preference().Language = language;
    Require<engine::ui::Label>(kWarning2).SetText(LocalizingManager::GetLocalizing(kWarningKey));
}

void LanguageCheckLayer::OnClickSubmit()
{
    // Written before the quit, so the next start is in the chosen language.
    if (PreferenceLink* store = Player::SnapshotDataProperty().Context().Preference)
        store->SavePreference();
    // Disable is bypassed on purpose, as it would restore the old language; the time flow it would
    // have resumed is therefore turned on separately.
    gameObject().SetActive(false);
    TimeFlow(true);
    if (UIManager::HasInstance())
        if (UExitUI* exit = UIManager::Instance().Exit())
            exit->OnClickExit();
}

void LanguageCheckLayer::OnRefresh()
{
    Require<engine::ui::Label>(kTitle).SetText(LocalizingManager::GetLocalizing(kTitleKey));
    Require<engine::ui::Label>(kWarning).SetText(LocalizingManager::GetLocalizing(kWarningKey));
    Require<engine::ui::Label>(std::string(kChange) + "/Text")
        .SetText(LocalizingManager::GetLocalizing(kSubmitKey));
    Require<engine::ui::Label>(std::string(kCancel) + "/Text")
        .SetText(LocalizingManager::GetLocalizing(kCancelKey));
}
