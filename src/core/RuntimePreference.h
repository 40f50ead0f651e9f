#pragma once

// The local settings record of this device. The battle reads the sound and vibration switches
// here; loading and saving the record is the job of the layer that owns the settings file.
class RuntimePreference
{
public:
    struct Settings
    {
        // Screen shakes of skills and effects happen only while this is on.
        bool Vibration = true;
        bool MuteMusic = false;
        bool MuteSFX = false;
    };

    static Settings& Preference();
    // Back to a fresh record (tests, and a new start-up).
    static void Reset();
};
