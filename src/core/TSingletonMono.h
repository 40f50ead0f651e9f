#pragma once

#include "core/TypeName.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

// A manager component with one live instance, created on first request on its own object
// (named after the class) that survives scene loads. Initialize runs OnInitialize once per
// instance; the manager sets IsLoad when its set-up is complete.
template <typename T>
class TSingletonMono : public engine::Behaviour
{
public:
    static T& Instance();
    static bool HasInstance() { return _instance != nullptr; }

    void Initialize();

    bool IsLoad = false;

protected:
    TSingletonMono() = default;
    // The instance goes when its object does; the pointer goes with it.
    ~TSingletonMono() override
    {
        if (_instance == this)
            _instance = nullptr;
    }
    virtual void OnInitialize() = 0;

private:
    // A plain pointer, cleared by the destructor: managers are asked for on every frame, and a
    // weak handle would be resolved on each ask.
    static inline TSingletonMono* _instance = nullptr;
    bool _isFirstLoad = false;
};

template <typename T>
T& TSingletonMono<T>::Instance()
{
    if (_instance)
        return static_cast<T&>(*_instance);
    engine::GameObject& object = engine::GameObject::Create(TypeNameOf<T>());
    T& created = object.template AddComponent<T>();
    engine::GameObject::DontDestroyOnLoad(object);
    _instance = &created;
    created.Initialize();
    return created;
}

template <typename T>
void TSingletonMono<T>::Initialize()
{
    if (_isFirstLoad)
        return;
    // Set first, so a re-entrant Initialize from OnInitialize does nothing.
    _isFirstLoad = true;
    OnInitialize();
}
