/*
 * Converts the device's safe area to anchor fractions, applies them and raises them for listeners
 * such as the letter boxes. The first fit waits for Start, after Awake has found the rectangle;
 * Update repeats it when the orientation differs from the last one applied.
 */
#include "ui/framework/USafeArea.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "ui/framework/UIDevice.h"

engine::Event<engine::Vector2, engine::Vector2>& USafeArea::onChangeSafeArea()
{
    static engine::Event<engine::Vector2, engine::Vector2> event;
    return event;
}

void USafeArea::Awake()
{
    safeAreaTransform_ = dynamic_cast<engine::RectTransform*>(&transform());
}

void USafeArea::Start()
{
    ApplySafeArea();
}

void USafeArea::Update()
{
    if (UIDevice::IsLandscape() == lastLandscape_)
        return;
    engine::Log::Info("ASD:: Change Orientation");
    ApplySafeArea();
}

void USafeArea::ApplySafeArea()
{
    if (!safeAreaTransform_)
        return;
    const float w = static_cast<float>(UIDevice::ScreenWidth()),
                h = static_cast<float>(UIDevice::ScreenHeight());
    if (w <= 0 || h <= 0)
        return;
    const engine::Rect safe = UIDevice::SafeArea();
    // On a 2000 x 1000 screen with a safe area at x 100, 1800 wide, min.x is 0.05 and max.x 0.95.
    const engine::Vector2 min{safe.x / w, safe.y / h};
    const engine::Vector2 max{(safe.x + safe.width) / w, (safe.y + safe.height) / h};
    safeAreaTransform_->SetAnchorMin(min);
    safeAreaTransform_->SetAnchorMax(max);
    onChangeSafeArea().Raise(min, max);
    lastLandscape_ = UIDevice::IsLandscape();
}
