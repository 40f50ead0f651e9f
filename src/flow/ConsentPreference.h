#pragma once

#include "engine/Behaviour.h"

#include <functional>

// The consent dialog of the title: on a first run the player accepts the terms of use and the
// privacy policy before anything else; declining quits. This is the dialog's logic: the title's
// widgets call the handlers and show the state below.
class ConsentPreference : public engine::Behaviour
{
public:
    // Shows the dialog, or, when consent was recorded before, consents at once.
    void Initialize();
    // The title polls it every frame.
    bool Consented = false;

    // ---- the controls' handlers ----
    void OnClickedAllCheckToggle(bool on);
    void OnClickedPrivacyToggle(bool on);
    void OnClickedTermsToggle(bool on);
    void OnClickAcceptButton();
    void OnClickDecline();

    // ---- what the dialog shows ----
    bool DialogShown() const { return _dialogShown; }
    bool AllCheck() const { return _allCheck; }
    bool Privacy() const { return _privacy; }
    bool Terms() const { return _terms; }
    // Accept is interactive (and shows its on image) exactly when both toggles are on.
    bool AcceptInteractable() const { return _accept; }

    // Ends the app on decline; the app sets it, tests record it.
    std::function<void()> Quit;

private:
    // A toggle set by another one: its handler is not run again.
    void AllCheckToggleStateChangeByOthers(bool on);

    bool _dialogShown = false;
    bool _allCheck = false;
    bool _privacy = false;
    bool _terms = false;
    bool _accept = false;
};
