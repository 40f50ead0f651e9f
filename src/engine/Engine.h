#pragma once

#include "engine/Behaviour.h"
#include "engine/Clock.h"
#include "engine/Ref.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

class Component;
class GameObject;
class Scene;
class AudioBackend;
class PhysicsWorld2D;
class SceneManager;

struct EngineOptions
{
    float fixedDeltaTime = 0.02f;
    int maxFixedStepsPerFrame = 8;
};

// The runtime: owns the scenes, every component's place in the frame, the routines and the
// deferred destroys, and runs one frame at a time. One engine is current at a time; the static
// APIs (GameObject::Find, Time, StartCoroutine) act on it.
//
// One frame:
//   1. time (unscaled delta from the clock, scaled by the time scale)
//   2. main-thread jobs (completions of asynchronous calls); with a fixed-step clock the frame
//      first waits for the completions workers have promised (MainThreadDispatcher::Expect)
//   3. fixed steps at fixedDeltaTime from the accumulated scaled time, at most
//      maxFixedStepsPerFrame (the rest of the backlog is dropped and counted):
//      FixedUpdate of every active component, then the physics step and its trigger hooks
//   4. Update, 5. routines, 6. LateUpdate
//   7. end of frame: deferred destroys, pending scene load, then drawing
// Within a phase components run by ExecutionOrder(), then in creation order.
class Engine
{
public:
    explicit Engine(std::unique_ptr<Clock> clock, EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    void Tick();
    void RunFrames(std::int64_t frames);
    bool inFrame() const { return inFrame_; }

    Clock& clock() const { return *clock_; }
    SceneManager& sceneManager() const { return *sceneManager_; }
    Scene& activeScene() const;
    Scene& dontDestroyOnLoadScene() const { return *persistentScene_; }

    PhysicsWorld2D& physics() const { return *physics_; }
    // Sound output: the null back end unless the desktop run sets a real one.
    AudioBackend& audio() const { return *audio_; }
    void SetAudioBackend(std::unique_ptr<AudioBackend> backend);

    // Frame hooks: the main-thread job drain (the shared dispatcher by default) and drawing,
    // filled by the layers that own them.
    std::function<void()> drainMainThread;
    std::function<void()> draw;

    // Application focus and quit reach every active component.
    void SendApplicationFocus(bool focus);
    void SendApplicationQuit();

    // What the frames walk (for the benchmarks that watch it over long play): the entries of the
    // per-frame hook lists, and the routines.
    std::size_t TrackedComponents() const;
    std::size_t RoutineCount() const { return routines_.size(); }

private:
    friend class Component;
    friend class GameObject;
    friend class Behaviour;
    friend class SceneManager;

    struct RoutineEntry
    {
        std::uint64_t id = 0;
        Ref<Behaviour> owner;
        Routine routine;
        std::string name;           // empty: the call site names it
        std::source_location where; // the call site
        bool running = false;       // inside its own step: stopping only marks it
        bool stopped = false;

        std::string Name() const;
    };

    static bool ComesBefore(const Component* a, const Component* b);
    void Register(Component& component);
    void Unregister(Component& component);
    enum Phase : std::uint8_t
    {
        kFixedUpdate,
        kUpdate,
        kLateUpdate,
        kPhaseCount
    };
    struct Walk
    {
        std::size_t index = 0;
        std::size_t end = 0;
    };
    static std::uint8_t HooksOf(const Component& component);
    void Track(Component& component);
    void Insert(Phase phase, Component& component);
    void InsertInPhases(Component& component);
    void RemoveFromPhases(Component& component);
    void NoteDisabled(Component& component);
    void Compact();
    // The rare broadcasts (focus, quit) find the enabled components in the scene trees, so no
    // list of every component has to be kept up to date as pooled objects come and go.
    template <typename Fn>
    void Broadcast(Fn&& fn);
    static void CollectEnabled(const GameObject& object, std::vector<Component*>& out);
    void MergeAdded();
    void RunStarts();
    template <typename Fn>
    void ForEachActive(Phase phase, Fn&& fn);
    void QueueStart(Component& component);
    void QueueDestroy(Object& object);
    void FlushDestroys();

    Coroutine StartRoutine(Behaviour& owner, Routine routine, std::string_view name,
                           std::source_location where);
    void StopRoutine(std::uint64_t id);
    void StopRoutinesOf(const Behaviour& owner);
    bool IsRoutineRunning(std::uint64_t id) const;
    void StepRoutine(RoutineEntry& entry);
    static void MarkStopped(RoutineEntry& entry);
    void StepRoutines();

    std::unique_ptr<Clock> clock_;
    EngineOptions options_;
    double accumulator_ = 0.0;
    bool inFrame_ = false;
    int walking_ = 0;         // nested walks over the frame lists: no compaction meanwhile
    bool phaseHoles_ = false; // a per-frame list holds nullptr (left by a nested walk): compact it
    std::uint64_t nextSequence_ = 1;
    std::uint64_t nextRoutineId_ = 1;

    // Per phase, the enabled components whose type overrides its hook, sorted by
    // (ExecutionOrder, sequence). The lists lose a component as soon as it is disabled, so a
    // frame walks no idle entries (pooled objects spend most of their life switched off).
    std::vector<Component*> phases_[kPhaseCount];
    int walkDepth_[kPhaseCount] = {};
    Walk* walks_[kPhaseCount] = {}; // the one walk over each list, so insertions can keep it exact
    std::vector<Component*> added_; // enabled during a nested walk: merged at the next walk
    std::vector<Ref<Component>> startQueue_;
    std::vector<Component*> startBatch_;
    std::vector<Ref<Component>> startRefs_;
    std::vector<ObjectHandle> destroyQueue_;
    std::vector<std::unique_ptr<RoutineEntry>> routines_;
    std::vector<std::unique_ptr<RoutineEntry>> spareRoutines_; // finished entries, kept for reuse

    std::unique_ptr<PhysicsWorld2D> physics_;
    std::unique_ptr<AudioBackend> audio_;
    std::unique_ptr<Scene> persistentScene_;
    std::unique_ptr<SceneManager> sceneManager_;

    static Engine* current_;
};

} // namespace engine
