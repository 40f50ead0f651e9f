#pragma once

#include <chrono>
#include <memory>
#include <string>

namespace services
{

// One query of a daytime server (TCP, RFC 867), stepped by its caller once a frame so that it
// never blocks the game. Time-outs are counted on the caller's clock.
class DaytimeQuery
{
public:
    using Clock = std::chrono::steady_clock;

    enum class State
    {
        Running,
        // The reply was read; Reply() holds it.
        Done,
        ConnectFailed,
        ConnectTimedOut,
        ReadFailed,
        ReadTimedOut,
        // The reply grew beyond the byte cap.
        TooLong,
    };

    virtual ~DaytimeQuery() = default;

    // Advances the query: handles what the network has delivered, waiting at most `maxWait` for it
    // (zero in a game frame), and checks the time-outs against `now`.
    virtual State Poll(Clock::time_point now, std::chrono::milliseconds maxWait) = 0;
    virtual State GetState() const = 0;
    virtual const std::string& Reply() const = 0;
    // What went wrong, for the log.
    virtual const std::string& Error() const = 0;

    static bool IsFinished(State state) { return state != State::Running; }
};

} // namespace services
