/*
 * Builds the UI world that a test starts from and undoes its global settings afterwards. Input,
 * component types, text metrics and the sprite cache are set before the first object is created,
 * and one frame then runs so that the test begins with a started canvas. Tests add nodes under
 * that canvas, run frames to let changes take effect and act on the result through the driver.
 */
#pragma once

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "support/EngineFixture.h"
#include "support/FixedAdvanceFontMetrics.h"
#include "support/UiDriver.h"

#include <string>

namespace testing_support
{

// A fresh engine with an overlay canvas filling a 540x960 screen, an event system, fixed text
// metrics and a driver.
class UiFixture : public EngineFixture
{
protected:
    UiFixture() : driver(engine())
    {
        engine::Input::Reset();
        engine::ComponentRegistry::RegisterEngineComponents();
        engine::ui::Label::SetFontMetrics(&metrics_);
        engine::ui::Sprite::Clear();
        engine::GameObject::Create("EventSystem").AddComponent<engine::ui::EventSystem>();
        canvasObject = &engine::GameObject::Create("Canvas", nullptr, true);
        canvas = &canvasObject->AddComponent<engine::ui::Canvas>();
        Frames(1);
    }
    ~UiFixture() override
    {
        // Label was given a pointer to metrics_, a member of this fixture, so it must be cleared
        // before that member is destroyed.
        engine::ui::Label::SetFontMetrics(nullptr);
        engine::Input::Reset();
    }

    void SetScreen(int w, int h)
    {
        engine::Input::SetScreenSize(w, h);
        Frames(1);
    }

public:
    // A UI node placed by its anchors, pivot, anchored position and size delta.
    engine::RectTransform& Node(const std::string& name, engine::Transform* parent,
                                engine::Vector2 anchorMin = {0.5f, 0.5f},
                                engine::Vector2 anchorMax = {0.5f, 0.5f},
                                engine::Vector2 pivot = {0.5f, 0.5f}, engine::Vector2 position = {},
                                engine::Vector2 size = {100, 100})
    {
        // A null parent means the fixture's own canvas, which must then still exist. The last
        // argument asks for a RectTransform, which the unchecked cast below relies on.
        auto& go = engine::GameObject::Create(name, parent ? parent : &canvasObject->transform(), true);
        auto& rt = static_cast<engine::RectTransform&>(go.transform());
        rt.SetAnchorMin(anchorMin);
        rt.SetAnchorMax(anchorMax);
        rt.SetPivot(pivot);
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(position);
        return rt;
    }
    // Both anchors are the parent's centre, so the node does not stretch with its parent and the
    // size given is its own size.
    engine::RectTransform& Centered(const std::string& name, engine::Transform* parent,
                                    engine::Vector2 position, engine::Vector2 size)
    {
        return Node(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    }

protected:
    // Neither pointer owns its object, and neither is reset when a derived fixture destroys the
    // canvas.
    engine::GameObject* canvasObject = nullptr;
    engine::ui::Canvas* canvas = nullptr;
    UiDriver driver;

private:
    FixedAdvanceFontMetrics metrics_;
};

} // namespace testing_support
