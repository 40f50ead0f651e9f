#pragma once

#include "core/Enums.h"
#include "engine/Event.h"

#include <functional>

// What the player model needs of the cloud save service. The online layer plugs in the real one;
// the model never waits for any of these calls.
class NetworkLink
{
public:
    virtual ~NetworkLink() = default;

    // Writes the whole live record as the player's document. `onCompleted`, when given, runs on the
    // main thread once the write has ended, with whether the document now holds the record.
    virtual void ForceCommitData(std::function<void(bool written)> onCompleted) = 0;
    // Fetches the public mail newer than the save's PublicMesssageIndex into the mailbox.
    virtual void RequestPublicMessage() = 0;
    // Raised once per frame while the player hub holds a live record.
    virtual engine::Event<>& OnUpdatePlayerEvent() = 0;
    // Schedules an upload of the changed fields `waitTime` seconds from now; an earlier pending
    // deadline stays in force.
    virtual void CommitPlayerData(float waitTime) = 0;
    // Which part of the app runs; reward boxes float only over the game scene.
    virtual eSceneState SceneState() const = 0;
};
