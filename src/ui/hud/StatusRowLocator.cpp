/*
 * Keeps two shared callbacks, which Set replaces together. While they are empty, lookups give null
 * and scrolling does nothing.
 */
#include "ui/hud/StatusRowLocator.h"

void StatusRowLocator::Set(RowFinder rows, Scroller scroll)
{
    Rows() = std::move(rows);
    Scroll() = std::move(scroll);
}

engine::RectTransform* StatusRowLocator::ButtonRect(eStatusType stat)
{
    return Rows() ? Rows()(stat) : nullptr;
}

void StatusRowLocator::SetScrollBar(float value)
{
    if (Scroll())
        Scroll()(value);
}

// A function-local static is built on first use, so Set works however early it is called.
StatusRowLocator::RowFinder& StatusRowLocator::Rows()
{
    static RowFinder rows;
    return rows;
}

StatusRowLocator::Scroller& StatusRowLocator::Scroll()
{
    static Scroller scroll;
    return scroll;
}
