/*
 * Ends its use after one frame, with nothing struck or spawned.
 */
#include "battle/skills/TestSkill21.h"

engine::Routine TestSkill21::IEUsingSequence()
{
    co_await engine::WaitForNextFrame{};
}
