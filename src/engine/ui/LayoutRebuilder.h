#pragma once

#include "engine/RectTransform.h"
#include "engine/Ref.h"

#include <vector>

namespace engine::ui
{

// Rebuilds layouts marked dirty, once per frame at the canvas update: a frame in which nothing
// was marked does no layout at all. A mark climbs to the top of the chain of layout groups
// around the node, and that subtree is laid out in four passes (input widths bottom-up, set
// widths top-down, then the same for heights).
class LayoutRebuilder
{
public:
    static void MarkDirty(RectTransform& rect);
    static bool HasPending() { return !Pending().empty(); }
    static void RebuildPending();
    // Lays out the subtree of `root` now.
    static void Rebuild(RectTransform& root);
    // Layout passes run since start (a measure for tests of the dirty flags).
    static long rebuildCount() { return rebuilds_; }

private:
    static RectTransform& LayoutRoot(RectTransform& rect);
    static std::vector<Ref<RectTransform>>& Pending();

    static bool rebuilding_;
    static long rebuilds_;
};

} // namespace engine::ui
