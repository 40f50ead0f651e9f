#include "engine/Engine.h"

#include "engine/AudioBackend.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/MainThreadDispatcher.h"
#include "engine/PhysicsWorld2D.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"

#include <algorithm>
#include <cassert>
#include <chrono>
#include <cmath>
#include <cstring>
#include <cxxabi.h>
#include <exception>
#include <fmt/format.h>
#include <typeinfo>

namespace engine
{

Engine* Engine::current_ = nullptr;

namespace
{
// Frame deltas are floats summed in doubles; a step due "now" must not slip to the next frame.
constexpr double kStepEpsilon = 1e-7;
// A worker that stays silent this long no longer holds up a fixed-step frame.
constexpr std::chrono::milliseconds kLongestPromisedWait{30000};

std::string TypeName(const Component& c)
{
    const char* mangled = typeid(c).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    return name;
}

std::string ExceptionText(const std::exception_ptr& e)
{
    try
    {
        std::rethrow_exception(e);
    }
    catch (const std::exception& ex)
    {
        return ex.what();
    }
    catch (...)
    {
        return "unknown exception";
    }
}

// One hook call; an exception stops at the frame loop and is logged with the component.
template <typename Fn>
void Guarded(Component& c, const char* hook, Fn&& fn)
{
    try
    {
        fn();
    }
    catch (...)
    {
        Log::Error("{} of {} on '{}' threw: {}", hook, TypeName(c), c.gameObject().name(),
                   ExceptionText(std::current_exception()));
    }
}
} // namespace

bool Engine::ComesBefore(const Component* a, const Component* b)
{
    return a->order_ != b->order_ ? a->order_ < b->order_ : a->sequence_ < b->sequence_;
}

Engine::Engine(std::unique_ptr<Clock> clock, EngineOptions options)
    : clock_(std::move(clock)), options_(options)
{
    assert(!current_ && "only one engine at a time");
    current_ = this;
    Time::state_ = TimeState{};
    Time::state_.fixedDeltaTime = options_.fixedDeltaTime;
    physics_ = std::make_unique<PhysicsWorld2D>();
    audio_ = std::make_unique<NullAudioBackend>();
    persistentScene_ = std::make_unique<Scene>("DontDestroyOnLoad");
    sceneManager_ = std::make_unique<SceneManager>(*this);
    // Jobs left by a previous engine belong to objects that are gone.
    MainThreadDispatcher::Shared().Clear();
    drainMainThread = [this]
    {
        MainThreadDispatcher& dispatcher = MainThreadDispatcher::Shared();
        // A fixed-step frame takes the answers promised to it, however long the workers take.
        if (clock_->FixedStep() && !dispatcher.AwaitPromised(kLongestPromisedWait))
            Log::Warning("{} worker answers are still out after {} s; the frame goes on without them",
                         dispatcher.Promised(), kLongestPromisedWait.count() / 1000);
        dispatcher.Drain();
    };
}

Engine::~Engine()
{
    sceneManager_->DestroyActive();
    persistentScene_->DestroyAll();
    routines_.clear();
    sceneManager_.reset();
    persistentScene_.reset();
    physics_.reset();
    audio_.reset();
    current_ = nullptr;
    Time::state_ = TimeState{};
}

Engine& Engine::Current()
{
    assert(current_ && "no engine is running");
    return *current_;
}

bool Engine::HasCurrent()
{
    return current_ != nullptr;
}

Scene& Engine::activeScene() const
{
    return sceneManager_->GetActiveScene();
}

void Engine::Register(Component& component)
{
    component.sequence_ = nextSequence_++;
    component.order_ = component.ExecutionOrder();
    component.hooks_ = HooksOf(component);
    if (component.enableCalled_)
        Track(component);
}

void Engine::Unregister(Component& component)
{
    if (component.sequence_ == 0)
        return;
    if (!added_.empty())
        if (auto added = std::find(added_.begin(), added_.end(), &component); added != added_.end())
            added_.erase(added);
    RemoveFromPhases(component);
    component.sequence_ = 0;
}

void Engine::Insert(Phase phase, Component& component)
{
    auto& list = phases_[phase];
    // Before the first live entry that comes after the component. Destroyed entries (nullptr)
    // sit between the sorted ones until the next compaction, so the bisection steps over them.
    std::size_t lo = 0;
    std::size_t hi = list.size();
    std::size_t index = list.size();
    while (lo < hi)
    {
        const std::size_t mid = lo + (hi - lo) / 2;
        std::size_t live = mid;
        while (live < hi && !list[live])
            ++live;
        if (live == hi)
        {
            hi = mid;
        }
        else if (ComesBefore(&component, list[live]))
        {
            index = live;
            hi = mid;
        }
        else
        {
            lo = live + 1;
        }
    }
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), &component);
    // A walk in progress sees a component enabled behind its position, as it would its flags.
    if (Walk* walk = walks_[phase])
    {
        if (index <= walk->index)
            ++walk->index;
        ++walk->end;
    }
}

void Engine::NoteDisabled(Component& component)
{
    RemoveFromPhases(component);
}

void Engine::InsertInPhases(Component& component)
{
    component.inPhases_ = true;
    for (std::uint8_t phase = 0; phase < kPhaseCount; ++phase)
        if ((component.hooks_ & (1u << phase)) != 0)
            Insert(static_cast<Phase>(phase), component);
}

void Engine::RemoveFromPhases(Component& component)
{
    if (!component.inPhases_)
        return;
    component.inPhases_ = false;
    for (std::uint8_t phase = 0; phase < kPhaseCount; ++phase)
    {
        if ((component.hooks_ & (1u << phase)) == 0)
            continue;
        auto& list = phases_[phase];
        const auto it = std::find(list.begin(), list.end(), &component);
        if (it == list.end())
            continue;
        if (walkDepth_[phase] > 1)
        {
            *it = nullptr; // nested walks: the outer index cannot be kept
            phaseHoles_ = true;
            continue;
        }
        const auto index = static_cast<std::size_t>(it - list.begin());
        list.erase(it);
        // A walk in progress goes on with the component that came after it. When the one leaving
        // is the one being called (index 0 included), the index steps back below it and the
        // walk's own step brings it to the next (unsigned wrap-around, well defined).
        if (Walk* walk = walks_[phase])
        {
            if (index <= walk->index)
                --walk->index;
            if (index < walk->end)
                --walk->end;
        }
    }
}

void Engine::Track(Component& component)
{
    // Most components have no per-frame hook (labels, images, transforms): nothing to place.
    if (component.hooks_ == 0 || component.inPhases_ || component.sequence_ == 0)
        return;
    for (std::uint8_t phase = 0; phase < kPhaseCount; ++phase)
    {
        if ((component.hooks_ & (1u << phase)) != 0 && walkDepth_[phase] > 1)
        {
            // Nested walks: the outer index cannot be kept.
            if (std::find(added_.begin(), added_.end(), &component) == added_.end())
                added_.push_back(&component);
            return;
        }
    }
    InsertInPhases(component);
}

void Engine::MergeAdded()
{
    for (int depth : walkDepth_)
        if (depth > 0)
            return;
    for (Component* c : added_)
    {
        // One disabled while it waited joins the per-frame lists when it is enabled again.
        if (!c->inPhases_ && c->enableCalled_ && !c->destroying_)
            InsertInPhases(*c);
    }
    added_.clear();
}

void Engine::Compact()
{
    if (walking_ > 0 || !phaseHoles_)
        return;
    phaseHoles_ = false;
    for (auto& list : phases_)
        std::erase(list, nullptr);
}

void Engine::CollectEnabled(const GameObject& object, std::vector<Component*>& out)
{
    // An object hidden in the hierarchy has no enabled component, nor have its children.
    if (!object.activeInHierarchy_)
        return;
    for (const auto& c : object.components_)
        if (c->sequence_ != 0 && c->enableCalled_ && c->started_ && !c->destroying_)
            out.push_back(c.get());
    for (const auto& child : object.children_)
        CollectEnabled(*child, out);
}

template <typename Fn>
void Engine::Broadcast(Fn&& fn)
{
    std::vector<Component*> found;
    for (const Scene* scene : {&activeScene(), persistentScene_.get()})
        for (std::size_t i = 0; i < scene->rootCount(); ++i)
            CollectEnabled(*scene->rootAt(i), found);
    std::sort(found.begin(), found.end(), ComesBefore);
    // A handler may destroy or switch off the ones after it.
    const std::vector<Ref<Component>> refs(found.begin(), found.end());
    for (const Ref<Component>& ref : refs)
        if (Component* c = ref.Get(); c && c->enableCalled_ && c->started_ && !c->destroying_)
            fn(*c);
}

void Engine::QueueStart(Component& component)
{
    Track(component);
    if (!component.started_)
        startQueue_.emplace_back(&component);
}

void Engine::RunStarts()
{
    // Start follows the execution order too; components queued by a Start join the next batch.
    while (!startQueue_.empty())
    {
        startBatch_.clear();
        for (const auto& ref : startQueue_)
            if (Component* c = ref.Get(); c && !c->started_ && c->enableCalled_ && !c->destroying_)
                startBatch_.push_back(c);
        startQueue_.clear();
        std::sort(startBatch_.begin(), startBatch_.end(), ComesBefore);
        startBatch_.erase(std::unique(startBatch_.begin(), startBatch_.end()), startBatch_.end());
        startRefs_.assign(startBatch_.begin(), startBatch_.end());
        for (std::size_t i = 0; i < startRefs_.size(); ++i)
        {
            Component* c = startRefs_[i].Get();
            if (!c || c->started_ || !c->enableCalled_ || c->destroying_)
                continue;
            c->started_ = true;
            Guarded(*c, "Start", [&] { c->Start(); });
        }
        startRefs_.clear();
    }
}

template <typename Fn>
void Engine::ForEachActive(Phase phase, Fn&& fn)
{
    if (!added_.empty())
        MergeAdded();
    auto& list = phases_[phase];
    Walk walk{0, list.size()};
    Walk* outer = walks_[phase];
    ++walking_;
    if (++walkDepth_[phase] == 1)
        walks_[phase] = &walk;
    for (; walk.index < walk.end; ++walk.index)
    {
        // The lists hold enabled components only: they leave as they are disabled or destroyed.
        Component* c = list[walk.index];
        assert(!c || (c->enableCalled_ && !c->destroying_));
        if (c && c->started_)
            fn(*c);
    }
    --walkDepth_[phase];
    walks_[phase] = outer;
    --walking_;
}

void Engine::Tick()
{
    inFrame_ = true;
    TimeState& t = Time::state_;

    // 1. time
    const double delta = std::max(0.0, clock_->NextFrameDelta());
    ++t.frameCount;
    t.unscaledDeltaTime = static_cast<float>(delta);
    t.deltaTime = static_cast<float>(delta * t.timeScale);
    t.realtimeSinceStartup += delta;
    const float frameDelta = t.deltaTime;

    audio_->Advance(delta);
    Input::BeginFrame();

    // 2. completions handed over from other threads
    if (drainMainThread)
        drainMainThread();

    // 3. fixed steps (most frames start nothing: the call is only made for a queue to run)
    if (!startQueue_.empty())
        RunStarts();
    accumulator_ += frameDelta;
    const double fixed = options_.fixedDeltaTime;
    const double frameStartTime = t.time;
    int steps = 0;
    while (accumulator_ + kStepEpsilon >= fixed && steps < options_.maxFixedStepsPerFrame)
    {
        t.inFixedStep = true;
        t.deltaTime = options_.fixedDeltaTime;
        t.time = frameStartTime + fixed * (steps + 1);
        ForEachActive(kFixedUpdate,
                      [](Component& c) { Guarded(c, "FixedUpdate", [&] { c.FixedUpdate(); }); });
        physics_->Step();
        accumulator_ -= fixed;
        ++steps;
    }
    t.inFixedStep = false;
    t.deltaTime = frameDelta;
    if (accumulator_ + kStepEpsilon >= fixed)
    {
        const auto dropped = static_cast<std::int64_t>(std::floor((accumulator_ + kStepEpsilon) / fixed));
        t.droppedFixedSteps += dropped;
        accumulator_ -= static_cast<double>(dropped) * fixed;
    }
    t.time = frameStartTime + frameDelta;

    // 4. Update
    if (!startQueue_.empty())
        RunStarts();
    ForEachActive(kUpdate, [](Component& c) { Guarded(c, "Update", [&] { c.Update(); }); });

    // 5. routines
    StepRoutines();

    // 6. LateUpdate
    ForEachActive(kLateUpdate, [](Component& c) { Guarded(c, "LateUpdate", [&] { c.LateUpdate(); }); });

    // 7. end of frame
    FlushDestroys();
    sceneManager_->EndOfFrame();
    FlushDestroys();
    Compact();
    inFrame_ = false;
    if (draw)
        draw();
}

void Engine::SetAudioBackend(std::unique_ptr<AudioBackend> backend)
{
    audio_ = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
}

std::size_t Engine::TrackedComponents() const
{
    std::size_t entries = added_.size();
    for (const auto& list : phases_)
        entries += list.size();
    return entries;
}

void Engine::RunFrames(std::int64_t frames)
{
    for (std::int64_t i = 0; i < frames; ++i)
        Tick();
}

void Engine::QueueDestroy(Object& object)
{
    destroyQueue_.push_back(object.handle());
}

void Engine::FlushDestroys()
{
    // Destroy hooks may queue more; those go in the same flush.
    for (std::size_t i = 0; i < destroyQueue_.size(); ++i)
        GameObject::DestroyImmediate(Object::Resolve(destroyQueue_[i]));
    destroyQueue_.clear();
}

void Engine::SendApplicationFocus(bool focus)
{
    Broadcast([focus](Component& c)
              { Guarded(c, "OnApplicationFocus", [&] { c.OnApplicationFocus(focus); }); });
}

void Engine::SendApplicationQuit()
{
    Broadcast([](Component& c) { Guarded(c, "OnApplicationQuit", [&] { c.OnApplicationQuit(); }); });
}

std::string Engine::RoutineEntry::Name() const
{
    return name.empty() ? fmt::format("{}:{}", where.file_name(), where.line()) : name;
}

Coroutine Engine::StartRoutine(Behaviour& owner, Routine routine, std::string_view name,
                               std::source_location where)
{
    if (!routine.valid() || routine.Done())
        return {};
    std::unique_ptr<RoutineEntry> entry;
    if (spareRoutines_.empty())
    {
        entry = std::make_unique<RoutineEntry>();
    }
    else
    {
        entry = std::move(spareRoutines_.back());
        spareRoutines_.pop_back();
    }
    entry->name.assign(name);
    entry->where = where;
    if (!owner.gameObject().activeInHierarchy())
    {
        Log::Error("routine '{}' not started: '{}' is inactive", entry->Name(), owner.gameObject().name());
        spareRoutines_.push_back(std::move(entry));
        return {};
    }
    entry->id = nextRoutineId_++;
    entry->owner = &owner;
    entry->routine = std::move(routine);
    entry->running = false;
    entry->stopped = false;
    ++owner.liveRoutines_;
    RoutineEntry& ref = *entry;
    routines_.push_back(std::move(entry));
    StepRoutine(ref);
    return {ref.id};
}

void Engine::StepRoutine(RoutineEntry& entry)
{
    entry.running = true;
    const bool more = entry.routine.Step();
    entry.running = false;
    if (auto error = entry.routine.error())
    {
        Behaviour* owner = entry.owner.Get();
        Log::Error("routine '{}' on '{}' stopped by an exception: {}", entry.Name(),
                   owner ? owner->gameObject().name() : std::string("(destroyed)"), ExceptionText(error));
    }
    if (!more || entry.stopped)
    {
        MarkStopped(entry);
        entry.routine = Routine{};
    }
}

void Engine::StepRoutines()
{
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        RoutineEntry& entry = *routines_[i];
        if (!entry.stopped)
            StepRoutine(entry);
    }
    // Finished entries go to the spares, so that starting a routine allocates no entry; the rest
    // keep their order.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < routines_.size(); ++i)
    {
        std::unique_ptr<RoutineEntry>& e = routines_[i];
        if (e->stopped && !e->running)
        {
            e->routine = Routine{};
            e->owner = nullptr;
            spareRoutines_.push_back(std::move(e));
        }
        else
        {
            if (kept != i)
                routines_[kept] = std::move(e);
            ++kept;
        }
    }
    routines_.resize(kept);
}

void Engine::MarkStopped(RoutineEntry& entry)
{
    if (entry.stopped)
        return;
    entry.stopped = true;
    if (Behaviour* owner = entry.owner.Get())
        --owner->liveRoutines_;
}

void Engine::StopRoutine(std::uint64_t id)
{
    for (auto& e : routines_)
    {
        if (e->id != id || e->stopped)
            continue;
        MarkStopped(*e);
        if (!e->running)
            e->routine = Routine{};
        return;
    }
}

void Engine::StopRoutinesOf(const Behaviour& owner)
{
    // Every object switched off asks; most run no routine.
    if (owner.liveRoutines_ == 0)
        return;
    for (auto& e : routines_)
    {
        if (owner.liveRoutines_ == 0)
            return;
        if (e->stopped || e->owner.Get() != &owner)
            continue;
        MarkStopped(*e);
        if (!e->running)
            e->routine = Routine{};
    }
}

bool Engine::IsRoutineRunning(std::uint64_t id) const
{
    for (const auto& e : routines_)
        if (e->id == id)
            return !e->stopped;
    return false;
}

} // namespace engine
