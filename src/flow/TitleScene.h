#pragma once

#include "engine/Connection.h"
#include "engine/Ref.h"
#include "flow/BaseScene.h"

#include <functional>
#include <string>

namespace engine
{
class RectTransform;
}
namespace engine::ui
{
class Button;
class Graphic;
class Label;
} // namespace engine::ui
class ConsentPreference;
class LoadingPanelLink;
class NotifyGuestLogin;
class OpeningNarration;
class SceneUiLink;
class StartupNotice;
class TitleStartupLink;

// The title: the animation, the consent, the sign-in choice, then the game system's start-up in
// its fixed order, each step waiting frame by frame for its manager. Every wait has an exit: a
// step that fails or does not answer in time shows its notice with retry or quit. On the tap it
// changes to the opening (first login) or to the game.
class TitleScene final : public BaseScene
{
public:
    // The services the start-up needs, the loading panel (none: no panel) and
    // the interface the scene change starts; set by the app before the chain starts.
    static void SetLinks(TitleStartupLink* startup, LoadingPanelLink* loadingPanel, SceneUiLink* ui)
    {
        _startup = startup;
        _loadingPanel = loadingPanel;
        _ui = ui;
    }
    // Unscaled seconds one wait of the start-up may last before its notice shows.
    static void SetStepTimeout(double seconds) { _stepTimeout = seconds; }
    // One line per step that waits and per scene change (the headless run prints them).
    static void SetReporter(std::function<void(const std::string&)> reporter)
    {
        _reporter = std::move(reporter);
    }
    static void Report(const std::string& line);

    void StartScene();
    void InitReference();

    // ---- the buttons' handlers ----
    void OnPlatformLoginBtnPushed();
    void OnGuestLoginBtnPushed();
    void OnGuestLoginConfirmed();
    void OnClickSceneChange();

    // Where the start-up stands (tests read it).
    bool StartupComplete() const { return _complete; }

private:
    enum class StepEnd
    {
        Ready,
        Retry,
        Quit,
    };

    engine::Routine IEStartTitle();
    engine::Routine IETitleAnimation();
    engine::Routine IEShineLogo();
    engine::Routine IELogin(bool isPlatformLogin);
    engine::Routine IEGenerateGameSystem();
    engine::Routine IESceneChange(bool isShowOpening);
    // Waits until `ready`; ends with Retry or Quit when `failed` names a reason (or the wait
    // outlasts the step time-out) and the player has chosen on the notice.
    engine::Routine WaitStep(std::string step, std::function<bool()> ready,
                             std::function<std::string()> failed, StepEnd& end);
    engine::Routine ShowNotice(std::string text, StepEnd& end);
    void ShowLogin();
    void SetLoadingState();

    static inline TitleStartupLink* _startup = nullptr;
    static inline LoadingPanelLink* _loadingPanel = nullptr;
    static inline SceneUiLink* _ui = nullptr;
    static inline double _stepTimeout = 30.0;
    // The pause before a save that did not load is read again, doubled after each failure.
    static constexpr double kFirstSaveRetrySeconds = 1.0;
    static constexpr double kMaxSaveRetrySeconds = 30.0;
    static inline std::function<void(const std::string&)> _reporter;

    ConsentPreference* _consentPreference = nullptr;
    OpeningNarration* _openingUI = nullptr;
    NotifyGuestLogin* _notifyGuestLoginRect = nullptr;
    StartupNotice* _notice = nullptr;
    engine::GameObject* _notifyNewVersionRect = nullptr;
    engine::GameObject* _loginRect = nullptr;
    engine::ui::Button* _sceneChangeEventButton = nullptr;
    engine::ui::Label* _titleText = nullptr;
    engine::ui::Label* _loginAnnounceText = nullptr;
    engine::ui::Label* _versionText = nullptr;
    engine::ui::Graphic* _logo = nullptr;
    engine::ui::Graphic* _logoImg = nullptr;
    engine::ui::Graphic* _TitleImg = nullptr;
    engine::ui::Graphic* _sunShineImg = nullptr;
    engine::RectTransform* _decoLeft = nullptr;
    engine::RectTransform* _decoRight = nullptr;
    engine::RectTransform* _milaImg = nullptr;
    engine::RectTransform* _roseImg = nullptr;
    engine::RectTransform* _titleWord = nullptr;
    engine::Transform* _bg = nullptr;
    LoadingPanelLink* _panel = nullptr;
    engine::Connection _stateLink;
    engine::Connection _progressLink;
    // A new guest's save was made by the sign-in: the start-up does not read it back.
    bool _createdSave = false;
    bool _loggingIn = false;
    bool _complete = false;
    bool _changing = false;
    float _shine = 0.0f;
};
