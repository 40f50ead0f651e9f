#pragma once

// Registers the screen framework's components and the fields a UI template may set.
class FrameworkComponents
{
public:
    static void Register();
};
