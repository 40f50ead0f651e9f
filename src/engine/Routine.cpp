/*
 * Runs coroutines one step at a time. Each co_await goes through an await_transform overload,
 * which records in the promise what is waited for and suspends, or reports ready so the body runs
 * on. A later StepHandle asks WaitOver whether that record is satisfied, clears it and resumes the
 * body. A routine that awaits another owns its handle, so a step goes down the chain first and a
 * child's error comes back up to its caller. Coroutine frames are recycled through per-thread free
 * lists.
 */
#include "engine/Routine.h"

#include "engine/Time.h"

namespace engine
{

namespace
{
// Waits on engine time tolerate the float round-off of summed frame deltas.
constexpr double kTimeEpsilon = 1e-6;

// Coroutine frames in classes of 64 bytes up to 4 KiB, each class a list threaded through its free
// frames. Per thread and trivially destructible, so no frame outlives its list's owner's exit order.
// The address sanitizer build allocates each frame on its own to keep finding use-after-free.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPoolFrames = false;
#else
constexpr bool kPoolFrames = true;
#endif
constexpr std::size_t kFrameGrain = 64;
constexpr std::size_t kFrameClasses = 64;
constexpr std::size_t kFreeFramesPerClass = 256;

struct FreeFrame
{
    FreeFrame* next;
};
struct FramePool
{
    FreeFrame* head[kFrameClasses];
    std::uint16_t count[kFrameClasses];
};
thread_local constinit FramePool framePool{};

// Rounds up to whole grains and counts from zero: 64 bytes give class 0, 65 give class 1, and 4096
// give 63, the last pooled class.
std::size_t FrameClass(std::size_t size)
{
    return (size + kFrameGrain - 1) / kFrameGrain - 1;
}
} // namespace

void* Routine::promise_type::operator new(std::size_t size)
{
    const std::size_t c = FrameClass(size);
    if (kPoolFrames && c < kFrameClasses)
    {
        if (FreeFrame* frame = framePool.head[c])
        {
            framePool.head[c] = frame->next;
            --framePool.count[c];
            return frame;
        }
        // Allocates the whole class size, since the block may later serve any size of its class: a
        // 70-byte frame takes 128 bytes.
        return ::operator new((c + 1) * kFrameGrain);
    }
    return ::operator new(size);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept
{
    const std::size_t c = FrameClass(size);
    if (kPoolFrames && c < kFrameClasses)
    {
        // A full list gives the block back to the heap, with the same rounded size it was
        // allocated with.
        if (framePool.count[c] < kFreeFramesPerClass)
        {
            auto* free = static_cast<FreeFrame*>(frame);
            free->next = framePool.head[c];
            framePool.head[c] = free;
            ++framePool.count[c];
            return;
        }
        ::operator delete(frame, (c + 1) * kFrameGrain);
        return;
    }
    ::operator delete(frame, size);
}

Routine::promise_type::~promise_type()
{
    // A routine destroyed in mid-wait takes its child along, and that child's promise does the
    // same for its own.
    if (nested)
        nested.destroy();
}

Routine::promise_type::Suspend Routine::promise_type::await_transform(WaitForNextFrame)
{
    waitKind = WaitKind::Frames;
    waitFrame = Time::frameCount();
    waitFrames = 1;
    return {false};
}

Routine::promise_type::Suspend Routine::promise_type::await_transform(WaitForFrames wait)
{
    if (wait.frames <= 0)
        return {true};
    waitKind = WaitKind::Frames;
    waitFrame = Time::frameCount();
    waitFrames = wait.frames;
    return {false};
}

Routine::promise_type::Suspend Routine::promise_type::await_transform(WaitForSeconds wait)
{
    waitKind = WaitKind::ScaledSeconds;
    // The frame is kept as well as the time, so that even a wait of zero seconds lasts until a
    // later frame.
    waitFrame = Time::frameCount();
    waitUntil = Time::time() + wait.seconds;
    return {false};
}

Routine::promise_type::Suspend Routine::promise_type::await_transform(WaitForSecondsRealtime wait)
{
    waitKind = WaitKind::UnscaledSeconds;
    waitFrame = Time::frameCount();
    waitUntil = Time::realtimeSinceStartup() + wait.seconds;
    return {false};
}

Routine::promise_type::Suspend Routine::promise_type::await_transform(WaitUntil&& wait)
{
    // An empty predicate counts as fulfilled, so WaitOver can call the stored one unchecked. A
    // condition that already holds costs no frame.
    if (!wait.predicate || wait.predicate())
        return {true};
    waitKind = WaitKind::Until;
    predicate = std::move(wait.predicate);
    return {false};
}

Routine::promise_type::Suspend Routine::promise_type::await_transform(WaitWhile&& wait)
{
    if (!wait.predicate || !wait.predicate())
        return {true};
    waitKind = WaitKind::While;
    predicate = std::move(wait.predicate);
    return {false};
}

Routine::promise_type::Suspend
Routine::promise_type::await_transform(std::shared_ptr<AsyncOperation> operation)
{
    // Awaiting a null operation goes straight on, so the stored pointer is never null in WaitOver.
    if (!operation || operation->isDone())
        return {true};
    waitKind = WaitKind::Async;
    async = std::move(operation);
    return {false};
}

Routine::promise_type::NestedAwaiter Routine::promise_type::await_transform(Routine&& child)
{
    // The nested routine starts at once, like a call, and runs to its first wait.
    Handle h = std::exchange(child.handle_, {});
    if (!h)
        return {this, true, nullptr};
    StepHandle(h, false);
    if (h.done())
    {
        // The error lives in the child's promise, so it is copied out before the frame goes; the
        // awaiter rethrows it at the co_await.
        std::exception_ptr e = h.promise().error;
        h.destroy();
        return {this, true, e};
    }
    waitKind = WaitKind::Nested;
    nested = h;
    return {this, false, nullptr};
}

Routine& Routine::operator=(Routine&& other) noexcept
{
    if (this != &other)
    {
        if (handle_)
            handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine()
{
    if (handle_)
        handle_.destroy();
}

bool Routine::WaitOver(const promise_type& p)
{
    switch (p.waitKind)
    {
    case WaitKind::None:
        return true;
    case WaitKind::Frames:
        // A wait for 3 frames begun in frame 10 is over in frame 13.
        return Time::frameCount() >= p.waitFrame + p.waitFrames;
    case WaitKind::ScaledSeconds:
        return Time::frameCount() > p.waitFrame && Time::time() + kTimeEpsilon >= p.waitUntil;
    case WaitKind::UnscaledSeconds:
        return Time::frameCount() > p.waitFrame && Time::realtimeSinceStartup() + kTimeEpsilon >= p.waitUntil;
    case WaitKind::Until:
        return p.predicate();
    case WaitKind::While:
        return !p.predicate();
    case WaitKind::Async:
        return p.async->isDone();
    // StepHandle deals with a nested wait itself before it would ask here.
    case WaitKind::Nested:
        return false;
    }
    return true;
}

// Returns true while the routine has more to run. With manual set, the wait check is skipped all
// the way down the chain.
bool Routine::StepHandle(Handle h, bool manual)
{
    promise_type& p = h.promise();
    if (h.done())
        return false;
    // While the child still runs, the caller stays suspended. Once the child ends, the caller
    // resumes within the same step, without losing a frame.
    if (p.waitKind == WaitKind::Nested)
    {
        if (StepHandle(p.nested, manual))
            return true;
        std::exception_ptr childError = p.nested.promise().error;
        p.nested.destroy();
        // Emptied after the destroy, or the promise's destructor would destroy the child a second
        // time.
        p.nested = {};
        p.waitKind = WaitKind::None;
        if (childError)
        {
            // A failing nested routine fails its caller, as an exception through a call would.
            p.error = childError;
            return false;
        }
    }
    else if (!manual && !WaitOver(p))
    {
        return true;
    }
    // Cleared before the resume, because the body records its next wait while it runs and clearing
    // afterwards would wipe that out.
    p.waitKind = WaitKind::None;
    p.predicate = nullptr;
    p.async.reset();
    h.resume();
    return !h.done() && !p.error;
}

bool Routine::MoveNext()
{
    if (Done())
        return false;
    const bool more = StepHandle(handle_, true);
    if (auto e = handle_.promise().error)
    {
        // Taken out of the promise before the throw, so error() no longer reports what the caller
        // has already received.
        handle_.promise().error = nullptr;
        std::rethrow_exception(e);
    }
    return more;
}

bool Routine::Step()
{
    if (Done())
        return false;
    return StepHandle(handle_, false);
}

std::exception_ptr Routine::error() const
{
    return handle_ ? handle_.promise().error : nullptr;
}

} // namespace engine
