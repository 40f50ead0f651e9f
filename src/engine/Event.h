#pragma once

#include "engine/Connection.h"
#include "engine/Delegate.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

namespace engine
{

// A multicast event. Handlers run in subscription order; a handler subscribed twice runs twice;
// Remove takes off the last occurrence of an equal handler. A raise calls the handlers that were
// subscribed when it began: handlers added meanwhile wait for the next raise, and a handler removed
// meanwhile is skipped, because its owner may be gone by then. Exceptions from a handler reach the
// caller of Raise. Not copyable (a copy would duplicate subscriptions nobody asked for); movable,
// and connections follow the moved event. Main thread only.
template <typename... Args>
class Event
{
    static_assert((!std::is_rvalue_reference_v<Args> && ...), "every handler gets the same arguments");

public:
    using Handler = Delegate<void(Args...)>;

    Event() = default;
    Event(Event&& other) noexcept = default;
    Event& operator=(Event&& other) noexcept;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event();

    // Subscribing; an empty handler is ignored.
    void Add(Handler handler);
    Event& operator+=(Handler handler);
    // Subscribes and returns the connection that unsubscribes this one subscription.
    [[nodiscard]] Connection Connect(Handler handler);

    // Unsubscribing the last occurrence of an equal handler; false when none was subscribed.
    bool Remove(const Handler& handler);
    Event& operator-=(const Handler& handler);
    void Clear();

    // Calls every handler with the same arguments.
    void Raise(Args... args);
    void operator()(Args... args) { Raise(args...); }

    std::size_t Count() const { return state_ ? state_->slots->size() : 0; }

private:
    struct Slot
    {
        Handler handler;
        std::uint64_t id;
    };
    using SlotList = std::vector<Slot>;

    // Kept in shared storage so that a raise survives the event's own destruction inside a
    // handler, and so that connections can tell whether the event is still there.
    struct State final : Connection::Source
    {
        void Disconnect(std::uint64_t id) noexcept override;
        bool Contains(std::uint64_t id) const noexcept override;

        // The list a raise holds is never changed; a change while one is held copies it first.
        SlotList& Writable();
        void Erase(typename SlotList::iterator it);
        bool Skipped(std::uint64_t id) const;

        std::shared_ptr<SlotList> slots = std::make_shared<SlotList>();
        std::shared_ptr<SlotList> spare; // an emptied list from an earlier copy, kept for its room
        std::uint64_t nextId = 1;
        int raising = 0;
        // Slots taken off while a raise runs; every raise in progress skips them.
        std::vector<std::uint64_t> removedWhileRaising;
        std::uint64_t clearedBelow = 0;
    };

    State& EnsureState();

    std::shared_ptr<State> state_;
};

template <typename... Args>
Event<Args...>& Event<Args...>::operator=(Event&& other) noexcept
{
    if (this != &other)
    {
        Clear();
        state_ = std::move(other.state_);
    }
    return *this;
}

template <typename... Args>
Event<Args...>::~Event()
{
    Clear();
}

template <typename... Args>
void Event<Args...>::Add(Handler handler)
{
    if (!handler)
        return;
    State& state = EnsureState();
    state.Writable().push_back(Slot{std::move(handler), state.nextId++});
}

template <typename... Args>
Event<Args...>& Event<Args...>::operator+=(Handler handler)
{
    Add(std::move(handler));
    return *this;
}

template <typename... Args>
Connection Event<Args...>::Connect(Handler handler)
{
    if (!handler)
        return {};
    State& state = EnsureState();
    const std::uint64_t id = state.nextId++;
    state.Writable().push_back(Slot{std::move(handler), id});
    return Connection(std::weak_ptr<Connection::Source>(state_), id);
}

template <typename... Args>
bool Event<Args...>::Remove(const Handler& handler)
{
    if (!state_)
        return false;
    SlotList& list = *state_->slots;
    auto found =
        std::find_if(list.rbegin(), list.rend(), [&](const Slot& s) { return s.handler == handler; });
    if (found == list.rend())
        return false;
    state_->Erase(std::prev(found.base()));
    return true;
}

template <typename... Args>
Event<Args...>& Event<Args...>::operator-=(const Handler& handler)
{
    Remove(handler);
    return *this;
}

template <typename... Args>
void Event<Args...>::Clear()
{
    if (!state_ || state_->slots->empty())
        return;
    if (state_->raising > 0)
        state_->clearedBelow = state_->nextId;
    state_->Writable().clear();
}

template <typename... Args>
void Event<Args...>::Raise(Args... args)
{
    if (!state_ || state_->slots->empty())
        return;
    const std::shared_ptr<State> state = state_;
    struct RaiseScope
    {
        State& state;
        std::shared_ptr<SlotList> snapshot;
        explicit RaiseScope(State& s) : state(s), snapshot(s.slots) { ++state.raising; }
        ~RaiseScope()
        {
            if (--state.raising == 0)
            {
                state.removedWhileRaising.clear();
                state.clearedBelow = 0;
            }
            // A list the handlers replaced and nobody else holds becomes the next copy's storage.
            if (snapshot != state.slots && snapshot.use_count() == 1)
            {
                snapshot->clear();
                state.spare = std::move(snapshot);
            }
        }
    } scope(*state);
    const SlotList& snapshot = *scope.snapshot;
    for (const Slot& slot : snapshot)
    {
        if (state->Skipped(slot.id))
            continue;
        slot.handler(args...);
    }
}

template <typename... Args>
typename Event<Args...>::State& Event<Args...>::EnsureState()
{
    if (!state_)
        state_ = std::make_shared<State>();
    return *state_;
}

template <typename... Args>
void Event<Args...>::State::Disconnect(std::uint64_t id) noexcept
{
    auto found = std::find_if(slots->begin(), slots->end(), [&](const Slot& s) { return s.id == id; });
    if (found != slots->end())
        Erase(found);
}

template <typename... Args>
bool Event<Args...>::State::Contains(std::uint64_t id) const noexcept
{
    return std::any_of(slots->begin(), slots->end(), [&](const Slot& s) { return s.id == id; });
}

template <typename... Args>
typename Event<Args...>::SlotList& Event<Args...>::State::Writable()
{
    if (slots.use_count() > 1)
    {
        // Copy into the spare list when there is one, keeping its room.
        std::shared_ptr<SlotList> copy =
            spare && spare.use_count() == 1 ? std::move(spare) : std::make_shared<SlotList>();
        spare.reset();
        *copy = *slots;
        slots = std::move(copy);
    }
    return *slots;
}

template <typename... Args>
void Event<Args...>::State::Erase(typename SlotList::iterator it)
{
    const std::uint64_t id = it->id;
    const auto index = it - slots->begin();
    SlotList& list = Writable();
    list.erase(list.begin() + index);
    if (raising > 0)
        removedWhileRaising.push_back(id);
}

template <typename... Args>
bool Event<Args...>::State::Skipped(std::uint64_t id) const
{
    if (raising == 0)
        return false;
    if (id < clearedBelow)
        return true;
    return !removedWhileRaising.empty() &&
           std::find(removedWhileRaising.begin(), removedWhileRaising.end(), id) != removedWhileRaising.end();
}

} // namespace engine
