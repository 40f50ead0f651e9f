#pragma once

#include "engine/Behaviour.h"

#include <string>

// Loads a scene by name in place of the current one; scene templates bind it to their controls.
class OpenSceneManager final : public engine::Behaviour
{
public:
    // False (logged) when no scene of that name is registered.
    bool OpenScene(const std::string& name);
};
