#pragma once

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

    // The live object of a handle, or nullptr once it has been destroyed.
    static Object* Resolve(ObjectHandle handle);
    // Number of live objects (for leak checks in tests).
    static std::size_t LiveCount();

protected:
    Object();

private:
    ObjectHandle handle_;
    std::uint64_t instanceId_;
};

} // namespace engine
