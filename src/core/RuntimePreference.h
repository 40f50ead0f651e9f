#pragma once

#include "core/Enums.h"

// The local settings record of this device (outside the cloud save). The battle reads the sound and
// vibration switches here, the texts the language; loading and saving the record's file is the job
// of the layer that owns it.
class RuntimePreference
{
public:
    // The record, its fields in the order of its file.
    struct Settings
    {
        bool MuteMusic = false;
        bool MuteSFX = false;
        // Screen shakes of skills and effects happen only while this is on.
        bool Vibration = true;
        bool Notice = true;
        bool ConsentedGDPR = false;
        eLanguage Language = eLanguage::Korean;

        Settings DeepCopy() const { return *this; }
        bool operator==(const Settings&) const = default;
    };

    static Settings& Preference();
    // Back to a fresh record (tests, and a new start-up).
    static void Reset();
};
