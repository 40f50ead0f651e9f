#pragma once

#include "player/AttentionLink.h"

// The player model's red dots, passed to the interface once it exists (the model starts first).
class UIAttentionRelay final : public AttentionLink
{
public:
    void RaiseAttention(eAttentionType type, bool on) override;
};
