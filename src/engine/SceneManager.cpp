/*
 * Replaces the active scene by name, running the builder registered for it. A synchronous request
 * made inside a frame and the asynchronous ones are parked until EndOfFrame, which serves the
 * synchronous one first; both ways end in Switch, which destroys, builds and then notifies.
 */
#include "engine/SceneManager.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace engine
{

namespace
{
// Frames an asynchronous load spends loading before it is ready to switch.
constexpr int kAsyncLoadFrames = 2;
} // namespace

SceneManager::SceneManager(Engine& engine) : engine_(engine), active_(std::make_unique<Scene>("")) {}

SceneManager::~SceneManager() = default;

void SceneManager::RegisterBuilder(std::string name, Builder builder)
{
    builders_[std::move(name)] = std::move(builder);
}

bool SceneManager::HasScene(const std::string& name) const
{
    return builders_.contains(name);
}

bool SceneManager::LoadScene(const std::string& name)
{
    if (!HasScene(name))
    {
        Log::Error("scene '{}' is not registered", name);
        return false;
    }
    // There is one slot for this, so a second request in the same frame replaces the first.
    if (engine_.inFrame())
        pendingSync_ = name;
    else
        Switch(name);
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name)
{
    auto operation = std::make_shared<AsyncOperation>();
    if (!HasScene(name))
    {
        Log::Error("scene '{}' is not registered", name);
        return nullptr;
    }
    pendingAsync_.push_back({name, operation, 0});
    return operation;
}

void SceneManager::EndOfFrame()
{
    if (!pendingSync_.empty())
    {
        const std::string name = std::move(pendingSync_);
        // Emptied before the switch, so that a load requested by a builder or callback is not
        // wiped out afterwards.
        pendingSync_.clear();
        Switch(name);
    }
    for (std::size_t i = 0; i < pendingAsync_.size();)
    {
        PendingAsync& p = pendingAsync_[i];
        if (p.framesLoaded < kAsyncLoadFrames)
        {
            ++p.framesLoaded;
            // With two loading frames the progress goes 0.45, then 0.9; the switch comes at the
            // third call at the earliest.
            p.operation->SetProgress(0.9f * static_cast<float>(p.framesLoaded) / kAsyncLoadFrames);
            ++i;
            continue;
        }
        if (!p.operation->allowSceneActivation)
        {
            ++i;
            continue;
        }
        // Moved out and erased before the switch, since a callback may queue another load and so
        // invalidate p. The index stays, as the next entry has moved into its place.
        PendingAsync done = std::move(p);
        pendingAsync_.erase(pendingAsync_.begin() + static_cast<std::ptrdiff_t>(i));
        Switch(done.name);
        done.operation->Complete();
    }
}

void SceneManager::DestroyActive()
{
    if (active_)
        active_->DestroyAll();
}

void SceneManager::Switch(const std::string& name)
{
    auto builder = builders_.find(name);
    if (builder == builders_.end())
        return;
    DestroyActive();
    // Made active before its builder runs, so GetActiveScene already returns the new scene there.
    active_ = std::make_unique<Scene>(name);
    builder->second(*active_);
    // Callbacks may load again; copy so adding one meanwhile is safe.
    auto callbacks = loaded_;
    for (auto& c : callbacks)
        c(*active_);
}

} // namespace engine
