#pragma once

// What a scene change starts of the interface, filled by the app from the UI layer.
class SceneUiLink
{
public:
    virtual ~SceneUiLink() = default;

    // The UI manager and its screens (the title's scene change).
    virtual void InitializeUI() = 0;
    // The tutorial's buttons and overlays, set before the guide manager starts.
    virtual void AttachTutorial() = 0;
    // The opening's story over its scene: the game UI's dialogue box alone, and the overlays the
    // story's script steps drive.
    virtual void ShowStory() = 0;
    // Shows the game UI over the battle (the game scene's set-up).
    virtual void EnableGameUI() = 0;
};
