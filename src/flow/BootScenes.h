#pragma once

namespace engine
{
class SceneManager;
}

// The boot chain's scenes and the components their templates name.
class BootScenes
{
public:
    static void RegisterComponents();
    // "FirstScene" (the TestScript), "LogoScene", "TitleScene", "OpeningScene" from their templates
    // under "Scene/", and the empty "GameScene" the battle fills.
    static void RegisterScenes(engine::SceneManager& scenes);
};
