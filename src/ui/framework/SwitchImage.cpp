/*
 * Builds a list of pictures from the sprite names on first use, then shows one by index, by the
 * first condition that holds, or by the first entry without a condition. The switching methods
 * build the list before reading it and end in Show, which keeps the current index in step with the
 * sprite.
 */
#include "ui/framework/SwitchImage.h"

void SwitchImage::Initialize()
{
    // Rebuilding drops the conditions set so far, so they have to be set again after another call.
    _spriteProperties.clear();
    for (const std::string& sprite : _sprites)
        _spriteProperties.push_back({sprite, {}});
    _initialized = true;
}

void SwitchImage::CheckInitialized_And_Invoke()
{
    if (!_initialized)
        Initialize();
}

void SwitchImage::AddSprite(std::string sprite)
{
    _sprites.push_back(std::move(sprite));
}

void SwitchImage::SetSwitchCondition(int propertyIndex, SwitchImageCondition condition)
{
    CheckInitialized_And_Invoke();
    if (propertyIndex >= 0 && propertyIndex < static_cast<int>(_spriteProperties.size()))
        _spriteProperties[static_cast<std::size_t>(propertyIndex)].IsSwitchable = std::move(condition);
}

void SwitchImage::Show(int index)
{
    // The index is not checked here; callers pass one already tested against the list.
    SetSprite(_spriteProperties[static_cast<std::size_t>(index)].sprite);
    _currentIndex = index;
}

void SwitchImage::Refresh()
{
    CheckInitialized_And_Invoke();
    // List order is priority: with results false, true, true, picture 1 shows. When none holds,
    // the sprite and index stay.
    for (int i = 0; i < static_cast<int>(_spriteProperties.size()); ++i)
        if (const auto& condition = _spriteProperties[static_cast<std::size_t>(i)].IsSwitchable;
            condition && condition())
        {
            Show(i);
            return;
        }
}

void SwitchImage::RefreshWithoutCondition()
{
    CheckInitialized_And_Invoke();
    for (int i = 0; i < static_cast<int>(_spriteProperties.size()); ++i)
        if (!_spriteProperties[static_cast<std::size_t>(i)].IsSwitchable)
        {
            Show(i);
            return;
        }
}

void SwitchImage::SwitchSpriteWithoutCondition(int propertyIndex)
{
    CheckInitialized_And_Invoke();
    if (propertyIndex >= 0 && propertyIndex < static_cast<int>(_spriteProperties.size()))
        Show(propertyIndex);
}

void SwitchImage::SwitchSpriteWithSetNativeSize(int propertyIndex)
{
    CheckInitialized_And_Invoke();
    if (propertyIndex < 0 || propertyIndex >= static_cast<int>(_spriteProperties.size()))
        return;
    Show(propertyIndex);
    SetNativeSize();
}
