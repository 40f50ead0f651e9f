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
#include <cmath>
#include <cxxabi.h>
#include <exception>
#include <typeinfo>

namespace engine
{

Engine* Engine::current_ = nullptr;

namespace
{
// Frame deltas are floats summed in doubles; a step due "now" must not slip to the next frame.
constexpr double kStepEpsilon = 1e-7;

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
    drainMainThread = [] { MainThreadDispatcher::Shared().Drain(); };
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
    added_.push_back(&component);
}

void Engine::Unregister(Component& component)
{
    if (component.sequence_ == 0)
        return;
    auto added = std::find(added_.begin(), added_.end(), &component);
    if (added != added_.end())
    {
        added_.erase(added);
    }
    else
    {
        auto it = std::find(components_.begin(), components_.end(), &component);
        if (it != components_.end())
            *it = nullptr; // compacted at a safe point, never during a walk
    }
    component.sequence_ = 0;
}

void Engine::MergeAdded()
{
    if (added_.empty() || walking_ > 0)
        return;
    std::sort(added_.begin(), added_.end(), ComesBefore);
    std::erase(components_, nullptr);
    const auto middle = components_.size();
    components_.insert(components_.end(), added_.begin(), added_.end());
    std::inplace_merge(components_.begin(), components_.begin() + static_cast<std::ptrdiff_t>(middle),
                       components_.end(), ComesBefore);
    added_.clear();
}

void Engine::QueueStart(Component& component)
{
    if (!component.started_)
        startQueue_.emplace_back(&component);
}

void Engine::RunStarts()
{
    // Start follows the execution order too; components queued by a Start join the next batch.
    while (!startQueue_.empty())
    {
        std::vector<Component*> batch;
        for (const auto& ref : startQueue_)
            if (Component* c = ref.Get(); c && !c->started_ && c->enableCalled_ && !c->destroying_)
                batch.push_back(c);
        startQueue_.clear();
        std::sort(batch.begin(), batch.end(), ComesBefore);
        batch.erase(std::unique(batch.begin(), batch.end()), batch.end());
        std::vector<Ref<Component>> refs(batch.begin(), batch.end());
        for (auto& ref : refs)
        {
            Component* c = ref.Get();
            if (!c || c->started_ || !c->enableCalled_ || c->destroying_)
                continue;
            c->started_ = true;
            Guarded(*c, "Start", [&] { c->Start(); });
        }
    }
}

template <typename Fn>
void Engine::ForEachActive(Fn&& fn)
{
    MergeAdded();
    ++walking_;
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        Component* c = components_[i];
        if (c && c->enableCalled_ && c->started_ && !c->destroying_)
            fn(*c);
    }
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

    // 3. fixed steps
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
        ForEachActive([](Component& c) { Guarded(c, "FixedUpdate", [&] { c.FixedUpdate(); }); });
        physics_->Step(options_.fixedDeltaTime);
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
    RunStarts();
    ForEachActive([](Component& c) { Guarded(c, "Update", [&] { c.Update(); }); });

    // 5. routines
    StepRoutines();

    // 6. LateUpdate
    ForEachActive([](Component& c) { Guarded(c, "LateUpdate", [&] { c.LateUpdate(); }); });

    // 7. end of frame
    FlushDestroys();
    sceneManager_->EndOfFrame();
    FlushDestroys();
    if (walking_ == 0)
        std::erase(components_, nullptr);
    inFrame_ = false;
    if (draw)
        draw();
}

void Engine::SetAudioBackend(std::unique_ptr<AudioBackend> backend)
{
    audio_ = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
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
    ForEachActive([focus](Component& c)
                  { Guarded(c, "OnApplicationFocus", [&] { c.OnApplicationFocus(focus); }); });
}

void Engine::SendApplicationQuit()
{
    ForEachActive([](Component& c) { Guarded(c, "OnApplicationQuit", [&] { c.OnApplicationQuit(); }); });
}

Coroutine Engine::StartRoutine(Behaviour& owner, Routine routine, std::string name)
{
    if (!routine.valid() || routine.Done())
        return {};
    if (!owner.gameObject().activeInHierarchy())
    {
        Log::Error("routine '{}' not started: '{}' is inactive", name, owner.gameObject().name());
        return {};
    }
    auto entry = std::make_unique<RoutineEntry>();
    entry->id = nextRoutineId_++;
    entry->owner = &owner;
    entry->routine = std::move(routine);
    entry->name = std::move(name);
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
        Log::Error("routine '{}' on '{}' stopped by an exception: {}", entry.name,
                   owner ? owner->gameObject().name() : std::string("(destroyed)"), ExceptionText(error));
    }
    if (!more || entry.stopped)
    {
        entry.stopped = true;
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
    std::erase_if(routines_, [](const auto& e) { return e->stopped && !e->running; });
}

void Engine::StopRoutine(std::uint64_t id)
{
    for (auto& e : routines_)
    {
        if (e->id != id || e->stopped)
            continue;
        e->stopped = true;
        if (!e->running)
            e->routine = Routine{};
        return;
    }
}

void Engine::StopRoutinesOf(const Behaviour& owner)
{
    for (auto& e : routines_)
    {
        if (e->stopped || e->owner.Get() != &owner)
            continue;
        e->stopped = true;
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
