#pragma once

// Registers the components of the content screens (daily quests, mail, attendance, the reward box,
// the side-mode entry) with the component registry.
class ContentComponents
{
public:
    static void Register();
};
