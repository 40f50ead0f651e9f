/*
 * Lets a tap land by counting frames down; a tap that fails to reach its path leaves the count
 * untouched.
 */
#include "app/headless/TapPace.h"

#include "app/headless/HeadlessTapper.h"

namespace app
{

bool TapPace::Landing()
{
    if (wait_ <= 0)
        return false;
    --wait_;
    return true;
}

bool TapPace::Tap(HeadlessTapper& tapper, std::string_view path, int frames)
{
    if (!tapper.TapNow(path))
        return false;
    wait_ = frames;
    return true;
}

} // namespace app
