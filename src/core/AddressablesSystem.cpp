/*
 * Loads object templates, pictures and character figures into caches keyed by address, and runs
 * the coroutine chain that fills them at start-up. IELoad checks the catalogues, downloads if new
 * ones were read, then preloads icons, sprites and figures, each step announcing itself through
 * State. Service requests answer through callbacks that write to a shared Answer or Counters,
 * which the waiting coroutine polls against a time-out. Callbacks that touch the loader reach it
 * through a weak copy of _self. Templates asked for elsewhere pass through Later and CacheNow, and
 * must be cached before InstantiateAsset can copy them.
 */
#include "core/AddressablesSystem.h"

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/MainThreadDispatcher.h"
#include "engine/PicturePath.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/TemplateLibrary.h"
#include "engine/Time.h"
#include "engine/Transform.h"

#include <algorithm>
#include <filesystem>
#include <fmt/format.h>

namespace
{
// CacheNow accepts a catalogue file as a template only between these two:
// "Templates/Enemy/Slime.json" passes, "Icons/Slime.json" does not.
constexpr std::string_view kTemplatesFolder = "Templates/";
constexpr std::string_view kTemplateExtension = ".json";

// Every time-out in the chain is measured on this clock.
double Now()
{
    return engine::Time::realtimeSinceStartup();
}
} // namespace

// The waiting routine and the service's callback both hold it by shared_ptr, so an answer that
// comes after the time-out still has somewhere to write. Each request fills only the fields it
// delivers: catalogs for the catalogue check, locations for a label lookup.
struct AddressablesSystem::Answer
{
    // Separates an answer from a time-out. The other results mean something only once this is
    // true, so callers test it before result.
    bool arrived = false;
    // Unscaled time of the request or of its last progress.
    double touched = Now();
    services::ContentDelivery::Result result;
    std::vector<std::string> catalogs;
    std::vector<services::ContentDelivery::Location> locations;
};

// The newest loader becomes the one the static getters read, and it remembers the one it replaced.
// Loaders therefore nest like a stack and must end in reverse order of creation, or _previous
// would point at one that is gone.
AddressablesSystem::AddressablesSystem()
    : _self(std::make_shared<AddressablesSystem*>(this)), _previous(_current)
{
    _current = this;
}

// Stops a running chain first, because its coroutine works on this object's members. Once _self is
// released, the weak copies held by late callbacks no longer lock and those callbacks return
// early.
AddressablesSystem::~AddressablesSystem()
{
    if (engine::Behaviour* host = _host.Get(); host && _routine)
        host->StopCoroutine(engine::Coroutine{_routine});
    if (_current == this)
        _current = _previous;
}

// With no file given, the address itself serves as the picture's path. Adding an address again
// replaces its path.
void AddressablesSystem::AddIcon(std::string address, std::string file)
{
    std::string& stored = _icons[address];
    stored = engine::PicturePath::Of(file.empty() ? address : file);
}

void AddressablesSystem::AddSprite(std::string address, std::string file)
{
    std::string& stored = _sprites[address];
    stored = engine::PicturePath::Of(file.empty() ? address : file);
}

// The copy is made from the parsed source and not from the hidden prototype, but a live prototype
// is still required as proof that the address is cached. It never starts a load, so an address not
// yet loaded gives null.
engine::GameObject* AddressablesSystem::InstantiateAsset(std::string_view address,
                                                         engine::Transform* parent) const
{
    const auto found = _templates.find(address);
    if (found == _templates.end() || !found->second.prototype.Get())
        return nullptr;
    return &found->second.source->Instantiate(parent);
}

bool AddressablesSystem::IsCached(std::string_view address) const
{
    return Prototype(address) != nullptr;
}

// The pointer leads into the current loader's map. Later insertions don't move map entries, so it
// holds until Clear or the end of that loader.
const std::string* AddressablesSystem::GetIcon(std::string_view address)
{
    if (!_current)
        return nullptr;
    const auto found = _current->_icons.find(address);
    return found == _current->_icons.end() ? nullptr : &found->second;
}

const std::string* AddressablesSystem::GetSprite(std::string_view address)
{
    if (!_current)
        return nullptr;
    const auto found = _current->_sprites.find(address);
    return found == _current->_sprites.end() ? nullptr : &found->second;
}

// This is the one shared figure kept under the cache root, not a new instance, and it reads as
// null once that object is gone.
engine::GameObject* AddressablesSystem::GetSpineGraphic(std::string_view spineUIKey)
{
    if (!_current)
        return nullptr;
    const auto found = _current->_spineGUIDictionary.find(spineUIKey);
    return found == _current->_spineGUIDictionary.end() ? nullptr : found->second.Get();
}

// The state is stored before the events are raised, so a listener that calls State() sees the new
// step. The progress reset comes last and so belongs to the new step.
void AddressablesSystem::State(eState state)
{
    _state = state;
    OnStateChange.Raise(state);
    OnStateValueChange.Raise(0, 0);
}

// The chain is stopped before the caches are emptied, so it cannot resume in the middle and refill
// them. Resetting _host and IsLoad lets Initialize run again, but the content service is detached
// too and has to be attached anew before that. The cache root stays and is reused.
void AddressablesSystem::Clear()
{
    if (engine::Behaviour* host = _host.Get(); host && _routine)
        host->StopCoroutine(engine::Coroutine{_routine});
    _host = nullptr;
    _routine = 0;
    for (auto& [key, figure] : _spineGUIDictionary)
        if (engine::GameObject* object = figure.Get())
            engine::GameObject::DestroyImmediate(object);
    _spineGUIDictionary.clear();
    for (auto& [address, cached] : _templates)
        if (engine::GameObject* prototype = cached.prototype.Get())
            engine::GameObject::DestroyImmediate(prototype);
    _templates.clear();
    _icons.clear();
    _sprites.clear();
    _loadedLabels.clear();
    _spineUIKeys.clear();
    _notice.clear();
    _refused.clear();
    _delivery = nullptr;
    IsLoad = false;
    _state = eState::None;
}

engine::GameObject* AddressablesSystem::Prototype(std::string_view address) const
{
    const auto found = _templates.find(address);
    return found == _templates.end() ? nullptr : found->second.prototype.Get();
}

// Builds the template from one of two sources: the attached content service, or the template
// library when there is none. Nothing is cached on any failure, so a later request for the same
// address tries again.
engine::GameObject* AddressablesSystem::CacheNow(const std::string& address)
{
    std::shared_ptr<const engine::Template> source;
    if (_delivery)
    {
        // Parsed from the bytes whose hash was checked, so a file changed after the check (or a
        // download the template library never sees) is what is used, or nothing.
        services::ContentDelivery::Asset asset = _delivery->ReadNow(address);
        if (!asset.result.ok)
        {
            engine::Log::Error("content loader: {}", asset.result.error);
            // The file is empty when the failure came without one, and then the address stands in,
            // so the notice still has something to name.
            _refused.insert(asset.file.empty() ? address : asset.file);
            return nullptr;
        }
        const std::string_view file = asset.file;
        if (asset.type != "template" || !file.starts_with(kTemplatesFolder) ||
            !file.ends_with(kTemplateExtension))
        {
            engine::Log::Error("content loader: address '{}' is a {} ({}), not a template", address,
                               asset.type, asset.file);
            return nullptr;
        }
        // The templates it refers to are the shipped ones.
        engine::Template::Loaded loaded =
            engine::Template::Parse(asset.bytes, (asset.shipped ? "" : "downloaded ") + asset.file,
                                    &engine::TemplateLibrary::Resolve);
        // Errors are logged even when a template came out of the parse; only a missing value
        // rejects it.
        for (const std::string& error : loaded.errors)
            engine::Log::Error("content loader: template {}", error);
        if (!loaded.value)
            return nullptr;
        source = std::make_shared<const engine::Template>(std::move(*loaded.value));
    }
    else if (const engine::Template* shipped = engine::TemplateLibrary::Get(address))
        source = std::make_shared<const engine::Template>(*shipped);
    if (!source)
    {
        // The library has logged what is wrong with the file.
        engine::Log::Error("content loader: no usable template at address '{}'", address);
        return nullptr;
    }
    // The prototype needs a parent, so this comes before Instantiate and a run without an engine
    // caches nothing.
    engine::Transform* root = CacheRoot();
    if (!root)
    {
        engine::Log::Error("content loader: template '{}' loaded with no engine running", address);
        return nullptr;
    }
    engine::GameObject& prototype = source->Instantiate(root);
    // Assignment, not insertion: an entry whose prototype has died is replaced here, since
    // Prototype reports such an entry as not cached.
    _templates[address] = CachedTemplate{&prototype, std::move(source)};
    return &prototype;
}

// The work runs before Complete, so whoever listens for completion already finds the template in
// the cache. The posted closure shares ownership of the operation and keeps it alive even if the
// requester drops it.
std::shared_ptr<engine::AsyncOperation> AddressablesSystem::Later(std::function<void()> work)
{
    auto operation = std::make_shared<engine::AsyncOperation>();
    engine::MainThreadDispatcher::Shared().Post(
        [operation, work = std::move(work)]
        {
            work();
            operation->Complete();
        });
    return operation;
}

// With a service attached, the catalogue decides what a label contains. Without one, the label is
// a folder: for "Enemy", the file Enemy/Waves/Slime.json below the template folder becomes the
// address "Enemy/Waves/Slime".
std::vector<std::string> AddressablesSystem::AddressesOfLabel(const std::string& label) const
{
    std::vector<std::string> addresses;
    if (_delivery)
    {
        for (const auto& location : _delivery->LocateNow(label))
            if (location.type == "template")
                addresses.push_back(location.address);
        if (addresses.empty())
            engine::Log::Error("content loader: no template has the label '{}'", label);
        return addresses;
    }
    const auto templates = engine::Resources::Root() / std::string(engine::TemplateLibrary::kFolder);
    const auto folder = templates / label;
    std::error_code ec;
    // A label that is empty or contains ".." would name the whole template folder or a place
    // outside it, so it counts as unknown.
    if (label.empty() || label.find("..") != std::string::npos || !std::filesystem::is_directory(folder, ec))
    {
        engine::Log::Error("content loader: no label '{}' under {}", label, engine::TemplateLibrary::kFolder);
        return addresses;
    }
    // The error_code forms don't throw. If a directory cannot be read, the walk ends and the
    // addresses found so far are returned.
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
    {
        if (it->is_regular_file() && it->path().extension() == ".json")
            addresses.push_back(
                it->path().lexically_relative(templates).replace_extension().generic_string());
    }
    // Directory iteration has no defined order, so sorting gives the same list on every platform.
    std::sort(addresses.begin(), addresses.end());
    return addresses;
}

// Made on first need and again if the old one is gone. It is kept across scene loads because the
// prototypes and figures below it have to outlive the scene that asked for them.
engine::Transform* AddressablesSystem::CacheRoot()
{
    if (engine::GameObject* root = _cacheRoot.Get())
        return &root->transform();
    if (!engine::Engine::HasCurrent())
        return nullptr;
    // Hidden, so that the kept templates never run a hook or touch the physics.
    engine::GameObject& root = engine::GameObject::Create("AddressablesSystem");
    engine::GameObject::DontDestroyOnLoad(root);
    root.SetActive(false);
    _cacheRoot = &root;
    return &root.transform();
}

// ---- the start-up chain ----

void AddressablesSystem::Initialize(engine::Behaviour& host, std::vector<std::string> spineUIKeys,
                                    LoadSettings settings)
{
    if (_host.Get() || IsLoad)
        return; // the chain runs once per process
    _spineUIKeys = std::move(spineUIKeys);
    _settings = settings;
    _host = &host;
    // The id is kept so that Clear and the destructor can stop the chain.
    _routine = host.StartCoroutine(IELoad(), "AddressablesSystem::IELoad").id;
}

// Logs before storing, because the text may be moved from on the next line. Several problems add
// up in one notice: "a" followed by "b" reads "a; b".
void AddressablesSystem::Say(std::string notice)
{
    engine::Log::Warning("content: {}", notice);
    _notice = _notice.empty() ? std::move(notice) : _notice + "; " + notice;
}

// Returns for either reason without saying which, so the caller has to look at arrived. With a 30
// second limit, progress reported at second 20 moves the end of the wait to second 50.
engine::Routine AddressablesSystem::WaitFor(std::shared_ptr<Answer> answer, double timeoutSeconds)
{
    const std::function<bool()> over = [answer, timeoutSeconds]
    { return answer->arrived || Now() > answer->touched + timeoutSeconds; };
    co_await engine::WaitUntil(over);
}

// Runs the steps strictly one after another. The state is left at the last preload step when it
// ends; completion is told by IsLoad alone, which turns true even if steps failed.
engine::Routine AddressablesSystem::IELoad()
{
    State(eState::FindPatch);
    co_await IECatalogCheck();
    // Each exit of IECatalogCheck sets LoadMemory or FoundSize, and that state also picks the
    // branch below.
    while (_state == eState::FindPatch)
        co_await engine::WaitForNextFrame{};
    if (_state == eState::LoadMemory)
        co_await IELoadMemory();
    else
        co_await IEDownloadAsset();
    IsLoad = true;
}

// Answers through the state: FoundSize when new catalogues were read and a download should follow,
// LoadMemory in every other case. Only the check is retried. With the default settings, three
// silent attempts take about 90 seconds before the chain moves on.
engine::Routine AddressablesSystem::IECatalogCheck()
{
    if (!_delivery)
    {
        Say("no content service; playing with the templates as shipped");
        State(eState::LoadMemory);
        co_return;
    }
    std::string why;
    for (int attempt = 1; attempt <= _settings.CheckAttempts; ++attempt)
    {
        // A new Answer for each attempt, so a late reply to an attempt that timed out cannot be
        // taken for the reply to the current one.
        auto answer = std::make_shared<Answer>();
        _delivery->CheckForCatalogUpdates(
            [answer](services::ContentDelivery::Result result, std::vector<std::string> catalogs)
            {
                answer->arrived = true;
                answer->result = std::move(result);
                answer->catalogs = std::move(catalogs);
            });
        co_await WaitFor(answer, _settings.StepTimeoutSeconds);
        if (!answer->arrived)
            why = "the catalogue check did not answer";
        else if (!answer->result.ok)
            why = answer->result.error;
        else if (answer->catalogs.empty())
        {
            // No catalogue has changed, so there is nothing to download and nothing to report.
            State(eState::LoadMemory);
            co_return;
        }
        else
        {
            engine::Log::Warning("UpdateCatalogsStart");
            auto update = std::make_shared<Answer>();
            _delivery->UpdateCatalogs(answer->catalogs,
                                      [update](services::ContentDelivery::Result result)
                                      {
                                          update->arrived = true;
                                          update->result = std::move(result);
                                      });
            co_await WaitFor(update, _settings.StepTimeoutSeconds);
            engine::Log::Warning("UpdateCatalogsEnd");
            if (update->arrived && update->result.ok)
            {
                State(eState::FoundSize);
                co_return;
            }
            // A failed update ends the check at once instead of using another attempt.
            Say("the new content catalogue could not be read (" +
                (update->arrived ? update->result.error : std::string("no answer")) +
                "); playing with the content already here");
            State(eState::LoadMemory);
            co_return;
        }
        engine::Log::Warning("content: catalogue check {} of {} failed: {}", attempt, _settings.CheckAttempts,
                             why);
    }
    Say("the content could not be checked for updates (" + why + "); playing with the content already here");
    State(eState::LoadMemory);
}

// Reached only after the catalogues were updated, so _delivery is set. A stall or a failure adds a
// notice, and the chain loads what it has in either case.
engine::Routine AddressablesSystem::IEDownloadAsset()
{
    State(eState::FoundSize);
    auto answer = std::make_shared<Answer>();
    std::weak_ptr<AddressablesSystem*> self = _self;
    _delivery->DownloadDependencies(
        "default",
        [answer, self](int done, int total)
        {
            // Renews the time-out, so a slow download may run for any length of time as long as
            // progress keeps coming. This needs only the Answer, so it happens before the loader
            // is looked up.
            answer->touched = Now();
            if (auto loader = self.lock())
                (*loader)->OnStateValueChange.Raise(done, total);
        },
        [answer](services::ContentDelivery::Result result)
        {
            answer->arrived = true;
            answer->result = std::move(result);
        });
    State(eState::Downloading);
    co_await WaitFor(answer, _settings.StepTimeoutSeconds);
    if (!answer->arrived)
        Say("the content download stalled; playing with the content already here");
    else if (!answer->result.ok)
        Say("some content was not updated (" + answer->result.error + "); its previous version is kept");
    co_await IELoadMemory();
}

// Both branches of the chain end here. Pictures are preloaded only with a content service, figures
// in both cases. A service that fails to start is reported, but the preloads are still tried.
engine::Routine AddressablesSystem::IELoadMemory()
{
    State(eState::LoadMemory);
    if (_delivery)
    {
        auto answer = std::make_shared<Answer>();
        _delivery->Initialize(
            [answer](services::ContentDelivery::Result result)
            {
                answer->arrived = true;
                answer->result = std::move(result);
            });
        co_await WaitFor(answer, _settings.StepTimeoutSeconds);
        if (!answer->arrived || !answer->result.ok)
            Say("the content service did not start (" +
                (answer->arrived ? answer->result.error : "no answer") + ")");
        co_await IELoadLabelMemory(eState::IconMemory, "Icons", true);
        co_await IELoadLabelMemory(eState::SpriteMemory, "Sprites", false);
    }
    co_await IELoadSpineGUI();
    if (_delivery)
        SayRefused();
}

// Needs _delivery. Templates already cached were checked when they were read, so only the rest are
// resolved here, without being loaded.
void AddressablesSystem::SayRefused()
{
    // Templates load when the battle first asks; check them now so the start can say what is out.
    for (const auto& location : _delivery->LocateNow("default"))
        if (location.type == "template" && !Prototype(location.address))
            if (const auto asset = _delivery->ResolveNow(location.address); !asset.result.ok)
                _refused.insert(asset.file.empty() ? location.address : asset.file);
    if (_refused.empty())
        return;
    // Keeps the notice short. With five refused files, the first three in sorted order are named
    // and more is 5 - 3 = 2, giving "5 files do not match ... (a, b, c and 2 more)".
    constexpr std::size_t kNamed = 3;
    std::string named;
    std::size_t count = 0;
    for (const std::string& file : _refused)
        if (++count <= kNamed)
            named += (named.empty() ? "" : ", ") + file;
    const std::size_t more = _refused.size() > kNamed ? _refused.size() - kNamed : 0;
    Say(fmt::format("{} {} not match the content catalogue and {} left out ({}{})", _refused.size(),
                    _refused.size() == 1 ? "file does" : "files do", _refused.size() == 1 ? "is" : "are",
                    named, more ? fmt::format(" and {} more", more) : std::string{}));
}

// Lists the label's content, then requests all its pictures without waiting between them, and
// waits once at the end. The icons flag chooses which of the two caches is filled.
engine::Routine AddressablesSystem::IELoadLabelMemory(eState state, std::string label, bool icons)
{
    State(state);
    auto lookup = std::make_shared<Answer>();
    _delivery->LocateResources(label,
                               [lookup](services::ContentDelivery::Result result,
                                        std::vector<services::ContentDelivery::Location> locations)
                               {
                                   lookup->arrived = true;
                                   lookup->result = std::move(result);
                                   lookup->locations = std::move(locations);
                               });
    co_await engine::WaitForNextFrame{};
    co_await WaitFor(lookup, _settings.StepTimeoutSeconds);
    if (!lookup->arrived || !lookup->result.ok)
    {
        Say("the content of label '" + label + "' could not be listed");
        co_return;
    }
    auto counters = std::make_shared<Counters>();
    const int total = static_cast<int>(lookup->locations.size());
    OnStateValueChange.Raise(0, total);
    std::weak_ptr<AddressablesSystem*> self = _self;
    for (const auto& location : lookup->locations)
    {
        // Skipped entries still count as done, so the progress can reach the total.
        if (location.type != "sprite")
        {
            ++counters->done;
            OnStateValueChange.Raise(counters->done, total);
            co_await engine::WaitForNextFrame{};
            continue;
        }
        // Counted before the request, so the count stays right even if the callback runs inside
        // the call.
        ++counters->pending;
        _delivery->LoadAsset(
            location.address,
            [self, counters, total, icons, address = location.address](services::ContentDelivery::Asset asset)
            {
                // Only the loader's existence matters here, not whether the step is still waiting:
                // a picture that arrives after the time-out is still cached.
                auto loader = self.lock();
                if (!loader)
                    return;
                AddressablesSystem& me = **loader;
                if (asset.result.ok)
                    (icons ? me._icons : me._sprites)[address] = engine::PicturePath::Of(asset.file);
                else
                {
                    engine::Log::Error("content loader: {}", asset.result.error);
                    me._refused.insert(asset.file.empty() ? address : asset.file);
                }
                --counters->pending;
                ++counters->done;
                me.OnStateValueChange.Raise(counters->done, total);
            });
    }
    co_await WaitForCounters(counters, "the preload of label '" + label + "'");
}

// Loads each figure's template, then keeps one instance of it under the hidden cache root for
// GetSpineGraphic.
engine::Routine AddressablesSystem::IELoadSpineGUI()
{
    State(eState::SpineGUI);
    auto counters = std::make_shared<Counters>();
    const int total = static_cast<int>(_spineUIKeys.size());
    std::weak_ptr<AddressablesSystem*> self = _self;
    for (const std::string& key : _spineUIKeys)
    {
        ++counters->pending;
        // The address format of the figures in the catalogue.
        const std::string address = "Actor/" + key + ".prefab";
        auto handle = LoadStreamingAsset<engine::GameObject>(address);
        auto made = [self, counters, total, key, address, handle](engine::AsyncOperation*)
        {
            auto loader = self.lock();
            if (!loader)
                return;
            AddressablesSystem& me = **loader;
            // A template that failed to load gives null. The counters below still advance, so one
            // missing figure doesn't hold up the step until the time-out.
            if (engine::GameObject* figure = me.InstantiateAsset(address, me.CacheRoot()))
            {
                handle->LoadActor = figure;
                // Keys are unique in the table; a repeated one keeps the first figure.
                if (!me._spineGUIDictionary.try_emplace(key, figure).second)
                    engine::GameObject::DestroyImmediate(figure);
            }
            --counters->pending;
            ++counters->done;
            me.OnStateValueChange.Raise(counters->done, total);
        };
        // A template already in the cache comes without an operation, so its figure is made at
        // once.
        if (handle->AsyncOperation)
            handle->AsyncOperation->OnCompleted([made](engine::AsyncOperation& operation)
                                                { made(&operation); });
        else
            made(nullptr);
    }
    co_await WaitForCounters(counters, "the preload of the character figures");
}

// Unlike WaitFor, the deadline is fixed at the start and progress doesn't extend it: with 30
// seconds, all loads of the step share those 30 seconds. Loads still pending then are counted in
// the notice, and the chain goes on.
engine::Routine AddressablesSystem::WaitForCounters(std::shared_ptr<Counters> counters, std::string step)
{
    const double deadline = Now() + _settings.StepTimeoutSeconds;
    const std::function<bool()> over = [counters, deadline]
    { return counters->pending <= 0 || Now() > deadline; };
    co_await engine::WaitUntil(over);
    if (counters->pending > 0)
        Say(step + " did not finish; " + std::to_string(counters->pending) + " assets are left out");
}
