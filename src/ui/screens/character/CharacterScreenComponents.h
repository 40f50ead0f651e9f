#pragma once

// Registers the character screens and their rows with the template factory.
class CharacterScreenComponents
{
public:
    static void Register();
};
