#include "engine/Object.h"

#include <cassert>
#include <vector>

namespace engine
{

constinit detail::ObjectSlots detail::objectSlots;

namespace
{
struct Registry
{
    std::vector<detail::ObjectSlot> slots; // slot 0 stays empty so a default handle never resolves
    std::vector<std::uint32_t> freeSlots;
    std::size_t live = 0;
    std::uint64_t nextInstanceId = 1;

    // Objects torn down after the registry resolve nothing.
    ~Registry() { detail::objectSlots = {}; }
};

// Set up before any code runs (no guard to test on every handle resolved) and torn down after
// every object with a constructor of its own.
constinit Registry theRegistry;

Registry& TheRegistry()
{
    return theRegistry;
}
} // namespace

Object::Object()
{
    auto& r = TheRegistry();
    std::uint32_t index;
    if (!r.freeSlots.empty())
    {
        index = r.freeSlots.back();
        r.freeSlots.pop_back();
    }
    else
    {
        if (r.slots.empty())
            r.slots.emplace_back();
        index = static_cast<std::uint32_t>(r.slots.size());
        r.slots.emplace_back();
        detail::objectSlots = {r.slots.data(), static_cast<std::uint32_t>(r.slots.size())};
    }
    r.slots[index].object = this;
    handle_ = {index, r.slots[index].generation};
    instanceId_ = r.nextInstanceId++;
    ++r.live;
}

Object::~Object()
{
    auto& r = TheRegistry();
    detail::ObjectSlot& slot = r.slots[handle_.index];
    assert(slot.object == this);
    slot.object = nullptr;
    ++slot.generation;
    r.freeSlots.push_back(handle_.index);
    --r.live;
}

std::size_t Object::LiveCount()
{
    return TheRegistry().live;
}

} // namespace engine
