#pragma once

#include "ui/framework/GameUIFixture.h"
#include "ui/hud/HudLink.h"

#include <string>

namespace testing_support
{

// The game canvas with the HUD's screens, opened as the game opens it.
class HudFixture : public GameUIFixture
{
protected:
    HudFixture() { Open(); }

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
