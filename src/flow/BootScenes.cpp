/*
 * Fills two lookup tables for the boot chain: component names to classes, and scene names to the
 * functions that build them. LogoScene, TitleScene and OpeningScene are instantiated from
 * templates that name their components, so the components have to be registered before such a
 * scene is built.
 */
#include "flow/BootScenes.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/TemplateLibrary.h"
#include "flow/ConsentDialogView.h"
#include "flow/ConsentPreference.h"
#include "flow/LogoScene.h"
#include "flow/NotifyGuestLogin.h"
#include "flow/OpeningManager.h"
#include "flow/OpeningNarration.h"
#include "flow/OpeningScene.h"
#include "flow/OpeningTimelinePlayer.h"
#include "flow/StartupNotice.h"
#include "flow/TestScript.h"
#include "flow/TitleScene.h"

void BootScenes::RegisterComponents()
{
    using engine::ComponentRegistry;
    // The strings are what the templates refer to, so they must stay as they are even when a class
    // is renamed.
    ComponentRegistry::Register<LogoScene>("LogoScene");
    ComponentRegistry::Register<TitleScene>("TitleScene");
    ComponentRegistry::Register<OpeningScene>("OpeningScene");
    ComponentRegistry::Register<OpeningManager>("OpeningManager");
    // Field ties a name used by the template to the member that takes its value.
    ComponentRegistry::Register<OpeningTimelinePlayer>("OpeningTimelinePlayer")
        .Field("sequenceSeconds", &OpeningTimelinePlayer::SequenceSeconds);
    ComponentRegistry::Register<ConsentPreference>("ConsentPreference");
    ComponentRegistry::Register<ConsentDialogView>("ConsentDialogView");
    ComponentRegistry::Register<StartupNotice>("StartupNotice");
    ComponentRegistry::Register<NotifyGuestLogin>("NotifyGuestLogin");
    ComponentRegistry::Register<OpeningNarration>("OpeningNarration")
        .Field("captionKeys", &OpeningNarration::CaptionKeys)
        .Field("hintKey", &OpeningNarration::HintKey)
        .Field("skipKey", &OpeningNarration::SkipKey);
}

void BootScenes::RegisterScenes(engine::SceneManager& scenes)
{
    const auto fromTemplates = [](std::initializer_list<const char*> templates)
    {
        // The builder runs later, when the initializer_list's array is gone, so the names are
        // copied into strings that the lambda owns.
        std::vector<std::string> names(templates.begin(), templates.end());
        return [names](engine::Scene&)
        {
            // Built in list order; a template that fails is logged and the loop goes on to the
            // next.
            for (const std::string& name : names)
                if (!engine::TemplateLibrary::Instantiate("Scene/" + name))
                    engine::Log::Error("the scene template \"Scene/{}\" cannot be built", name);
        };
    };
    scenes.RegisterBuilder("FirstScene", [](engine::Scene&)
                           { engine::GameObject::Create("TestScript").AddComponent<TestScript>(); });
    scenes.RegisterBuilder("LogoScene", fromTemplates({"LogoScene"}));
    // Instantiates "Scene/EffectCanvas" first, then "Scene/TitleScene".
    scenes.RegisterBuilder("TitleScene", fromTemplates({"EffectCanvas", "TitleScene"}));
    scenes.RegisterBuilder("OpeningScene", fromTemplates({"OpeningScene"}));
    scenes.RegisterBuilder("GameScene", [](engine::Scene&) {});
}
