/*
 * Connects the consent dialog's widgets to the ConsentPreference on the same object. Start hands
 * taps to its handlers, and LateUpdate copies its state back into the widgets. The state lives in
 * ConsentPreference alone, so a tap changes the other widgets only through that copy.
 */
#include "flow/ConsentDialogView.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "flow/ConsentPreference.h"
#include "flow/SceneChild.h"

void ConsentDialogView::Start()
{
    _consent = gameObject().GetComponent<ConsentPreference>();
    // Without the component nothing is wired, and LateUpdate returns early too.
    if (!_consent)
        return;
    using engine::ui::Button;
    using engine::ui::Toggle;
    engine::GameObject& root = gameObject();
    // A widget that is not found is skipped and the others still work.
    if (auto* all = SceneChild::Get<Toggle>(root, "Dialog/Toggle_All"))
        all->onValueChanged.Add([this](bool on) { _consent->OnClickedAllCheckToggle(on); });
    if (auto* privacy = SceneChild::Get<Toggle>(root, "Dialog/Toggle_Privacy"))
        privacy->onValueChanged.Add([this](bool on) { _consent->OnClickedPrivacyToggle(on); });
    if (auto* terms = SceneChild::Get<Toggle>(root, "Dialog/Toggle_Terms"))
        terms->onValueChanged.Add([this](bool on) { _consent->OnClickedTermsToggle(on); });
    if (auto* accept = SceneChild::Get<Button>(root, "Dialog/Btn_Accept"))
        accept->onClick.Add([this] { _consent->OnClickAcceptButton(); });
    if (auto* decline = SceneChild::Get<Button>(root, "Dialog/Btn_Decline"))
        decline->onClick.Add([this] { _consent->OnClickDecline(); });
    // Shows the current state at once, without waiting for the first regular LateUpdate.
    LateUpdate();
}

void ConsentDialogView::LateUpdate()
{
    if (!_consent)
        return;
    engine::GameObject& root = gameObject();
    if (engine::GameObject* dialog = SceneChild::Object(root, "Dialog"))
        if (dialog->activeSelf() != _consent->DialogShown())
            dialog->SetActive(_consent->DialogShown());
    using engine::ui::Toggle;
    const auto mirror = [&root](const char* path, bool on)
    {
        // Setting without notify keeps the handlers out: unticking privacy turns _allCheck off,
        // and a notified Toggle_All would call OnClickedAllCheckToggle(false), which clears terms
        // as well.
        if (auto* toggle = SceneChild::Get<Toggle>(root, path); toggle && toggle->isOn() != on)
            toggle->SetIsOnWithoutNotify(on);
    };
    mirror("Dialog/Toggle_All", _consent->AllCheck());
    mirror("Dialog/Toggle_Privacy", _consent->Privacy());
    mirror("Dialog/Toggle_Terms", _consent->Terms());
    if (auto* accept = SceneChild::Get<engine::ui::Button>(root, "Dialog/Btn_Accept"))
        if (accept->IsInteractable() != _consent->AcceptInteractable())
            accept->SetInteractable(_consent->AcceptInteractable());
}
