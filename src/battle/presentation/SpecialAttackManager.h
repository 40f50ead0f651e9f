#pragma once

#include "core/TSingletonMono.h"

// Kept for the start-up order: it only reports ready, and a charge through it does nothing.
class SpecialAttackManager final : public TSingletonMono<SpecialAttackManager>
{
public:
    void DoCharged() {}

protected:
    void OnInitialize() override { IsLoad = true; }
};
