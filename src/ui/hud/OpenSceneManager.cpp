/*
 * Asks the engine's scene manager for a scene by name and reports a failure both in the log and to
 * the caller.
 */
#include "ui/hud/OpenSceneManager.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"

bool OpenSceneManager::OpenScene(const std::string& name)
{
    if (engine::Engine::Current().sceneManager().LoadScene(name))
        return true;
    engine::Log::Error("{}: no scene '{}' to open", gameObject().name(), name);
    return false;
}
