/*
 * Lets one frame pass as the whole of its use.
 */
#include "battle/skills/TestSkill20.h"

engine::Routine TestSkill20::IEUsingSequence()
{
    co_await engine::WaitForNextFrame{};
}
