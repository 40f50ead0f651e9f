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
    static void Post(const ServiceConfig::Injection& injection, std::function<void()> job);
};

} // namespace services
