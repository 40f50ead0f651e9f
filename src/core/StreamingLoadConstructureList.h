#pragma once

#include "engine/AsyncOperation.h"
#include "engine/Ref.h"

#include <memory>
#include <vector>

// Handle of a load of several objects by label.
template <typename T>
class StreamingLoadConstructureList
{
public:
    StreamingLoadConstructureList() = default;

    std::vector<engine::Ref<T>> LoadActor;
    std::shared_ptr<engine::AsyncOperation> AsyncOperation;
};
