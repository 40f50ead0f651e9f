#pragma once

#include "data/loader/DataLoadReport.h"

// The object templates the loaded tables name (the heroes', partners' and monsters' ResourcePath)
// exist under Templates/ and parse. Parsing needs every component type a template names to be
// registered first, so only callers that registered them (the game's data check) run it.
class TemplateReferenceCheck
{
public:
    // Adds one defect per row whose template is missing or broken to that table's entry, and every
    // problem of every template below Templates/ to the report's asset defects. With keepParsed the
    // templates stay parsed for a game that plays from the same folder (so they are read once);
    // otherwise the library is emptied again.
    static void Run(DataLoadReport& report, bool keepParsed = false);
};
