#pragma once

// Registers the result overlay and its panels with the template factory.
class ResultComponents
{
public:
    static void Register();
};
