#pragma once

#include "engine/RectTransform.h"

namespace engine::ui
{

// Lays out what changed, when something needs it. A mark climbs from the changed node to the top
// of the chain of layout groups around it and leaves that root pending on its RectTransform; the
// root's subtree is laid out in four passes (input widths bottom-up, set widths top-down, then the
// same for heights) once something reads a rectangle or a position in it, or before a frame is
// drawn or a pointer is hit-tested. A frame that changes nothing, or reads nothing it changed,
// does no layout at all.
class LayoutRebuilder
{
public:
    static void MarkDirty(RectTransform& rect);
    // Lays out every pending root now.
    static void RebuildPending() { RectTransform::LayOutPending(); }
    // Lays out the subtree of `root` now.
    static void Rebuild(RectTransform& root);
    // Layout passes run since start (a measure for tests of the dirty flags).
    static long rebuildCount() { return rebuilds_; }

private:
    static bool rebuilding_;
    static long rebuilds_;
};

} // namespace engine::ui
