#pragma once

#include <filesystem>
#include <string>

namespace engine
{

// Whether a packaged picture or sound clip is what its name says: the file is there and decodes in
// full. The data check runs it on every file the tables and templates name, so that a truncated or
// mislabelled file fails in CI rather than as an empty quad or a silent clip in the game.
class MediaCheck
{
public:
    // The largest picture side accepted; a header claiming more is refused before any allocation.
    static constexpr unsigned kMaxImageSide = 4096;

    // Why `file` is not a PNG that decodes (signature, IHDR first, every row); empty when it is.
    static std::string ImageProblem(const std::filesystem::path& file);
    // Why `file` is not an Ogg Vorbis clip that decodes to the end; empty when it is.
    static std::string ClipProblem(const std::filesystem::path& file);
};

} // namespace engine
