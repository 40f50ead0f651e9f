#pragma once

#include "engine/render/CameraView.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawSource.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/TextureTable.h"

#include <memory>
#include <vector>

namespace engine::render
{

// The frame's drawing: asks every source for its cameras and items, sorts the list and hands it
// to the back end. Sources are not owned; a source removes itself before it goes.
class FrameDrawer
{
public:
    // The height of the game's reference layout in pixels (540 x 960).
    static constexpr float kReferenceHeight = 960.0f;

    explicit FrameDrawer(std::unique_ptr<RenderBackend> backend);

    void AddSource(DrawSource& source);
    void RemoveSource(DrawSource& source);

    // Builds and sorts the list for a target of width x height pixels, without drawing it.
    const DrawList& Build(int width, int height, double time, float deltaTime);
    // Builds the list and draws it.
    void Draw(int width, int height, double time, float deltaTime);

    const DrawList& list() const { return list_; }
    const std::vector<CameraView>& cameras() const { return cameras_; }
    TextureTable& textures() { return textures_; }
    RenderBackend& backend() const { return *backend_; }

private:
    std::unique_ptr<RenderBackend> backend_;
    std::vector<DrawSource*> sources_;
    std::vector<CameraView> cameras_;
    TextureTable textures_;
    DrawList list_;
};

} // namespace engine::render
