#include "ui/framework/SynergyImage.h"

void SynergyImage::SetSynergyType(eSynergyType type)
{
    if (type == _currentType)
        return;
    _currentType = type;
    const int i = static_cast<int>(type) - 1;
    // A type outside the list keeps the picture rather than reading past it.
    if (i < 0 || i >= static_cast<int>(_synergyImageList.size()))
        return;
    SetSprite(_synergyImageList[static_cast<std::size_t>(i)]);
    ++_assignments;
}

void SynergyImage::InitEditor()
{
    _synergyImageList.assign(static_cast<std::size_t>(eSynergyType::End) - 1, std::string{});
}
