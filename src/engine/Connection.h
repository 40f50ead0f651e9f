#pragma once

#include <cstdint>
#include <memory>

namespace engine
{

// A subscription to an event that unsubscribes when destroyed. Move-only; an object that can die
// before the event keeps its connections as members. Safe when the event died first.
class Connection
{
public:
    // What a connection points back to; implemented by the events.
    class Source
    {
    public:
        virtual void Disconnect(std::uint64_t id) noexcept = 0;
        virtual bool Contains(std::uint64_t id) const noexcept = 0;

    protected:
        ~Source() = default;
    };

    Connection() = default;
    Connection(std::weak_ptr<Source> source, std::uint64_t id) noexcept;
    Connection(Connection&& other) noexcept;
    Connection& operator=(Connection&& other) noexcept;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection();

    // Unsubscribes now; later calls do nothing.
    void Disconnect() noexcept;
    // True while the handler is still subscribed and the event alive.
    bool Connected() const noexcept;

private:
    std::weak_ptr<Source> source_;
    std::uint64_t id_ = 0;
};

} // namespace engine
