/*
 * Shows the guest warning panel with texts in the current language, closes it on cancel and hands
 * a confirm to the registered action.
 */
#include "flow/NotifyGuestLogin.h"

#include "data/LocalizingManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "flow/SceneChild.h"

void NotifyGuestLogin::InitReference()
{
    // Handlers are added to the buttons, not replaced, so binding on every Enable would run the
    // confirm action once per opening.
    if (_bound)
        return;
    _bound = true;
    if (auto* cancel = SceneChild::Get<engine::ui::Button>(gameObject(), "Btn_Cancel"))
        cancel->onClick.Add([this] { Disable(); });
    if (auto* confirm = SceneChild::Get<engine::ui::Button>(gameObject(), "Btn_Confirm"))
        confirm->onClick.Add(
            [this]
            {
                // The action is looked up at the click, so it may be registered before or after
                // the panel is bound. Confirming does not hide the panel; that is left to the
                // action.
                if (_confirm)
                    _confirm();
            });
}

void NotifyGuestLogin::OnRefresh()
{
    // Headed by its question: the confirm button below already reads "Play as guest".
    SceneChild::SetText(gameObject(), "TitleImg/Text_Title", LocalizingManager::GetLocalizing(kTitleKey));
    SceneChild::SetText(gameObject(), "InnerWarning/Text_WarningText", LocalizingManager::GetLocalizing(511));
    SceneChild::SetText(gameObject(), "Btn_Cancel/Text", LocalizingManager::GetLocalizing(510));
    SceneChild::SetText(gameObject(), "Btn_Confirm/Text", LocalizingManager::GetLocalizing(509));
}

void NotifyGuestLogin::Enable()
{
    // Texts are set before the panel becomes active, so it does not appear with those of an
    // earlier language.
    InitReference();
    OnRefresh();
    gameObject().SetActive(true);
}

void NotifyGuestLogin::Disable()
{
    gameObject().SetActive(false);
}
