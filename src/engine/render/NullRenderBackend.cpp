/*
 * Each call replaces the batch count and the kept text of the call before; only the frame count
 * adds up.
 */
#include "engine/render/NullRenderBackend.h"

namespace engine::render
{

void NullRenderBackend::Render(const DrawList& list, const TextureTable&)
{
    ++frames_;
    drawCalls_ = static_cast<int>(list.batches().size());
    texts_.clear();
    for (const DrawItem& item : list.items())
        if (item.text)
            texts_.push_back(list.text(item).text);
}

} // namespace engine::render
