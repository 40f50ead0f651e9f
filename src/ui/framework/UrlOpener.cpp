/*
 * Checks an address against a configured list and, if it passes, hands it to a replaceable
 * launcher. SetAllowList fills the list, which starts empty, so until then OpenURL refuses
 * everything. OpenURL runs IsAllowed first, then the launcher, which is Spawn unless SetLauncher
 * put another in.
 */
#include "ui/framework/UrlOpener.h"

#include "engine/Log.h"

#include <algorithm>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace
{
std::vector<std::string>& Allowed()
{
    static std::vector<std::string> allowed;
    return allowed;
}

UrlOpener::Launcher& CurrentLauncher()
{
    // A local static is built on first use, so SetLauncher may be called during another file's
    // static initialization.
    static UrlOpener::Launcher launcher = &UrlOpener::Spawn;
    return launcher;
}

bool SafeCharacters(std::string_view url)
{
    // The cast matters where char is signed: without it, bytes from 0x80 up would be negative and
    // refused as control characters.
    for (const char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f || c == '"' || c == '\'' || c == '`' ||
            c == '\\')
            return false;
    return true;
}
} // namespace

void UrlOpener::SetAllowList(std::vector<std::string> allowed)
{
    Allowed() = std::move(allowed);
}

void UrlOpener::SetLauncher(Launcher launcher)
{
    CurrentLauncher() = launcher ? std::move(launcher) : Launcher(&UrlOpener::Spawn);
}

bool UrlOpener::IsAllowed(std::string_view url)
{
    if (url.size() > 8192 || !SafeCharacters(url))
        return false;
    if (url.rfind("mailto:", 0) == 0)
    {
        // A mail to an allowed address; subject and body after the "?" are the player's to send.
        const std::string_view address = url.substr(0, url.find('?'));
        // Without a "?" the whole text is compared. "mailto:x?subject=y" is looked up as
        // "mailto:x".
        return std::ranges::find(Allowed(), address) != Allowed().end();
    }
    if (url.rfind("https://", 0) != 0 || url.size() > 2048)
        return false;
    for (const std::string& entry : Allowed())
    {
        if (url == entry)
            return true;
        // Only an entry ending in "/" works as a prefix; otherwise an entry that stops at a host
        // name would also match longer host names.
        if (!entry.empty() && entry.back() == '/' && url.rfind(entry, 0) == 0)
            return true;
    }
    return false;
}

bool UrlOpener::OpenURL(std::string_view url)
{
    if (!IsAllowed(url))
    {
        engine::Log::Warning("refused to open '{}': not an allowed address", url.substr(0, 80));
        return false;
    }
    if (!CurrentLauncher()({"xdg-open", std::string(url)}))
    {
        engine::Log::Warning("could not start the browser for '{}'", url);
        return false;
    }
    return true;
}

bool UrlOpener::Spawn(const std::vector<std::string>& argv)
{
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0)
        return false;
    // xdg-open hands the address to the browser and ends; reap it so no zombie is left.
    int status = 0;
    // Blocks the calling thread until the child ends; a nonzero exit counts as failure too.
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
