#pragma once

#include "core/Enums.h"
#include "engine/Behaviour.h"
#include "ui/framework/UBaseSubUI.h"

namespace engine::ui
{
class Image;
class Label;
} // namespace engine::ui

// The notice that the player lacks a good: the good's icon and its warning text, sliding up and
// fading out. A request while it shows is dropped.
class ULackOfAssetsViewrUI : public UBaseSubUI
{
public:
    static constexpr float kTextWidth = 1100.0f;

    void InitReference() override;
    void Enable(eAssetType asset);
    void Enable() override;
    void Disable() override;
    bool IsAvailable() const { return !_animation; }
    // The warning key of a good; -1 for the goods that have no notice.
    static int GetWarningLocalizingIndex(eAssetType asset);

private:
    engine::Routine IEAnimation();

    engine::ui::Image* _layoutImg = nullptr;
    engine::ui::Label* _lackOfAssetsWarningText = nullptr;
    engine::ui::Image* _assetImage = nullptr;
    engine::Coroutine _animation;
};
