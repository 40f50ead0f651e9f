#pragma once

#include "data/LocalizingManager.h"
#include "data/loader/DataManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SpriteRenderer.h"
#include "engine/TemplateLibrary.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "player/Player.h"
#include "player/PlayerContext.h"
#include "player/SnapshotData.h"
#include "player/SoundLink.h"
#include "support/EngineFixture.h"
#include "support/FixedAdvanceFontMetrics.h"
#include "support/UiDriver.h"
#include "ui/framework/FrameworkComponents.h"
#include "ui/framework/GameUI.h"
#include "ui/framework/SpineGraphicController.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISound.h"
#include "ui/framework/UMainUI.h"
#include "ui/hud/HudComponents.h"

#include <memory>
#include <string>
#include <vector>

namespace testing_support
{

class SoundRecorder final : public SoundLink
{
public:
    void PlaySFXMusic(std::int32_t soundIndex) override { played.push_back(soundIndex); }
    std::vector<std::int32_t> played;
};

// The game's screen canvas from its packaged template over a 540 x 960 screen, a new player's
// save, the tables, fixed text metrics, recorded sounds and a driver.
class GameUIFixture : public EngineFixture
{
protected:
    static constexpr const char* kSafe = "UIManager/GameUI/USafeArea/";

    GameUIFixture() : driver(engine())
    {
        engine::Input::Reset();
        engine::Input::SetScreenSize(540, 960);
        engine::Resources::SetRoot(IDLERPG_SOURCE_ASSETS);
        engine::TemplateLibrary::Clear();
        engine::ui::Sprite::Clear();
        engine::ComponentRegistry::RegisterEngineComponents();
        FrameworkComponents::Register();
        HudComponents::Register();
        engine::ui::Label::SetFontMetrics(&metrics_);
        UISound::SetSink(&sounds);
        LocalizingManager::SetLanguageSource([this] { return language; });
        DataManager::LoadTables();
        NewPlayer({});
        engine::GameObject::Create("EventSystem").AddComponent<engine::ui::EventSystem>();
    }
    ~GameUIFixture() override
    {
        if (UIManager::HasInstance())
            engine::GameObject::DestroyImmediate(&UIManager::Instance().gameObject());
        UISound::SetSink(nullptr);
        LocalizingManager::SetLanguageSource(nullptr);
        engine::ui::Label::SetFontMetrics(nullptr);
        engine::Input::SetSafeAreaInset({});
        SpineGraphicController::SetPortraitSource(nullptr);
        Player::Reset();
        DataManager::UnloadTables();
        engine::Input::Reset();
    }

    // A new player at the first stage, reaching the game through `context`.
    static void NewPlayer(const PlayerContext& context)
    {
        Player::Reset(context);
        auto data = std::make_unique<SnapshotData>(DateTime{});
        data->SetCurrentStageIndex(1);
        data->SetIsStageClearUpdateReward(true);
        Player::Initialize(std::move(data));
    }
    // Creates the interface (the game does it once the battle runs) and opens the HUD.
    UIManager& Open()
    {
        UIManager& ui = UIManager::Instance();
        ui.GameUIRoot()->Enable();
        Frames(2);
        sounds.played.clear();
        return ui;
    }
    // A headless move's turns as the player gives them, one a frame, until it gives its turn up.
    template <typename Tapper, typename Move>
    int PlayMove(Tapper& tapper, Move& move, int frameLimit)
    {
        int frames = 0;
        for (bool busy = true; busy && frames < frameLimit; ++frames)
        {
            tapper.Step();
            busy = move.Step(tapper);
            Frames(1);
        }
        return frames;
    }
    // Every hero has a figure in the pool, as in the game (until the test ends).
    static void WithFigures()
    {
        SpineGraphicController::SetPortraitSource(
            [](const std::string& key) -> engine::SkeletonAnimation*
            {
                auto& figure = engine::GameObject::Create("Figure_" + key);
                auto& skeleton = figure.AddComponent<engine::SkeletonAnimation>();
                skeleton.animations = {{"idle", 1.0f}};
                figure.AddComponent<engine::SpriteRenderer>().size = {2.0f, 4.0f};
                return &skeleton;
            });
    }
    static std::string Safe(const std::string& path) { return kSafe + path; }
    static std::string Menu(const std::string& button)
    {
        const bool inLayout = button != "Btn_Post" && button != "Btn_Option" && button != "Btn_Collection" &&
                              button != "Btn_Quest";
        return Safe(std::string("UMenuButtonUI/") + (inLayout ? "Layout/" : "") + button);
    }

    eLanguage language = eLanguage::English;
    SoundRecorder sounds;
    UiDriver driver;

private:
    FixedAdvanceFontMetrics metrics_;
};

} // namespace testing_support
