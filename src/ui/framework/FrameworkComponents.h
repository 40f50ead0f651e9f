#pragma once

// Registers the screen framework's components and the fields a UI template may set.
class FrameworkComponents
{
public:
    static void Register();
    // The UI kit's nine-slice borders, in units of the 2400-wide layout (the kit is drawn for a
    // 540-wide screen, so four layout units to its pixel). Needs the resource root.
    static void RegisterKitSprites();
};
