#include "app/App.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cstdio>

namespace app
{

int App::Main(int argc, char** argv)
{
    CLI::App cli{"Idle battle RPG", IDLERPG_EXE_NAME};
    bool headless = false;
    long frames = 0;
    cli.add_flag("--headless", headless, "Play without a window at full speed");
    cli.add_option("--frames", frames, "Number of frames to run")->check(CLI::PositiveNumber);
    try
    {
        cli.parse(argc, argv);
    }
    catch (const CLI::CallForHelp& e)
    {
        return cli.exit(e);
    }
    catch (const CLI::ParseError& e)
    {
        fmt::print(stderr, "{}: {}\n", IDLERPG_EXE_NAME, e.what());
        return 2;
    }
    fmt::print("ran {} frames\n", frames);
    return 0;
}

} // namespace app
