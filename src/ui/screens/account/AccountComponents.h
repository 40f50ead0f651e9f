#pragma once

// Registers the options panel, its layers and the account deletion popup with the template factory.
class AccountComponents
{
public:
    static void Register();
};
