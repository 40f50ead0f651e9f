#pragma once

#include "engine/Vector2.h"

#include <string>

// The argument of a script step that moves a UI element: its path under the game UI root and the
// anchored position to give it.
struct SetAnchorPositionStructure
{
    SetAnchorPositionStructure(std::string targetPath, engine::Vector2 position);

    std::string TargetPath;
    engine::Vector2 Position;
};
