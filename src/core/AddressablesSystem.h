#pragma once

#include "core/StreamingLoadConstructure.h"
#include "core/StreamingLoadConstructureList.h"
#include "engine/AsyncOperation.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "services/ContentDelivery.h"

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
class Behaviour;
class Template;
class Transform;
} // namespace engine

// The content loader: object templates by address (a path under Templates/ without extension),
// loaded on a later frame and kept, all templates of a label (a folder under Templates/), and the
// preloaded icon and illustration caches (address to the picture path of the verified file).
//
// With a content service attached, every address goes through its catalogue and only bytes that
// match the catalogue's hash are used; the start-up chain (Initialize) checks for updated content,
// downloads it, and preloads the icons, sprites and the UI figure of every character, reporting
// each step and its progress. A failed or silent service never stalls the start: the chain retries
// the check, then goes on with the content it has and says so in Notice.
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
        Initialize = 1,
        FindPatch = 2,
        FoundSize = 3,
        Downloading = 4,
        LoadMemory = 5,
        Complete = 6,
        IconMemory = 7,
        SpriteMemory = 8,
        SpineGUI = 9,
        Effect = 10,
        Quest = 11,
        Background = 12,
        Network = 13,
        AdMob = 15,
        Notifications = 16,
        AppsFlyer = 17,
    };
    struct LoadSettings
    {
        int CheckAttempts = 3;
        // Unscaled seconds any one wait of the chain may last (a download: without progress).
        double StepTimeoutSeconds = 30.0;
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

    // The preloaded icon and illustration of an address, as the picture path the sprite loader and
    // the renderer read (the verified file's, without ".png"), or null; never loaded on demand.
    static const std::string* GetIcon(std::string_view address);
    static const std::string* GetSprite(std::string_view address);
    // The hidden UI figure of a character's SpineUIKey, or null.
    static engine::GameObject* GetSpineGraphic(std::string_view spineUIKey);
    // The preloading at start-up fills the caches; `file` is the catalogue's path of the picture.
    void AddIcon(std::string address, std::string file = {});
    void AddSprite(std::string address, std::string file = {});

    // Every later load goes through `delivery`'s catalogue (null: the template folders directly).
    void AttachContent(services::ContentDelivery* delivery) { _delivery = delivery; }
    // Starts the start-up chain on `host`; IsLoad turns true at its end. The chain runs once per
    // process: a call while it runs or after it ended does nothing. Without a content service it
    // only preloads the character figures from the templates as shipped.
    void Initialize(engine::Behaviour& host, std::vector<std::string> spineUIKeys, LoadSettings settings);
    bool IsLoad = false;
    // What went wrong with the content at start-up and what the game does instead; empty when fine.
    const std::string& Notice() const { return _notice; }

    // The start-up loading step: stores it, tells the loading panel and resets its progress.
    void State(eState state);
    eState State() const { return _state; }
    engine::Event<eState> OnStateChange;
    // (done, total) of the running step.
    engine::Event<int, int> OnStateValueChange;

    // Forgets every cached template, label, icon and sprite (tests start from scratch).
    void Clear();

private:
    // The prototype of an address and the template it was made from: the template library's (no
    // content service) or one parsed from the catalogue-checked bytes, shipped or downloaded.
    struct CachedTemplate
    {
        engine::Ref<engine::GameObject> prototype;
        std::shared_ptr<const engine::Template> source;
    };
    // One answer of the content service; the chain waits for it at most the step time-out.
    struct Answer;
    // Loads that a preload step has started and seen end.
    struct Counters
    {
        int pending = 0;
        int done = 0;
    };

    engine::Routine IELoad();
    engine::Routine IECatalogCheck();
    engine::Routine IEDownloadAsset();
    engine::Routine IELoadMemory();
    engine::Routine IELoadLabelMemory(eState state, std::string label, bool icons);
    engine::Routine IELoadSpineGUI();
    // Waits until the answer arrived or the time-out passed (counted from its last progress).
    static engine::Routine WaitFor(std::shared_ptr<Answer> answer, double timeoutSeconds);
    // Waits until no load is pending; after the time-out it says which step gave up.
    engine::Routine WaitForCounters(std::shared_ptr<Counters> counters, std::string step);
    void Say(std::string notice);
    // Says which files the catalogue check left out, the templates not loaded yet included.
    void SayRefused();

    // The live prototype of a cached address, or null.
    engine::GameObject* Prototype(std::string_view address) const;
    // Loads and caches one address now; the prototype, or null when it cannot be loaded.
    engine::GameObject* CacheNow(const std::string& address);
    // Posts `work` to run on a later frame and returns the operation it completes.
    static std::shared_ptr<engine::AsyncOperation> Later(std::function<void()> work);
    // The addresses of every template below a label's folder, sorted.
    std::vector<std::string> AddressesOfLabel(const std::string& label) const;
    template <typename T>
    static T* Loaded(engine::GameObject& prototype);
    engine::Transform* CacheRoot();

    std::map<std::string, CachedTemplate, std::less<>> _templates;
    std::map<std::string, std::string, std::less<>> _icons;
    std::map<std::string, std::string, std::less<>> _sprites;
    std::map<std::string, engine::Ref<engine::GameObject>, std::less<>> _spineGUIDictionary;
    std::vector<std::string> _spineUIKeys;
    services::ContentDelivery* _delivery = nullptr;
    LoadSettings _settings;
    std::string _notice;
    // Files refused because their bytes do not match the catalogue.
    std::set<std::string, std::less<>> _refused;
    engine::Ref<engine::Behaviour> _host;
    std::uint64_t _routine = 0;
    std::set<std::string, std::less<>> _loadedLabels;
    engine::Ref<engine::GameObject> _cacheRoot;
    eState _state = eState::None;
    // Completions check it, so a load that ends after the loader is gone does nothing.
    std::shared_ptr<AddressablesSystem*> _self;

    // The loader that was current before this one, current again when this one goes.
    AddressablesSystem* _previous = nullptr;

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
    auto handle = StreamingLoadConstructure<T>::Make();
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
            for (const std::string& address : (*loader)->AddressesOfLabel(label))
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
