#pragma once

#include "engine/ui/Image.h"

#include <functional>
#include <string>
#include <vector>

// Whether a picture of a SwitchImage applies now.
using SwitchImageCondition = std::function<bool()>;

// One picture of a SwitchImage and the condition under which it shows (none: only by index).
struct SpriteProperty
{
    std::string sprite;
    SwitchImageCondition IsSwitchable;
};

// An image that switches between pictures by index or by the first condition that holds.
class SwitchImage : public engine::ui::Image
{
public:
    void Initialize();
    void CheckInitialized_And_Invoke();
    // Reaches the pictures only when added before they are built.
    void AddSprite(std::string sprite);
    void SetSwitchCondition(int propertyIndex, SwitchImageCondition condition);
    void Refresh();
    void RefreshWithoutCondition();
    void SwitchSpriteWithoutCondition(int propertyIndex);
    void SwitchSpriteWithSetNativeSize(int propertyIndex);
    int CurrentState() const { return _currentIndex; }
    bool Initialized() const { return _initialized; }

private:
    friend class FrameworkComponents;
    void Show(int index);

    bool _initialized = false;
    std::vector<std::string> _sprites;
    std::vector<SpriteProperty> _spriteProperties;
    int _currentIndex = -1;
};
