#pragma once

#include <cstddef>
#include <cstdint>

namespace engine
{

// Identity of a live engine object: a slot index plus the slot's generation. Once the object
// is gone the slot's generation moves on, so an old handle never answers for a new object.
struct ObjectHandle
{
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    constexpr bool operator==(const ObjectHandle&) const = default;
};

// Base of everything the engine owns and hands out by reference (objects and components).
class Object
{
public:
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectHandle handle() const { return handle_; }
    // A process-unique id, never reused.
    std::uint64_t GetInstanceID() const { return instanceId_; }

    // The live object of a handle, or nullptr once it has been destroyed. Inline: handles are
    // resolved many times a frame.
    static Object* Resolve(ObjectHandle handle);
    // Number of live objects (for leak checks in tests).
    static std::size_t LiveCount();

protected:
    Object();

private:
    ObjectHandle handle_;
    std::uint64_t instanceId_;
};

namespace detail
{
struct ObjectSlot
{
    Object* object = nullptr;
    std::uint32_t generation = 1;
};
// The registry's slots as Resolve reads them; slot 0 stays empty so a default handle never
// resolves. Kept in step by Object's constructor and destructor.
struct ObjectSlots
{
    ObjectSlot* data = nullptr;
    std::uint32_t count = 0;
};
extern constinit ObjectSlots objectSlots;
} // namespace detail

inline Object* Object::Resolve(ObjectHandle handle)
{
    const detail::ObjectSlots& slots = detail::objectSlots;
    if (handle.index >= slots.count)
        return nullptr;
    const detail::ObjectSlot& slot = slots.data[handle.index];
    return slot.generation == handle.generation ? slot.object : nullptr;
}

} // namespace engine
