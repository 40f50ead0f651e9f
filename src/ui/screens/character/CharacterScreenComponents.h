#pragma once

// Registers the components of the character panel, the partner screen and their panels for the
// screen templates.
class CharacterScreenComponents
{
public:
    static void Register();
};
