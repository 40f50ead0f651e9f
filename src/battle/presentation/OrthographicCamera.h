#pragma once

#include "engine/Behaviour.h"
#include "engine/Vector2.h"

// Stand-in for the platform's camera: an orthographic view centred on its object, showing
// orthographicSize world units from its centre to the top edge.
class OrthographicCamera : public engine::Behaviour
{
public:
    float orthographicSize = 5.0f;

    // The screen's safe area in pixels (width, height): a portrait phone until the window says
    // otherwise.
    static engine::Vector2 SafeAreaSize() { return SafeArea(); }
    static void SetSafeAreaSize(engine::Vector2 size) { SafeArea() = size; }

private:
    static engine::Vector2& SafeArea()
    {
        static engine::Vector2 size{1080.0f, 2160.0f};
        return size;
    }
};
