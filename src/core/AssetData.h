#pragma once

#include <cstdint>
#include <string>

// How one asset type is shown: its icon and the localisation keys of its name and description.
// The icon is kept as its packaged resource path; screens load the image from there.
struct AssetData
{
    std::string IconPath;
    std::int32_t NameKey = 0;
    std::int32_t DescribeKey = 0;
};
