#include "engine/Object.h"

#include <cassert>
#include <vector>

namespace engine
{

namespace
{
struct Slot
{
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

struct Registry
{
    std::vector<Slot> slots; // slot 0 stays empty so a default handle never resolves
    std::vector<std::uint32_t> freeSlots;
    std::size_t live = 0;
    std::uint64_t nextInstanceId = 1;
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
    }
    r.slots[index].object = this;
    handle_ = {index, r.slots[index].generation};
    instanceId_ = r.nextInstanceId++;
    ++r.live;
}

Object::~Object()
{
    auto& r = TheRegistry();
    Slot& slot = r.slots[handle_.index];
    assert(slot.object == this);
    slot.object = nullptr;
    ++slot.generation;
    r.freeSlots.push_back(handle_.index);
    --r.live;
}

Object* Object::Resolve(ObjectHandle handle)
{
    auto& r = TheRegistry();
    if (handle.index == 0 || handle.index >= r.slots.size())
        return nullptr;
    const Slot& slot = r.slots[handle.index];
    return slot.generation == handle.generation ? slot.object : nullptr;
}

std::size_t Object::LiveCount()
{
    return TheRegistry().live;
}

} // namespace engine
