/*
 * Runs a program to its end and returns its exit code, output and errors. The child writes both
 * streams to files in a temporary directory, which are read back after waitpid; a pipe that nobody
 * reads could fill up and block the child, which files avoid.
 */
#include "support/RunProcess.h"

#include "support/TempDir.h"

#include <algorithm>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <string_view>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support
{

namespace
{
std::string ReadAll(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}
} // namespace

ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args,
                         const EnvironmentChanges& environment, const ProcessLimits& limits)
{
    // The child's environment is made here: between fork and exec only async-signal-safe calls.
    std::vector<std::string> variables;
    for (char** e = environ; *e; ++e)
    {
        const std::string_view entry(*e);
        const std::string_view name = entry.substr(0, entry.find('='));
        // Variables to be changed are left out here; those with a value are added below, so one
        // without a value ends up unset.
        if (std::ranges::none_of(environment, [&](const auto& change) { return change.first == name; }))
            variables.emplace_back(entry);
    }
    for (const auto& [name, value] : environment)
        if (value)
            variables.push_back(name + "=" + *value);
    // Pointers are taken only once variables is complete, since growing it could move the strings.
    std::vector<char*> envp;
    for (std::string& v : variables)
        envp.push_back(v.data());
    envp.push_back(nullptr);

    TempDir dir("idlerpg-proc");
    const auto outPath = dir.Path() / "out";
    const auto errPath = dir.Path() / "err";
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    ProcessResult result;
    const pid_t pid = fork();
    if (pid == 0)
    {
        const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(out, STDOUT_FILENO);
        dup2(err, STDERR_FILENO);
        if (limits.fileBytes)
        {
            // The limit survives execve and so binds the program, its two output files included.
            const rlimit size{*limits.fileBytes, *limits.fileBytes};
            if (setrlimit(RLIMIT_FSIZE, &size) != 0)
                _exit(126);
        }
        execve(program.c_str(), argv.data(), envp.data());
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // 126 means the limit could not be set and 127 that execve failed, unless the program itself
    // returned them; death by a signal gives -1.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = ReadAll(outPath);
    result.err = ReadAll(errPath);
    return result;
}

} // namespace testing_support
