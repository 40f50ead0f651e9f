#pragma once

#include "core/Enums.h"
#include "ui/framework/UBaseSubUI.h"
#include "ui/hud/FieldWidgetPool.h"

#include <string>

namespace engine
{
class RectTransform;
}
class FieldUI_ObtainedAssets;

// The screen-space twin of the field layer, under the safe area: small "+{0}" notices with an
// icon next to a screen element (the library's blocks that yield goods), pooled like the field
// widgets.
class USafeAreaFieldUI final : public UBaseSubUI
{
public:
    void InitReference() override;
    void Enable() override {}
    void Disable() override {}

    void NotifyObtainedAsset(engine::RectTransform& target, eAssetType asset, int value);
    void NotifyObtainedResource(engine::RectTransform& target, const std::string& sprite, int value);

    std::size_t PoolCount() const { return _memoryPoolDic.Count(); }
    int MadeCount() const { return _memoryPoolDic.Made(); }

private:
    FieldUI_ObtainedAssets* FindFieldUI();

    FieldWidgetPool _memoryPoolDic;
};
