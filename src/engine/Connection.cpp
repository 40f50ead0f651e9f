/*
 * Ties an event subscription to an object's lifetime. A weak pointer finds the event and an id
 * names the handler in it; after a move or a disconnect the pointer is empty and the id 0.
 */
#include "engine/Connection.h"

#include <utility>

namespace engine
{

Connection::Connection(std::weak_ptr<Source> source, std::uint64_t id) noexcept
    : source_(std::move(source)), id_(id)
{
}

Connection::Connection(Connection&& other) noexcept
    : source_(std::move(other.source_)), id_(std::exchange(other.id_, 0))
{
}

Connection& Connection::operator=(Connection&& other) noexcept
{
    if (this != &other)
    {
        // Must come before the overwrite, which loses the old id.
        Disconnect();
        source_ = std::move(other.source_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

Connection::~Connection()
{
    Disconnect();
}

void Connection::Disconnect() noexcept
{
    if (auto source = source_.lock())
        source->Disconnect(id_);
    source_.reset();
    id_ = 0;
}

bool Connection::Connected() const noexcept
{
    auto source = source_.lock();
    return source && source->Contains(id_);
}

} // namespace engine
