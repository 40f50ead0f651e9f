/*
 * Drives one badge from cached values: Enable compares the type, the level and the visibility with
 * what was last set and touches only the engine objects that differ. Repeated calls with the same
 * values therefore cost three comparisons. Visibility must change through this class, or the
 * cached flag no longer matches the object.
 */
#include "ui/screens/character/SynergySlotElement.h"

#include "core/Enums.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Label.h"
#include "ui/framework/SynergyImage.h"

#include <fmt/format.h>
#include <stdexcept>

SynergySlotElement::SynergySlotElement(engine::GameObject& slot) : _slot(&slot)
{
    engine::Transform* image = slot.transform().Find("Img_Synergy");
    engine::Transform* text = slot.transform().Find("Text_Level");
    _image = image ? image->gameObject().GetComponent<SynergyImage>() : nullptr;
    _text = text ? text->gameObject().GetComponent<engine::ui::Label>() : nullptr;
    if (!_image || !_text)
        throw std::runtime_error(fmt::format("synergy badge '{}' lacks its gem or level", slot.name()));
    // Taken from the object itself, so the first Enable or Disable acts correctly whichever way
    // the badge starts.
    _isActive = slot.activeSelf();
}

void SynergySlotElement::Enable(std::int64_t synergyType, std::int32_t level)
{
    if (synergyType != _index)
    {
        _index = synergyType;
        _image->SetSynergyType(static_cast<eSynergyType>(synergyType));
    }
    if (level != _level)
    {
        _level = level;
        _text->SetText(fmt::format("Lv{}", level));
    }
    if (!_isActive)
    {
        _isActive = true;
        _slot->SetActive(true);
    }
}

void SynergySlotElement::Disable()
{
    if (_isActive)
    {
        _isActive = false;
        _slot->SetActive(false);
    }
}
