#pragma once

// Registers the field layer's widgets and the tutorial overlays, with the fields a UI template
// may set.
class FieldUIComponents
{
public:
    static void Register();
};
