#pragma once

#include "core/Enums.h"
#include "engine/Behaviour.h"
#include "engine/Delegate.h"

#include <string>
#include <string_view>

namespace engine
{
class GameObject;
}
namespace engine::ui
{
class Label;
}

// The base of every screen, panel, layer and popup: bound once (Initialize), shown and hidden
// any number of times, and re-localised only when the language changed since it last drew.
class UBaseSubUI : public engine::Behaviour
{
public:
    UBaseSubUI& Initialize();
    void Refresh();

    virtual void InitReference() {}
    virtual void DisableWithoutAnimation();
    virtual void Enable() = 0;
    virtual void Disable() = 0;
    virtual void ForceDisable() {}

    bool IsActive() const;
    // What of the screen the back key closes when the player is looking at it: by default the
    // screen while it shows; a panel that stays on screen tells what of it is open.
    virtual bool OpenToBackKey() const { return IsActive(); }
    virtual void CloseByBackKey() { Disable(); }
    // Text from outside the game (mail titles, account names) with the label's tags off, so a
    // "<color=...>" in it shows as written.
    static void ShowOutsideText(engine::ui::Label& label, std::string text);
    eLanguage currentLanguage() const { return _currentLanguage; }

    // Set by an owner that stacks layers inside itself: the layer's close steps back one level.
    engine::Delegate<void()> OnDownShiftLayerLevel;
    // Runs that close, when an owner set one.
    void StepBackLayer()
    {
        if (OnDownShiftLayerLevel)
            OnDownShiftLayerLevel();
    }

protected:
    virtual void OnRefresh() {}
    // A child by path below this screen; a missing one fails loudly with the screen and path.
    engine::GameObject& Child(std::string_view path) const;
    engine::GameObject* OptionalChild(std::string_view path) const;
    template <typename T>
    T& Require(std::string_view path) const;

private:
    eLanguage _currentLanguage = eLanguage::None;
};

#include "engine/GameObject.h"

#include <fmt/format.h>
#include <stdexcept>

template <typename T>
T& UBaseSubUI::Require(std::string_view path) const
{
    engine::GameObject& go = path.empty() ? gameObject() : Child(path);
    if (T* c = go.GetComponent<T>())
        return *c;
    throw std::runtime_error(
        fmt::format("screen '{}': '{}' lacks the component it needs", gameObject().name(), path));
}
