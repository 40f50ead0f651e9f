#pragma once

// Registers the extension hub's components.
class ExtensionComponents
{
public:
    static void Register();
};
