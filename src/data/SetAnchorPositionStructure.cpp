/*
 * Stores the target path and position, moving the path to avoid a second copy.
 */
#include "data/SetAnchorPositionStructure.h"

#include <utility>

SetAnchorPositionStructure::SetAnchorPositionStructure(std::string targetPath, engine::Vector2 position)
    : TargetPath(std::move(targetPath)), Position(position)
{
}
