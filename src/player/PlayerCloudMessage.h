#pragma once

#include "player/PlayerData.h"

// The mailbox: public and game mails, their rewards and their saved form.
class PlayerCloudMessage : public PlayerData
{
public:
    explicit PlayerCloudMessage(SnapshotDataProperty& owner);

    // Makes the daily game mails; called by the day change.
    void DailyChanged();

    // Puts the update-gift mail into the mailbox; called when the app was updated.
    void UpdateChanged();
};
