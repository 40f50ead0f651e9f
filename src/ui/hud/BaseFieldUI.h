#pragma once

#include "engine/Behaviour.h"

#include <functional>

// The base of every pooled field widget: it is taken from its pool when shown, runs its own timing
// on the late pass, and hands itself back exactly once per showing when it is done.
class BaseFieldUI : public engine::Behaviour
{
public:
    using del_Register = std::function<void(BaseFieldUI&)>;

    // Stores the pool's return callback; the kinds bind their children here too.
    virtual BaseFieldUI& Init(del_Register reg);
    bool IsShowing() const { return _showing; }

protected:
    // Marks the widget shown and activates it.
    void Show();
    // Hands the widget back to its pool and hides it; a second call in one showing does nothing.
    void ReturnToPool();

private:
    del_Register _register;
    bool _showing = false;
};
