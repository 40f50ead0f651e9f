#pragma once

#include "ui/hud/HudFixture.h"
#include "ui/hud/HudLink.h"

#include <stdexcept>
#include <string>

namespace testing_support
{

// The HUD opened as the game opens it, with the link the battle and the player model reach it by.
class HudScreenFixture : public HudFixture
{
protected:
    HudScreenFixture() { Open(); }

    template <typename T>
    T& Component(const std::string& path)
    {
        engine::GameObject* go = driver.Find(path);
        EXPECT_NE(go, nullptr) << path;
        T* c = go ? go->GetComponent<T>() : nullptr;
        if (!c)
            throw std::runtime_error("no component at " + path);
        return *c;
    }
    bool Active(const std::string& path) const
    {
        const engine::GameObject* go = driver.Find(path);
        return go && go->activeInHierarchy();
    }
    HudLink hud;
};

} // namespace testing_support
