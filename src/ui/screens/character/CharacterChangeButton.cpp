/*
 * Opens the character select screen on a click, in its plain or its season pass form; without that
 * screen the click does nothing.
 */
#include "ui/screens/character/CharacterChangeButton.h"

#include "data/LocalizingManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Label.h"
#include "ui/screens/character/CharacterLooks.h"
#include "ui/screens/character/UCharacterChangeUI.h"

void CharacterChangeButton::OnEnable()
{
    if (auto* caption = gameObject().GetComponentInChildren<engine::ui::Label>(true))
        caption->SetText(LocalizingManager::GetLocalizing(_localizingKey));
}

void CharacterChangeButton::OnPointerClick(engine::ui::PointerEventData&)
{
    auto* select = CharacterLooks::Screen<UCharacterChangeUI>(GameUI::Row::CharacterChange);
    if (!select)
        return;
    if (!_fromSeasonPass)
    {
        select->Enable();
        return;
    }
    select->EnableInSeasonpass();
    // The search starts at the parent and takes the nearest UBaseSubUI upwards; if there is none,
    // the select screen still opens and nothing is closed.
    engine::Transform* parent = transform().parent();
    if (UBaseSubUI* host = parent ? parent->gameObject().GetComponentInParent<UBaseSubUI>(true) : nullptr)
        host->Disable();
}
