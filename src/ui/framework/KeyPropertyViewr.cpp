/*
 * Finds the label on the child Text_Count once on waking; without that child it stays null.
 */
#include "ui/framework/KeyPropertyViewr.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Label.h"

void KeyPropertyViewr::Awake()
{
    if (engine::Transform* t = transform().Find("Text_Count"))
        _text = t->gameObject().GetComponent<engine::ui::Label>();
}
