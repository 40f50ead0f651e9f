/*
 * Holds the consent dialog's state and the rule that accepting needs both privacy and terms.
 */
#include "flow/ConsentPreference.h"

#include "core/RuntimePreference.h"

void ConsentPreference::Initialize()
{
    if (RuntimePreference::Preference().ConsentedGDPR)
    {
        // Returns with _dialogShown untouched, so the dialog is not opened.
        Consented = true;
        return;
    }
    _allCheck = _privacy = _terms = false;
    _accept = false;
    _dialogShown = true;
}

void ConsentPreference::OnClickedAllCheckToggle(bool on)
{
    _allCheck = on;
    _privacy = on;
    _terms = on;
    _accept = on;
}

void ConsentPreference::OnClickedPrivacyToggle(bool on)
{
    _privacy = on;
    // Privacy on with terms off gives false; turning terms on then sets _allCheck and _accept
    // together.
    AllCheckToggleStateChangeByOthers(_privacy && _terms);
}

void ConsentPreference::OnClickedTermsToggle(bool on)
{
    _terms = on;
    AllCheckToggleStateChangeByOthers(_privacy && _terms);
}

void ConsentPreference::AllCheckToggleStateChangeByOthers(bool on)
{
    _allCheck = on;
    _accept = on;
}

void ConsentPreference::OnClickAcceptButton()
{
    // Checked here too, so an accept without both toggles on has no effect.
    if (!_accept)
        return;
    // Recorded in the save and the settings file only once the save has loaded.
    Consented = true;
    _dialogShown = false;
}

void ConsentPreference::OnClickDecline()
{
    if (Quit)
        Quit();
}
