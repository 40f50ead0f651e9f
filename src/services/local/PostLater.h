#pragma once

#include "engine/MainThreadDispatcher.h"

#include <utility>

namespace services
{

// Calls `done(args...)` on the main thread at the next drain, never inside the call that asked.
template <typename Done, typename... Args>
void PostLater(Done done, Args... args)
{
    engine::MainThreadDispatcher::Shared().Post([done = std::move(done), ... args = std::move(args)]() mutable
                                                { done(std::move(args)...); });
}

} // namespace services
