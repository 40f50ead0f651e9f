#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Opens web addresses in the system browser, and only those the configuration allows: an
// https:// address that equals an allowed one, or starts with an allowed one that ends in "/";
// a mailto: address (with any subject and body) whose recipient part is an allowed "mailto:" entry.
// The browser is started as "xdg-open" with the address as its one argument, never through a
// shell; tests put a recorder in its place.
class UrlOpener
{
public:
    // Starts a program: argv[0] is looked up on the path. False when it could not start.
    using Launcher = std::function<bool(const std::vector<std::string>& argv)>;

    static void SetAllowList(std::vector<std::string> allowed);
    static void SetLauncher(Launcher launcher);
    // False (and a warning naming the address) when refused or when the browser does not start.
    static bool OpenURL(std::string_view url);
    static bool IsAllowed(std::string_view url);
    // The launcher the game uses: posix_spawnp without a shell.
    static bool Spawn(const std::vector<std::string>& argv);
};
