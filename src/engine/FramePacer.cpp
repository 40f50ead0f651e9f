/*
 * Keeps a running due time: with period 10, calls at 100, 105, 125 return 0, 5, 0.
 */
#include "engine/FramePacer.h"

namespace engine
{

std::uint64_t FramePacer::WaitAt(std::uint64_t now)
{
    if (due_ == 0 || now > due_ + period_)
    {
        due_ = now + period_;
        return 0;
    }
    const std::uint64_t wait = due_ > now ? due_ - now : 0;
    due_ += period_;
    return wait;
}

} // namespace engine
