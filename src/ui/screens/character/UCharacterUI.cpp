#include "ui/screens/character/UCharacterUI.h"

#include "engine/GameObject.h"
#include "ui/framework/UISound.h"
#include "ui/screens/character/UInformationUI.h"

void UCharacterUI::InitReference()
{
    _information = &Require<UInformationUI>(kInformationPath);
    _information->Initialize();
}

void UCharacterUI::Enable()
{
    gameObject().SetActive(true);
    _information->Enable();
}

void UCharacterUI::Disable()
{
    if (!gameObject().activeSelf())
        return;
    UISound::Play(UISound::Close);
    _information->Disable();
    gameObject().SetActive(false);
}
