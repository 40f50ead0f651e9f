#pragma once

#include "core/Enums.h"

// The red dots of the screens, as the player model raises them. The screens route each feature to
// the buttons that show it.
class AttentionLink
{
public:
    virtual ~AttentionLink() = default;

    virtual void RaiseAttention(eAttentionType type, bool on) = 0;
};
