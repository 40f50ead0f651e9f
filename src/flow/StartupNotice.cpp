/*
 * Binds the notice's labels and buttons once, fills them at each showing and keeps the player's
 * answer. Show clears the last choice before it activates the object, and a button press stores
 * Retry or Quit and hides the object again. The answer is polled: a caller waits until Chosen is
 * no longer None.
 */
#include "flow/StartupNotice.h"

#include "data/LocalizingManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "flow/SceneChild.h"

void StartupNotice::InitReference()
{
    // Show calls this too, so without the flag a second pass would add the click handlers twice.
    if (_bound)
        return;
    _bound = true;
    _title = SceneChild::Get<engine::ui::Label>(gameObject(), "Text_Title");
    _message = SceneChild::Get<engine::ui::Label>(gameObject(), "Text_WarningText");
    if (auto* retry = SceneChild::Get<engine::ui::Button>(gameObject(), "Btn_Retry"))
        retry->onClick.Add([this] { Choose(Choice::Retry); });
    if (auto* quit = SceneChild::Get<engine::ui::Button>(gameObject(), "Btn_Quit"))
        quit->onClick.Add([this] { Choose(Choice::Quit); });
}

void StartupNotice::Show(const std::string& title, const std::string& text)
{
    InitReference();
    _text = text;
    _choice = Choice::None;
    if (_title)
        _title->SetText(title);
    if (_message)
        _message->SetText(text);
    SceneChild::SetText(gameObject(), "Btn_Retry/Text", LocalizingManager::GetLocalizing(9628));
    SceneChild::SetText(gameObject(), "Btn_Quit/Text", LocalizingManager::GetLocalizing(9629));
    gameObject().SetActive(true);
}

void StartupNotice::Choose(Choice choice)
{
    _choice = choice;
    gameObject().SetActive(false);
}
