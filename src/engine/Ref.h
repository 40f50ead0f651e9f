#pragma once

#include "engine/Object.h"

#include <cassert>
#include <type_traits>

namespace engine
{

// A weak handle to an engine object: reads as empty once the object is destroyed.
// Keep one of these, never a raw pointer, for anything held across frames.
template <typename T>
class Ref
{
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : handle_(object ? static_cast<const Object*>(object)->handle() : ObjectHandle{}) {}
    Ref(T& object) : Ref(&object) {}
    template <typename U, typename = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref(const Ref<U>& other) : Ref(other.Get())
    {
    }

    T* Get() const
    {
        static_assert(std::is_base_of_v<Object, T>, "Ref<T> needs an engine object type");
        Object* o = Object::Resolve(handle_);
        return o ? static_cast<T*>(o) : nullptr;
    }
    T* operator->() const
    {
        T* p = Get();
        assert(p && "Ref used after its object was destroyed");
        return p;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return handle_ == o.handle_ || (!Get() && !o.Get()); }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* p) const { return Get() == p; }
    void Reset() { handle_ = {}; }
    ObjectHandle handle() const { return handle_; }

private:
    ObjectHandle handle_;
};

} // namespace engine
