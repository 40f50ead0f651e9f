#pragma once

#include "engine/render/DrawSource.h"

#include <vector>

class BaseCamera;

// The battle as the frame sees it: the world camera (following the hero) and the interface
// camera as draw cameras, and each camera's screen transition over what it draws.
class BattleViewDrawSource final : public engine::render::DrawSource
{
public:
    static constexpr int kWorldDepth = 0;
    static constexpr int kInterfaceDepth = 10;
    // Objects on this layer are the interface camera's.
    static constexpr int kInterfaceLayer = 5;
    // Where the interface camera's transition draws among the screen canvases: over the game canvas
    // (10) and the opening's (5), under the title's (20) and the dialogs over the window.
    static constexpr int kInterfaceCoverOrder = 15;

    void AddCameras(engine::render::DrawContext& context) override;
    void Collect(engine::render::DrawContext& context) override;

    // The world camera of the last frame, if there was one.
    static const engine::render::CameraView* WorldCamera(const engine::render::DrawContext& context);

private:
    static std::vector<const BaseCamera*> Cameras();
};
