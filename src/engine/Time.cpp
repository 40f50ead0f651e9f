/*
 * Holds the frame timing state and clamps negative time scales to zero.
 */
#include "engine/Time.h"

#include <algorithm>

namespace engine
{

TimeState Time::state_{};

void Time::SetTimeScale(float scale)
{
    state_.timeScale = std::max(0.0f, scale);
}

} // namespace engine
