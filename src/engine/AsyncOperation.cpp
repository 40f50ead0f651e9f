/*
 * Runs each completion callback once, either when the work completes or at once if it already has.
 */
#include "engine/AsyncOperation.h"

namespace engine
{

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> callback)
{
    if (done_)
    {
        callback(*this);
        return;
    }
    completed_.push_back(std::move(callback));
}

void AsyncOperation::Complete()
{
    if (done_)
        return;
    done_ = true;
    progress_ = 1.0f;
    // Taken out of the member before the loop; done_ is already set, so a callback added meanwhile
    // runs at once instead of joining the list.
    auto callbacks = std::move(completed_);
    completed_.clear();
    for (auto& c : callbacks)
        c(*this);
}

} // namespace engine
