#pragma once

#include "core/ClientConst.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"

#include <filesystem>
#include <string_view>

namespace bench
{

// A quiet run on the shipped assets whose preferences and cache live in an empty folder of its
// own under the temporary directory (returned).
inline std::filesystem::path PrepareRun(std::string_view folder)
{
    engine::Log::SetMinimumLevel(engine::Log::Level::Error);
    const auto data = std::filesystem::temp_directory_path() / folder;
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    engine::PlayerPrefs::Open(data);
    ClientConst::Initialize(data);
    engine::Resources::SetRoot(IDLERPG_SOURCE_ASSETS);
    return data;
}

} // namespace bench
