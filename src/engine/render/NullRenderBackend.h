#pragma once

#include "engine/render/RenderBackend.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine::render
{

// Headless drawing: nothing reaches a screen, but the frame is counted as a window would draw it
// (one call per batch) and its text is kept, so tests can read what would show.
class NullRenderBackend final : public RenderBackend
{
public:
    void Render(const DrawList& list, const TextureTable& textures) override;
    int drawCalls() const override { return drawCalls_; }

    std::int64_t frames() const { return frames_; }
    const std::vector<std::string>& texts() const { return texts_; }

private:
    int drawCalls_ = 0;
    std::int64_t frames_ = 0;
    std::vector<std::string> texts_;
};

} // namespace engine::render
