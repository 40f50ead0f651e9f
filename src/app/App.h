#pragma once

#include <string>

namespace app
{

// The executable: reads the options, then runs the game in a window or headless.
class App
{
public:
    static int Main(int argc, char** argv);
};

} // namespace app
