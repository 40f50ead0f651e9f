/*
 * Waits one frame and ends, without touching actors or effects.
 */
#include "battle/skills/TestSkill19.h"

engine::Routine TestSkill19::IEUsingSequence()
{
    co_await engine::WaitForNextFrame{};
}
