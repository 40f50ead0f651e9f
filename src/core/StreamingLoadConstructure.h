#pragma once

#include "core/RecyclingAllocator.h"
#include "engine/AsyncOperation.h"
#include "engine/Ref.h"

#include <memory>

// Handle of one asynchronous load by address. The requester polls IsValid each frame; it turns
// true once LoadActor holds a live object (a destroyed object reads as empty).
template <typename T>
class StreamingLoadConstructure
{
public:
    StreamingLoadConstructure() = default;

    // A new handle; a spawn from a pool makes one every time, so their storage is reused.
    static std::shared_ptr<StreamingLoadConstructure> Make()
    {
        return std::allocate_shared<StreamingLoadConstructure>(
            RecyclingAllocator<StreamingLoadConstructure>{});
    }

    bool IsValid() const { return static_cast<bool>(LoadActor); }
    T* GetInstance() const { return LoadActor.Get(); }

    engine::Ref<T> LoadActor;
    std::shared_ptr<engine::AsyncOperation> AsyncOperation;
};
