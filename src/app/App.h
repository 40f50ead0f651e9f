#pragma once

#include "app/AppOptions.h"

#include <memory>
#include <string>

namespace engine
{
class Engine;
}

namespace app
{

class BattleRun;
class EngagementSession;
class OnlineSession;
class TitleServices;
class UiStart;

// The executable: reads the options, then runs the game in a window or headless.
class App
{
public:
    static int Main(int argc, char** argv);
    // The boot chain from the first scene: the title's steps on the run's services, the game scene's
    // set-up with the battle's links. The caller steps the frames.
    static std::unique_ptr<TitleServices> StartChain(const AppOptions& options, engine::Engine& engine,
                                                     OnlineSession& online, EngagementSession& engagement,
                                                     BattleRun& battle, UiStart& ui, bool print,
                                                     std::string& error);
    static void StopChain();

private:
    // Sets up what every run needs (data folder, assets, random seed); false with a reason.
    static bool Prepare(const AppOptions& options, std::string& error);
    static void SetDeviceServices();
    static void RegisterGameComponents();
    // Runs the data checks on the assets the game will play, unless a verdict of an earlier start
    // holds for them; false with the reason (each defect printed) when it cannot play.
    static bool CheckGameData(const AppOptions& options, std::string& error);
    static void RegisterScenes();
    static int RunHeadless(const AppOptions& options);
    // --days: the days of the schedule, a line each, then the week's summary.
    static int RunSchedule(const AppOptions& options);
    static int RunDesktop(const AppOptions& options);
    static int RunScreenshot(const AppOptions& options);
    // Loads every data table of the assets folder, prints one line per table and each defect.
    static int CheckData(const AppOptions& options);
    static int Fail(const std::string& reason);
};

} // namespace app
