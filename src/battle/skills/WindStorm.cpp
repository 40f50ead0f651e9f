/*
 * Ends its using sequence at once, without waiting or striking.
 */
#include "battle/skills/WindStorm.h"

engine::Routine WindStorm::IEUsingSequence()
{
    co_return;
}
