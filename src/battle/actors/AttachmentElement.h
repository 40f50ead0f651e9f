#pragma once

#include "battle/actors/ActorEnums.h"
#include "engine/Behaviour.h"

// One named anchor point of an actor: a child object whose position widgets, effects and missiles
// take. The target is set on the object template.
class AttachmentElement : public engine::Behaviour
{
public:
    eAttachmentTarget AttachmentTarget = eAttachmentTarget::OverHead;
};
