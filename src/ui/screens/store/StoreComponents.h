#pragma once

// Registers the store's screens and cards with the template factory.
class StoreComponents
{
public:
    static void Register();
};
