/*
 * Builds each frame's draw list from the registered sources and passes it to the back end. All
 * cameras are gathered and sorted before any source collects, so every source sees the complete
 * set. The source list must not change while a frame is being built, because it is being iterated.
 */
#include "engine/render/FrameDrawer.h"

#include <algorithm>
#include <limits>

namespace engine::render
{

FrameDrawer::FrameDrawer(std::unique_ptr<RenderBackend> backend) : backend_(std::move(backend)) {}

void FrameDrawer::AddSource(DrawSource& source)
{
    // Adding a source twice has no effect, so its items are not collected twice.
    if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end())
        sources_.push_back(&source);
}

void FrameDrawer::RemoveSource(DrawSource& source)
{
    std::erase(sources_, &source);
}

const DrawList& FrameDrawer::Build(int width, int height, double time, float deltaTime)
{
    list_.Reset(width, height);
    cameras_.clear();
    DrawContext context{list_, textures_, cameras_, static_cast<float>(height) / kReferenceHeight,
                        time,  deltaTime};
    for (DrawSource* source : sources_)
        source->AddCameras(context);
    // Stable, so cameras of equal depth keep the order in which their sources were registered.
    std::stable_sort(cameras_.begin(), cameras_.end(),
                     [](const CameraView& a, const CameraView& b) { return a.depth < b.depth; });
    // A clearing camera paints its background under everything it draws.
    constexpr auto kFirst = std::numeric_limits<std::int32_t>::min();
    for (const CameraView& camera : cameras_)
        if (camera.clear)
            list_.AddRect(DrawState::Of(SortKey{camera.depth, kFirst, kFirst}), list_.bounds(),
                          Color32::From(camera.background));
    for (DrawSource* source : sources_)
        source->Collect(context);
    list_.Sort();
    return list_;
}

void FrameDrawer::Draw(int width, int height, double time, float deltaTime)
{
    Build(width, height, time, deltaTime);
    backend_->Render(list_, textures_);
}

} // namespace engine::render
