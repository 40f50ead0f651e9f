#pragma once

#include "engine/Component.h"
#include "engine/Routine.h"

#include <cstdint>
#include <source_location>
#include <string>
#include <string_view>

namespace engine
{

// Handle of a started routine, for StopCoroutine. Copyable; reads as finished once the
// routine has ended or was stopped.
struct Coroutine
{
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const Coroutine&) const = default;
};

// A component with an enabled switch and frame-stepped routines.
class Behaviour : public Component
{
public:
    ~Behaviour() override;

    bool enabled() const override { return enabled_; }
    void SetEnabled(bool enabled);

    // Starts a routine on this object: it runs at once up to its first wait, then after Update
    // each frame while its wait is over. It stops when this object is deactivated or destroyed.
    // The name shows in the log if the routine throws; by default it is the call site.
    Coroutine StartCoroutine(Routine routine, std::string_view name = {},
                             std::source_location where = std::source_location::current());
    void StopCoroutine(Coroutine routine);
    void StopAllCoroutines();
    bool IsRunning(Coroutine routine) const;

protected:
    Behaviour() { behaviour_ = true; }

private:
    friend class Engine;

    bool enabled_ = true;
    int liveRoutines_ = 0; // started here and not yet stopped: stopping them needs no search otherwise
};

} // namespace engine
