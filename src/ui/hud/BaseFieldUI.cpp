/*
 * Tracks whether a pooled widget is showing, and clears that flag before the return callback so a
 * nested ReturnToPool does nothing.
 */
#include "ui/hud/BaseFieldUI.h"

#include "engine/GameObject.h"

BaseFieldUI& BaseFieldUI::Init(del_Register reg)
{
    _register = std::move(reg);
    return *this;
}

void BaseFieldUI::Show()
{
    _showing = true;
    gameObject().SetActive(true);
}

void BaseFieldUI::ReturnToPool()
{
    if (!_showing)
        return;
    _showing = false;
    if (_register)
        _register(*this);
    gameObject().SetActive(false);
}
