#pragma once

#include "engine/Behaviour.h"

// A background inside the safe area that reaches down under the screen's unsafe bottom edge.
class ModifyBGSizeAtScreen : public engine::Behaviour
{
protected:
    void Start() override;
};
