#pragma once

// Registers the character screens, the partner screen and their rows and panels with the template
// factory.
class CharacterScreenComponents
{
public:
    static void Register();
};
