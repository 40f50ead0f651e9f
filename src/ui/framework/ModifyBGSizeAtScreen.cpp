/*
 * Lowers the panel's bottom anchor once by the safe area's: 0 with a safe anchor of 0.05 becomes
 * -0.05. Zero size delta and position then make the panel fill its anchors.
 */
#include "ui/framework/ModifyBGSizeAtScreen.h"

#include "engine/RectTransform.h"
#include "ui/framework/UIManager.h"

void ModifyBGSizeAtScreen::Start()
{
    auto* panel = dynamic_cast<engine::RectTransform*>(&transform());
    const engine::RectTransform* safe = UIManager::HasInstance() ? UIManager::Instance().Root() : nullptr;
    if (!panel || !safe)
        return;
    engine::Vector2 min = panel->anchorMin();
    min.y -= safe->anchorMin().y;
    panel->SetAnchorMin(min);
    panel->SetSizeDelta({0, 0});
    panel->SetAnchoredPosition({0, 0});
}
