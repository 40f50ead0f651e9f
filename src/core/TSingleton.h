#pragma once

#include <memory>

// A plain object with one instance, created on first request; OnInitialize runs then and
// IsLoad turns true. Reset drops the instance so a test can start from scratch.
template <typename T>
class TSingleton
{
public:
    virtual ~TSingleton() = default;

    static T& Instance();
    static void Initialize()
    {
        if (!IsLoad)
            Instance();
    }
    static void Reset()
    {
        _instance.reset();
        IsLoad = false;
    }

    static inline bool IsLoad = false;

protected:
    TSingleton() = default;
    virtual void OnInitialize() = 0;

private:
    static inline std::unique_ptr<T> _instance;
};

template <typename T>
T& TSingleton<T>::Instance()
{
    if (!_instance)
    {
        _instance.reset(new T());
        static_cast<TSingleton<T>&>(*_instance).OnInitialize();
        IsLoad = true;
    }
    return *_instance;
}
