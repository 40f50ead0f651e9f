#pragma once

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

    bool IsValid() const { return static_cast<bool>(LoadActor); }
    T* GetInstance() const { return LoadActor.Get(); }

    engine::Ref<T> LoadActor;
    std::shared_ptr<engine::AsyncOperation> AsyncOperation;
};
