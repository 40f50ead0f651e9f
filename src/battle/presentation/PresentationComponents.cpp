/*
 * Ties component names to their C++ types in the engine's registry, so that object templates can
 * name them.
 */
#include "battle/presentation/PresentationComponents.h"

#include "battle/presentation/AudioSourceInstance.h"
#include "battle/presentation/Background.h"
#include "battle/presentation/BaseCamera.h"
#include "battle/presentation/MainCamera.h"
#include "battle/presentation/OrthographicCamera.h"
#include "battle/presentation/ScreenTransitionEffect.h"
#include "battle/presentation/ScreenTransitionProcess.h"
#include "engine/ComponentRegistry.h"

void RegisterPresentationComponents()
{
    using engine::ComponentRegistry;
    // The strings are the keys that templates use, so renaming one here means changing the
    // templates that name it.
    ComponentRegistry::Register<AudioSourceInstance>("AudioSourceInstance");
    ComponentRegistry::Register<Background>("Background");
    ComponentRegistry::Register<BaseCamera>("BaseCamera");
    ComponentRegistry::Register<MainCamera>("MainCamera");
    // A field bound by member pointer can be given under its name; the registrations without Field
    // expose none here.
    ComponentRegistry::Register<OrthographicCamera>("OrthographicCamera")
        .Field("orthographicSize", &OrthographicCamera::orthographicSize);
    ComponentRegistry::Register<ScreenTransitionProcess>("ScreenTransitionProcess");
    ComponentRegistry::Register<ScreenTransitionEffect>("ScreenTransitionEffect")
        .Field("color", &ScreenTransitionEffect::color);
}
