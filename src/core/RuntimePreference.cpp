/*
 * Keeps one shared settings record; Reset assigns it in place.
 */
#include "core/RuntimePreference.h"

RuntimePreference::Settings& RuntimePreference::Preference()
{
    static Settings settings;
    return settings;
}

void RuntimePreference::Reset()
{
    Preference() = Settings{};
}
