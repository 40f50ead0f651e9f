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
    // Puts text on the system clipboard; false when there is none.
    using ClipboardWriter = std::function<bool(std::string_view text)>;
    // The battery's charge, 0 to 1; negative when the device has no battery or cannot tell.
    using BatteryReader = std::function<float()>;

    static const std::string& DeviceModel();
    static const std::string& AppVersion();
    static const std::string& PlatformName();
    static bool OpenURL(std::string_view url);
    static bool CopyToClipboard(std::string_view text);
    static float BatteryLevel();

    static void SetDeviceModel(std::string model);
    static void SetAppVersion(std::string version);
    static void SetPlatformName(std::string name);
    // An empty opener restores the default: "xdg-open" started directly (no shell) with the URL
    // as its one argument.
    static void SetUrlOpener(UrlOpener opener);
    // Without a writer nothing is copied; without a reader the device reports no battery.
    static void SetClipboardWriter(ClipboardWriter writer);
    static void SetBatteryReader(BatteryReader reader);

private:
    static bool OpenWithSystemHandler(std::string_view url);
};
