#pragma once

#include "data/loader/DataLoadReport.h"

#include <cstddef>
#include <string_view>

// The data check's file pass: every picture and sound clip that the loaded tables, the client
// constants and the object templates name is a file under the assets root that decodes (a PNG in
// full, an Ogg Vorbis clip to its end). Templates name pictures in "sprite" fields, in "figure"
// folders (their body.png, over the shared shadow) and in any text ending in ".png". A table cell's defect
// goes to that table's entry; defects of constants and templates go to one extra entry, kReportName, added
// only when there are any. Runs while the tables are loaded (DataChecker calls it).
class AssetFileCheck
{
public:
    static constexpr std::string_view kReportName = "Pictures and clips";
    // The picture in a template's "figure" folder that is the figure's body, and the shared shadow
    // under every figure.
    static constexpr std::string_view kFigureFile = "/body.png";
    static constexpr std::string_view kFigureShadow = "Sprite/Figure/shadow.png";

    struct Counts
    {
        size_t pictures = 0;
        size_t clips = 0;
    };

    // Adds the defects to `report`; returns how many distinct files were checked.
    static Counts Run(DataLoadReport& report);
};
