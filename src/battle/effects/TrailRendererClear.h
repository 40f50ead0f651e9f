#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/TrailRenderer.h"

// Clears the trail of its object whenever the object is hidden, so the next showing does not
// draw a streak from where it was (for pooled objects that are not effects).
class TrailRendererClear : public engine::Behaviour
{
protected:
    void Awake() override;
    void OnDisable() override;

private:
    engine::Ref<engine::TrailRenderer> _trailRenderer;
};
