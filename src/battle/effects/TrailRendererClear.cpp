/*
 * Looks the trail up once, inactive children included, and drops its points on every disable.
 */
#include "battle/effects/TrailRendererClear.h"

#include "engine/GameObject.h"

void TrailRendererClear::Awake()
{
    _trailRenderer = gameObject().GetComponentInChildren<engine::TrailRenderer>(true);
}

void TrailRendererClear::OnDisable()
{
    if (engine::TrailRenderer* trail = _trailRenderer.Get())
        trail->Clear();
}
