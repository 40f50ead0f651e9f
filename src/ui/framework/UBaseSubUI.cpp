/*
 * Gives screens their shared life cycle: Initialize binds references through the virtual
 * InitReference, and Refresh calls OnRefresh when the language differs from the one last drawn.
 * Child lookups go through the transform, with a throwing and a null-returning form.
 */
#include "ui/framework/UBaseSubUI.h"

#include "data/LocalizingManager.h"
#include "engine/Transform.h"
#include "engine/ui/Label.h"

UBaseSubUI& UBaseSubUI::Initialize()
{
    InitReference();
    return *this;
}

void UBaseSubUI::Refresh()
{
    const eLanguage language = LocalizingManager::GetCurrentLanguage();
    if (language == _currentLanguage)
        return;
    // Stored before OnRefresh, so currentLanguage() already gives the new language inside the
    // override.
    _currentLanguage = language;
    OnRefresh();
}

void UBaseSubUI::DisableWithoutAnimation()
{
    gameObject().SetActive(false);
}

bool UBaseSubUI::IsActive() const
{
    return gameObject().activeSelf();
}

engine::GameObject& UBaseSubUI::Child(std::string_view path) const
{
    if (engine::GameObject* go = OptionalChild(path))
        return *go;
    throw std::runtime_error(fmt::format("screen '{}' has no child '{}'", gameObject().name(), path));
}

engine::GameObject* UBaseSubUI::OptionalChild(std::string_view path) const
{
    engine::Transform* t = transform().Find(path);
    return t ? &t->gameObject() : nullptr;
}

void UBaseSubUI::ShowOutsideText(engine::ui::Label& label, std::string text)
{
    // Tags go off before the text is set, so the outside text is never assigned while they are on.
    label.SetRichText(false);
    label.SetText(std::move(text));
}
