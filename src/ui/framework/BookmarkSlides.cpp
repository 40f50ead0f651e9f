/*
 * Moves bookmarks sideways by keeping a list of pending targets: Focus adds one, Step eases it and
 * drops it on arrival, SnapAll finishes them at once. Bind comes first, since targets are measured
 * from its x. The list holds plain pointers, so a bookmark must outlive its slide.
 */
#include "ui/framework/BookmarkSlides.h"

#include "engine/RectTransform.h"

#include <algorithm>

void BookmarkSlides::Bind(const engine::RectTransform& reference, Look look)
{
    _look = look;
    _pivot = reference.anchoredPosition().x;
}

void BookmarkSlides::Focus(engine::RectTransform& bookmark, bool isFocus, bool instant)
{
    // Dropping the old slide first stops Step from pulling the bookmark back to an outdated
    // target.
    std::erase_if(_slides, [&](const auto& slide) { return slide.first == &bookmark; });
    const engine::Vector2 target{isFocus ? _pivot - _look.slide : _pivot, bookmark.anchoredPosition().y};
    if (instant)
        bookmark.SetAnchoredPosition(target);
    else
        _slides.emplace_back(&bookmark, target);
    bookmark.SetSizeDelta(isFocus ? _look.focusSize : _look.restSize);
}

void BookmarkSlides::Step(float dt)
{
    // With dt 0.02, t is 0.2 and 100 units left become 80; from dt 0.1 on, one step arrives.
    const float t = std::clamp(10.0f * dt, 0.0f, 1.0f);
    // The predicate also moves the bookmark; returning true removes the finished slide.
    std::erase_if(_slides,
                  [t](const auto& slide)
                  {
                      auto& [rect, target] = slide;
                      const engine::Vector2 p = rect->anchoredPosition();
                      const engine::Vector2 next = p + (target - p) * t;
                      if ((target - next).sqrMagnitude() > kFinishDistance * kFinishDistance)
                      {
                          rect->SetAnchoredPosition(next);
                          return false;
                      }
                      rect->SetAnchoredPosition(target);
                      return true;
                  });
}

void BookmarkSlides::SnapAll()
{
    for (auto& [rect, target] : _slides)
        rect->SetAnchoredPosition(target);
    _slides.clear();
}

bool BookmarkSlides::IsSliding(const engine::RectTransform& bookmark) const
{
    return std::ranges::any_of(_slides, [&](const auto& slide) { return slide.first == &bookmark; });
}
