/*
 * Buffers pointer, key, text and wheel input as it arrives and publishes it once per frame. The
 * feeding calls write the pending fields; BeginFrame passes those on to the fields the readers
 * return, then prepares the pending side for the next frame. A held finger stays in pending_
 * across frames until it ends or is cancelled, while keys, text and wheel turns start again from
 * nothing. The wheel position, screen size and safe area inset bypass the buffer and take effect
 * at once.
 */
#include "engine/Input.h"

#include <algorithm>

namespace engine
{

std::vector<Touch> Input::touches_;
std::vector<Touch> Input::pending_;
bool Input::backKeyDown_ = false;
bool Input::backKeyPending_ = false;
std::string Input::typed_;
std::string Input::typedPending_;
int Input::erases_ = 0;
int Input::erasesPending_ = 0;
Vector2 Input::scrollDelta_;
Vector2 Input::scrollPosition_;
Vector2 Input::scrollPending_;
int Input::screenWidth_ = 540;
int Input::screenHeight_ = 960;
Input::Inset Input::safeAreaInset_;

// The pointer refers into the vector, so it is good only until the list next grows, shrinks or is
// replaced.
Touch* Input::Find(std::vector<Touch>& list, std::int32_t fingerId)
{
    const auto it =
        std::find_if(list.begin(), list.end(), [fingerId](const Touch& t) { return t.fingerId == fingerId; });
    return it == list.end() ? nullptr : &*it;
}

const Touch* Input::GetTouch(std::int32_t fingerId)
{
    return Find(touches_, fingerId);
}

void Input::PointerDown(std::int32_t fingerId, Vector2 position)
{
    // A repeated press reuses the finger's entry, which keeps ids unique; with two entries Find
    // would reach only the first.
    if (Touch* t = Find(pending_, fingerId))
    {
        t->deltaPosition = position - t->position;
        t->position = position;
        t->phase = TouchPhase::Began;
        return;
    }
    pending_.push_back({fingerId, position, {}, TouchPhase::Began, false});
}

void Input::PointerMove(std::int32_t fingerId, Vector2 position)
{
    Touch* t = Find(pending_, fingerId);
    if (!t)
        return; // a hover without a press is not a touch
    // Moves within a frame add up: from x 10 to 14 and then 20 gives a delta of 4 + 6 = 10.
    t->deltaPosition = t->deltaPosition + (position - t->position);
    t->position = position;
    // Began is left alone, so a press that also moves in its first frame is still reported as a
    // press.
    if (t->phase == TouchPhase::Stationary)
        t->phase = TouchPhase::Moved;
}

void Input::PointerUp(std::int32_t fingerId, Vector2 position)
{
    Touch* t = Find(pending_, fingerId);
    if (!t)
        return;
    t->deltaPosition = t->deltaPosition + (position - t->position);
    t->position = position;
    if (t->phase == TouchPhase::Began)
        t->releaseQueued = true; // the press is seen first
    else
        t->phase = TouchPhase::Ended;
}

void Input::PointerCancel(std::int32_t fingerId)
{
    // Unlike PointerUp this replaces even Began, so a press cancelled before BeginFrame is seen
    // only as Canceled.
    if (Touch* t = Find(pending_, fingerId))
        t->phase = TouchPhase::Canceled;
}

void Input::BackKey()
{
    backKeyPending_ = true;
}

void Input::TypeText(std::string_view utf8)
{
    typedPending_ += utf8;
}

void Input::EraseKey()
{
    ++erasesPending_;
}

void Input::Scroll(Vector2 position, Vector2 delta)
{
    scrollPosition_ = position;
    scrollPending_ += delta;
}

void Input::SetScreenSize(int width, int height)
{
    screenWidth_ = width;
    screenHeight_ = height;
}

Rect Input::safeArea()
{
    const float w = static_cast<float>(screenWidth_), h = static_cast<float>(screenHeight_);
    const Inset& in = safeAreaInset_;
    // An offset beyond the screen is clamped to its far edge. With width 540, left 20 and right 30
    // give x 20 and width 490; left 600 gives x 540 and width 0. std::clamp needs a screen size
    // that is not negative.
    const float x = std::clamp(in.left, 0.0f, w), y = std::clamp(in.bottom, 0.0f, h);
    return {x, y, std::max(0.0f, w - x - in.right), std::max(0.0f, h - y - in.top)};
}

void Input::BeginFrame()
{
    // Copied rather than moved, because held fingers must remain in pending_ for later events.
    touches_ = pending_;
    backKeyDown_ = backKeyPending_;
    backKeyPending_ = false;
    typed_ = std::move(typedPending_);
    typedPending_.clear();
    erases_ = erasesPending_;
    erasesPending_ = 0;
    scrollDelta_ = scrollPending_;
    scrollPending_ = {};
    // A press and release within one frame is still seen as a press, ended next frame.
    std::erase_if(pending_, [](const Touch& t)
                  { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& t : pending_)
    {
        // Sets the phase the next frame will show unless an event changes it. After a quick tap
        // this frame publishes Began, the entry becomes Ended here, and the next BeginFrame
        // publishes that and drops it.
        t.phase = t.releaseQueued ? TouchPhase::Ended : TouchPhase::Stationary;
        t.releaseQueued = false;
        t.deltaPosition = {};
    }
}

void Input::Reset()
{
    touches_.clear();
    pending_.clear();
    backKeyDown_ = backKeyPending_ = false;
    typed_.clear();
    typedPending_.clear();
    erases_ = erasesPending_ = 0;
    scrollDelta_ = scrollPending_ = scrollPosition_ = {};
    screenWidth_ = 540;
    screenHeight_ = 960;
    safeAreaInset_ = {};
}

} // namespace engine
