/*
 * Provides the shared clock as one object, built on first use, that reads
 * std::chrono::steady_clock whenever asked.
 */
#include "engine/SteadyClock.h"

namespace engine
{

namespace
{
class SystemSteadyClock final : public SteadyClock
{
public:
    TimePoint Now() const override { return std::chrono::steady_clock::now(); }
};
} // namespace

const SteadyClock& SteadyClock::System()
{
    static const SystemSteadyClock clock;
    return clock;
}

} // namespace engine
