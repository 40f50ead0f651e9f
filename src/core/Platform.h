#pragma once

#include <functional>
#include <string>
#include <string_view>

// What the game asks of the device: its model, the app version, the platform name and the
// system's URL handler. The app sets the real ones at start; tests set recording fakes.
class Platform
{
public:
    // Opens a URL with the system's handler; false when it could not be handed over.
    using UrlOpener = std::function<bool(std::string_view url)>;

    static const std::string& DeviceModel();
    static const std::string& AppVersion();
    static const std::string& PlatformName();
    static bool OpenURL(std::string_view url);

    static void SetDeviceModel(std::string model);
    static void SetAppVersion(std::string version);
    static void SetPlatformName(std::string name);
    // An empty opener restores the default: "xdg-open" started directly (no shell) with the URL
    // as its one argument.
    static void SetUrlOpener(UrlOpener opener);

private:
    static bool OpenWithSystemHandler(std::string_view url);
};
