/*
 * Finds the label at a path and sets its text.
 */
#include "flow/SceneChild.h"

#include "engine/ui/Label.h"

void SceneChild::SetText(engine::GameObject& root, std::string_view path, const std::string& text)
{
    if (auto* label = Get<engine::ui::Label>(root, path))
        label->SetText(text);
}
