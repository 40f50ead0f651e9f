#pragma once

#include "data/LocalizingManager.h"

#include <optional>

namespace testing_support
{

// Texts in one language for the test's length, whatever the settings hold, as `--language` sets
// them for a run.
class RunLanguage
{
public:
    explicit RunLanguage(eLanguage language) { LocalizingManager::SetRunLanguage(language); }
    ~RunLanguage() { LocalizingManager::SetRunLanguage(std::nullopt); }
    RunLanguage(const RunLanguage&) = delete;
    RunLanguage& operator=(const RunLanguage&) = delete;
};

} // namespace testing_support
