#pragma once

#include "battle/actors/ActorEnums.h"
#include "battle/actors/AttachmentElement.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"

#include <array>
#include <cstddef>
#include <map>

// The anchor points of an actor, by target, gathered from its children once.
class Attachment : public engine::Behaviour
{
public:
    // Collects every anchor among the children, hidden ones included. A target met twice is a
    // template error: the first anchor stays and the second is reported.
    void Initialize();
    // The anchor of a target, or null when the actor has none.
    AttachmentElement* GetAttachmentElement(eAttachmentTarget target) const;

private:
    // The targets the game names, by value; a template's other values in the map.
    static constexpr std::size_t NamedTargets =
        static_cast<std::size_t>(eAttachmentTarget::DamageTextPivot) + 1;
    static bool IsNamed(eAttachmentTarget target) { return static_cast<std::size_t>(target) < NamedTargets; }
    std::array<engine::Ref<AttachmentElement>, NamedTargets> _namedElements;
    std::array<bool, NamedTargets> _named{};
    std::map<eAttachmentTarget, engine::Ref<AttachmentElement>> _otherElements;
};
