#pragma once

#include "engine/AsyncOperation.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine
{

class Engine;
class Scene;

// Scenes by name, built by registered builders. Loading a scene destroys the objects of the
// current one (not those kept with DontDestroyOnLoad) and builds the new one.
class SceneManager
{
public:
    using Builder = std::function<void(Scene&)>;
    using LoadedCallback = std::function<void(Scene&)>;

    explicit SceneManager(Engine& engine);
    ~SceneManager();

    void RegisterBuilder(std::string name, Builder builder);
    bool HasScene(const std::string& name) const;

    // Inside a frame the switch happens at its end; outside a frame, at once.
    // An unknown name logs an error and returns false.
    bool LoadScene(const std::string& name);
    // Loads over the next frames with progress (0.9 while waiting for allowSceneActivation,
    // like the engine the game was designed for), then switches and completes.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);

    Scene& GetActiveScene() const { return *active_; }
    void AddLoadedCallback(LoadedCallback callback) { loaded_.push_back(std::move(callback)); }

private:
    friend class Engine;

    struct PendingAsync
    {
        std::string name;
        std::shared_ptr<AsyncOperation> operation;
        int framesLoaded = 0;
    };

    void EndOfFrame();
    void Switch(const std::string& name);
    void DestroyActive();

    Engine& engine_;
    std::unique_ptr<Scene> active_;
    std::map<std::string, Builder> builders_;
    std::string pendingSync_;
    std::vector<PendingAsync> pendingAsync_;
    std::vector<LoadedCallback> loaded_;
};

} // namespace engine
