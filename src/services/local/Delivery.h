#pragma once

#include "services/local/ServiceConfig.h"

#include <functional>

namespace services
{

// Hands a stand-in's answer to the main thread, never inside the call that asked, and late by the
// configured delay, counted in engine time so tests step it with their clock.
class Delivery
{
public:
    // Main thread.
    static void Post(const ServiceConfig::Injection& injection, std::function<void()> job);
    // Main thread: the engine time at which an answer asked for now is due.
    static double Due(const ServiceConfig::Injection& injection);
    // Any thread: `job` runs on the main thread at its first drain at or after `due`.
    static void PostAt(double due, std::function<void()> job);
};

} // namespace services
