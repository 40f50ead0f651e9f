#pragma once

// What the player model needs of the local settings record and its file.
class PreferenceLink
{
public:
    virtual ~PreferenceLink() = default;

    virtual void SetConsentedGDPR(bool consented) = 0;
    // Writes the local settings to their file; returns without waiting.
    virtual void SavePreference() = 0;
};
