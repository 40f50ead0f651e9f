#pragma once

#include "core/Enums.h"

#include <functional>

namespace engine
{
class RectTransform;
}

// Where the status screen's stat rows are, for the quest hand: the status screen registers itself
// when it is set up. Without it there is no row to point at and nothing to scroll.
class StatusRowLocator
{
public:
    using RowFinder = std::function<engine::RectTransform*(eStatusType)>;
    using Scroller = std::function<void(float)>;

    static void Set(RowFinder rows, Scroller scroll);
    // The row's button; null without a status screen.
    static engine::RectTransform* ButtonRect(eStatusType stat);
    // Sets the screen's vertical scroll bar (1 at the top).
    static void SetScrollBar(float value);

private:
    static RowFinder& Rows();
    static Scroller& Scroll();
};
