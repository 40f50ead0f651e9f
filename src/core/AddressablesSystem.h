#pragma once

#include "core/StreamingLoadConstructure.h"
#include "core/StreamingLoadConstructureList.h"
#include "engine/AsyncOperation.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine
{
class Template;
class Transform;
} // namespace engine

// The content loader: object templates by address (a path under Templates/ without extension),
// loaded on a later frame and kept, all templates of a label (a folder under Templates/), and the
// preloaded icon and illustration caches (addresses until images exist).
//
// A loaded template is kept as a hidden copy (its prototype), so a handle of a cached address
// holds a live component at once; requesters make their own instances with InstantiateAsset.
class AddressablesSystem
{
public:
    // The start-up loading steps that managers report.
    enum class eState : std::int32_t
    {
        None = 0,
        Effect = 10,
        Quest = 11,
        Background = 12,
    };

    AddressablesSystem();
    ~AddressablesSystem();
    AddressablesSystem(const AddressablesSystem&) = delete;
    AddressablesSystem& operator=(const AddressablesSystem&) = delete;

    // A handle of the template at `address`: valid at once (LoadActor = the cached template's T)
    // when it is cached, else carrying a load that completes on a later frame and caches the
    // template. The loader never fills LoadActor of a pending handle; the requester does, in its
    // completion step. A template that cannot be loaded is reported in the log; its load still
    // completes, with nothing cached. Never null.
    template <typename T>
    std::shared_ptr<StreamingLoadConstructure<T>> LoadStreamingAsset(const std::string& address);
    // Every template of a label, loaded on a later frame; LoadActor lists their T components (the
    // templates without one are left out). Null when the label was requested before.
    template <typename T>
    std::shared_ptr<StreamingLoadConstructureList<T>> LoadStreamingAseetList(const std::string& label);

    // A new instance of the cached template of `address` under `parent`; null when none is cached.
    engine::GameObject* InstantiateAsset(std::string_view address, engine::Transform* parent) const;
    // The template of `address` is cached (and its prototype alive).
    bool IsCached(std::string_view address) const;

    // The preloaded icon and illustration of an address, or null; they are never loaded on demand.
    static const std::string* GetIcon(std::string_view address);
    static const std::string* GetSprite(std::string_view address);
    // The preloading at start-up fills the caches.
    void AddIcon(std::string address) { _icons.insert(std::move(address)); }
    void AddSprite(std::string address) { _sprites.insert(std::move(address)); }

    // The start-up loading step: stores it and tells the loading panel.
    void State(eState state);
    eState State() const { return _state; }
    engine::Event<eState> OnChangedLoadingState;
    engine::Event<eState> OnChangedLoadingProgress;

    // Forgets every cached template, label, icon and sprite (tests start from scratch).
    void Clear();

private:
    // The prototype of an address; the template itself stays in the template library.
    struct CachedTemplate
    {
        engine::Ref<engine::GameObject> prototype;
    };

    // The live prototype of a cached address, or null.
    engine::GameObject* Prototype(std::string_view address) const;
    // Loads and caches one address now; the prototype, or null when it cannot be loaded.
    engine::GameObject* CacheNow(const std::string& address);
    // Posts `work` to run on a later frame and returns the operation it completes.
    static std::shared_ptr<engine::AsyncOperation> Later(std::function<void()> work);
    // The addresses of every template below a label's folder, sorted.
    static std::vector<std::string> AddressesOfLabel(const std::string& label);
    template <typename T>
    static T* Loaded(engine::GameObject& prototype);
    engine::Transform* CacheRoot();

    std::map<std::string, CachedTemplate, std::less<>> _templates;
    std::set<std::string, std::less<>> _icons;
    std::set<std::string, std::less<>> _sprites;
    std::set<std::string, std::less<>> _loadedLabels;
    engine::Ref<engine::GameObject> _cacheRoot;
    eState _state = eState::None;
    // Completions check it, so a load that ends after the loader is gone does nothing.
    std::shared_ptr<AddressablesSystem*> _self;

    static inline AddressablesSystem* _current = nullptr;
};

template <typename T>
T* AddressablesSystem::Loaded(engine::GameObject& prototype)
{
    if constexpr (std::is_same_v<T, engine::GameObject>)
        return &prototype;
    else
        return prototype.GetComponent<T>();
}

template <typename T>
std::shared_ptr<StreamingLoadConstructure<T>>
AddressablesSystem::LoadStreamingAsset(const std::string& address)
{
    auto handle = std::make_shared<StreamingLoadConstructure<T>>();
    if (engine::GameObject* prototype = Prototype(address))
    {
        handle->LoadActor = Loaded<T>(*prototype);
        return handle;
    }
    std::weak_ptr<AddressablesSystem*> self = _self;
    handle->AsyncOperation = Later(
        [self, address]
        {
            if (auto loader = self.lock(); loader && !(*loader)->Prototype(address))
                (*loader)->CacheNow(address);
        });
    return handle;
}

template <typename T>
std::shared_ptr<StreamingLoadConstructureList<T>>
AddressablesSystem::LoadStreamingAseetList(const std::string& label)
{
    if (!_loadedLabels.insert(label).second)
        return nullptr;
    auto handle = std::make_shared<StreamingLoadConstructureList<T>>();
    std::weak_ptr<AddressablesSystem*> self = _self;
    std::weak_ptr<StreamingLoadConstructureList<T>> weakHandle = handle;
    handle->AsyncOperation = Later(
        [self, label, weakHandle]
        {
            auto loader = self.lock();
            auto list = weakHandle.lock();
            if (!loader || !list)
                return;
            for (const std::string& address : AddressesOfLabel(label))
            {
                engine::GameObject* prototype = (*loader)->Prototype(address);
                if (!prototype)
                    prototype = (*loader)->CacheNow(address);
                if (T* loaded = prototype ? Loaded<T>(*prototype) : nullptr)
                    list->LoadActor.push_back(loaded);
            }
        });
    return handle;
}
