#pragma once

#include "engine/AsyncOperation.h"

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine
{

// Things a routine can wait for with co_await.
struct WaitForNextFrame
{
};
struct WaitForFrames
{
    std::int64_t frames;
};
// Scaled engine time (stops with the time scale).
struct WaitForSeconds
{
    double seconds;
};
// Unscaled engine time.
struct WaitForSecondsRealtime
{
    double seconds;
};
// GCC 12 destroys temporaries nested in a co_await operand twice, so a lambda written inside
// `co_await WaitUntil{...}` may only capture by reference (or plain values); a predicate that
// owns more goes in a std::function first and is passed by name.
struct WaitUntil
{
    template <typename F>
    WaitUntil(F f) : predicate(std::move(f))
    {
        static_assert(std::is_trivially_destructible_v<F>,
                      "capture by reference, or pass a named std::function (GCC 12 co_await bug)");
    }
    WaitUntil(const std::function<bool()>& f) : predicate(f) {}

    std::function<bool()> predicate;
};
struct WaitWhile
{
    template <typename F>
    WaitWhile(F f) : predicate(std::move(f))
    {
        static_assert(std::is_trivially_destructible_v<F>,
                      "capture by reference, or pass a named std::function (GCC 12 co_await bug)");
    }
    WaitWhile(const std::function<bool()>& f) : predicate(f) {}

    std::function<bool()> predicate;
};

// A frame-stepped routine (C++20 coroutine). Started with Behaviour::StartCoroutine, resumed
// once per frame after Update while its wait is over; or stepped by hand with MoveNext.
// Move-only; destroying it destroys the coroutine frame.
class Routine
{
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    enum class WaitKind
    {
        None,
        Frames,
        ScaledSeconds,
        UnscaledSeconds,
        Until,
        While,
        Nested,
        Async
    };

    struct promise_type
    {
        WaitKind waitKind = WaitKind::None;
        std::int64_t waitFrame = 0;  // frame at which the wait began
        std::int64_t waitFrames = 0; // frames to wait
        double waitUntil = 0.0;      // engine time to reach
        std::function<bool()> predicate;
        Handle nested;                         // owned nested routine
        std::shared_ptr<AsyncOperation> async; // awaited operation
        std::exception_ptr error;

        promise_type() = default;
        promise_type(const promise_type&) = delete;
        ~promise_type();

        // Frames come from per-size free lists: the game starts routines many times a second.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        struct Suspend
        {
            bool ready;
            bool await_ready() const noexcept { return ready; }
            void await_suspend(Handle) const noexcept {}
            void await_resume() const noexcept {}
        };
        struct NestedAwaiter
        {
            promise_type* self;
            bool ready;
            std::exception_ptr error;
            bool await_ready() const noexcept { return ready; }
            void await_suspend(Handle) const noexcept {}
            void await_resume() const
            {
                if (error)
                    std::rethrow_exception(error);
            }
        };

        Suspend await_transform(WaitForNextFrame);
        Suspend await_transform(WaitForFrames wait);
        Suspend await_transform(WaitForSeconds wait);
        Suspend await_transform(WaitForSecondsRealtime wait);
        Suspend await_transform(WaitUntil&& wait); // moves out: a temporary is left empty
        Suspend await_transform(const WaitUntil& wait) { return await_transform(WaitUntil(wait)); }
        Suspend await_transform(WaitWhile&& wait);
        Suspend await_transform(const WaitWhile& wait) { return await_transform(WaitWhile(wait)); }
        Suspend await_transform(std::shared_ptr<AsyncOperation> operation);
        NestedAwaiter await_transform(Routine&& nested);
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    bool valid() const { return static_cast<bool>(handle_); }
    bool Done() const { return !handle_ || handle_.done(); }

    // Steps the routine once by hand, ignoring what it waits for (a nested routine is stepped
    // in its place). Returns true while it has more to do. An exception inside rethrows here.
    bool MoveNext();

    // Scheduler step: resumes only when the wait is over. Returns true while it still runs;
    // an exception thrown inside is left in error().
    bool Step();
    std::exception_ptr error() const;

private:
    explicit Routine(Handle h) : handle_(h) {}
    static bool StepHandle(Handle h, bool manual);
    static bool WaitOver(const promise_type& p);

    Handle handle_;
};

} // namespace engine
