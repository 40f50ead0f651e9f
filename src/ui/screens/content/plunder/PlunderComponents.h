#pragma once

// Registers the plunder screens' components and the fields their templates may set.
class PlunderComponents
{
public:
    static void Register();
};
