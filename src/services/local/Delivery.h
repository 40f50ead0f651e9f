#pragma once

#include "engine/MainThreadDispatcher.h"
#include "services/local/ServiceConfig.h"

#include <functional>

namespace services
{

// Hands a stand-in's answer to the main thread, never inside the call that asked, and late by the
// configured delay, counted in engine time so tests step it with their clock.
class Delivery
{
public:
    // An answer a worker thread owes: the engine time it is due, and the promise that it comes (a
    // fixed-step frame waits for it, so it lands on a set frame however busy the machine is).
    struct Pending
    {
        double due = 0.0;
        engine::MainThreadDispatcher::Promise promise;
    };

    // Main thread.
    static void Post(const ServiceConfig::Injection& injection, std::function<void()> job);
    // Main thread, as a call goes to a worker.
    static Pending Expect(const ServiceConfig::Injection& injection);
    // Any thread: `job` runs on the main thread at its first drain at or after the due time.
    static void Answer(const Pending& pending, std::function<void()> job);
};

} // namespace services
