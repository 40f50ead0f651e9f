#pragma once

#include "engine/Quaternion.h"
#include "engine/Transform.h"
#include "engine/Vector3.h"

namespace engine::ui
{

// A node's world position, rotation and scale, composed once and carried down a tree walk so
// each node costs one step instead of a climb to the root.
struct WorldPose
{
    Vector3 position;
    Quaternion rotation = Quaternion::identity();
    Vector3 scale = Vector3::one();

    static WorldPose Of(const Transform& t)
    {
        const Transform::Pose& world = t.WorldPose();
        return {world.position, world.rotation, world.scale};
    }
    WorldPose Child(const Transform& child) const
    {
        return {TransformPoint(child.localPosition()), rotation * child.localRotation(),
                Vector3::Scale(scale, child.localScale())};
    }
    Vector3 TransformPoint(Vector3 local) const
    {
        const Vector3 scaled = Vector3::Scale(scale, local);
        // Most UI nodes are not rotated: skip the quaternion product for them.
        return rotation.IsIdentity() ? position + scaled : position + rotation * scaled;
    }
};

} // namespace engine::ui
