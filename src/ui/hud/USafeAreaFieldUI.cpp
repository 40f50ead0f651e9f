/*
 * Takes a widget from the pool for each notice, placed under this object's transform, and hands it
 * the target, what to show and the amount. InitReference has to set up the pool before the first
 * notice.
 */
#include "ui/hud/USafeAreaFieldUI.h"

#include "engine/GameObject.h"
#include "ui/hud/EFieldUIType.h"
#include "ui/hud/FieldUI_ObtainedAssets.h"

void USafeAreaFieldUI::InitReference()
{
    _memoryPoolDic.Reset("UI/FieldUI/ObtainedAsset", kSafeAreaFieldUIPoolCapacity);
}

FieldUI_ObtainedAssets* USafeAreaFieldUI::FindFieldUI()
{
    // Null when the pool gives nothing or a widget of another type; both notify methods then drop
    // the notice.
    return dynamic_cast<FieldUI_ObtainedAssets*>(_memoryPoolDic.Take(transform()));
}

void USafeAreaFieldUI::NotifyObtainedAsset(engine::RectTransform& target, eAssetType asset, int value)
{
    if (FieldUI_ObtainedAssets* notice = FindFieldUI())
        notice->Enabled(target, asset, value);
}

void USafeAreaFieldUI::NotifyObtainedResource(engine::RectTransform& target, const std::string& sprite,
                                              int value)
{
    if (FieldUI_ObtainedAssets* notice = FindFieldUI())
        notice->Enabled(target, sprite, value);
}
