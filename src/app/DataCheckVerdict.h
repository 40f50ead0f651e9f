#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace app
{

// The start-up data check is paid once per content: a passed check leaves a verdict in the data
// folder naming the program's build and a hash of every file of the assets, and a later start of
// the same build on the same bytes loads the tables without checking them again. Any change (a
// table or a template edited or damaged, a file added or removed, another build) and the verdict
// no longer holds, so the check runs before the changed file is used.
class DataCheckVerdict
{
public:
    static constexpr std::string_view kFileName = "DataCheck";

    // `build` names the program; a verdict without one (or of assets that cannot be read whole)
    // never holds and is never stored.
    DataCheckVerdict(std::filesystem::path file, const std::filesystem::path& assets, std::string_view build);

    // True when the file holds a passed check of exactly these assets and this build.
    bool Holds() const;
    // Records the passed check; false with why (the next start then checks again).
    bool Store(std::string& error) const;
    // Drops a recorded verdict (the check found defects).
    void Forget() const;

    // The running program's build ID (the linker's note) as hex; empty when it carries none.
    static std::string ProgramBuild();

private:
    std::filesystem::path _file;
    std::string _text; // what the file holds when the verdict holds; empty when it cannot
};

} // namespace app
