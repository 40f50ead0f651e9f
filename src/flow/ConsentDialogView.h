#pragma once

#include "engine/Behaviour.h"

class ConsentPreference;

// The consent dialog's widgets under the ConsentPreference object: "Dialog" with the toggles
// "Toggle_All", "Toggle_Privacy", "Toggle_Terms" and the buttons "Btn_Accept", "Btn_Decline".
// Taps reach the consent's handlers; each frame the widgets show its state.
class ConsentDialogView final : public engine::Behaviour
{
protected:
    void Start() override;
    void LateUpdate() override;

private:
    ConsentPreference* _consent = nullptr;
};
