#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app
{

// What the command line asked for.
struct AppOptions
{
    bool headless = false;
    bool checkData = false;
    // Print the wall time from start to the first battle frame.
    bool bootTiming = false;
    // --screenshot: the battle straight from a new record, without the boot chain.
    bool battleOnly = false;
    std::optional<std::int64_t> frames;
    std::optional<double> minutes;
    // --days: days of play and absence on the run's own clock; 0 for none.
    int days = 0;
    // The sessions of play of each day, "HH:MM-HH:MM,..." in UTC.
    std::string sessions;
    std::string dataDir;
    std::string assetsDir;
    std::string configFile;
    std::optional<std::uint64_t> seed;
    // Where --screenshot writes its PNG; empty: no screenshot.
    std::string screenshot;
    // The screenshot's size in pixels (--size 1080x1920).
    int screenshotWidth = 540;
    int screenshotHeight = 960;
    // The device's edges kept out of the world camera's fit: "TOP,RIGHT,BOTTOM,LEFT" pixels.
    std::string safeAreaInset;
    // The language of the texts for this run (ko, en, ja, zh-Hant, zh-Hans); empty: the settings'.
    std::string language;
    // A result to produce near the end of the run (see ResultPreview); empty: none.
    std::string result;
    // With a screenshot: a screen to open from the menu near the end (see ScreenPreview); empty: none.
    std::string screen;
    // The sign-in the headless player picks when the title offers the choice.
    bool gameServicesSignIn = false;
    // Headless: the guest is tied to the game-services account ten seconds in, and a save choice
    // answered so (keep, load, cancel, leave); empty: no link.
    std::string linkAccount;
};

} // namespace app
