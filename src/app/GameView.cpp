#include "app/GameView.h"

#include "engine/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "flow/GuideManager.h"
#include "flow/QuestManager.h"
#include "flow/ScriptRunner.h"
#include "flow/ToastMessageManager.h"
#include "ui/framework/FrameworkComponents.h"
#include "ui/framework/GameUI.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/FieldUI.h"
#include "ui/hud/HudComponents.h"
#include "ui/hud/USlideNotificationViewer.h"

namespace app
{

GameView::~GameView()
{
    if (ToastMessageManager::HasInstance() && HudLink::SlideNotificationViewer())
        ToastMessageManager::Instance().SetView(nullptr);
    // The field layer and the tutorial overlays.
    if (ScriptRunner::Overlay() == &scriptOverlays_)
        ScriptRunner::SetOverlay(nullptr);
    GuideManager::SetButtons(nullptr);
    if (UIManager::HasInstance())
        if (FieldUI* field = UIManager::Instance().FieldUI())
            field->Detach();
    if (QuestManager::HasInstance())
        QuestManager::Instance().SetView(nullptr);
    if (&engine::ui::Label::fontMetrics() == &fonts_)
        engine::ui::Label::SetFontMetrics(nullptr);
}

bool GameView::Open(std::unique_ptr<engine::render::RenderBackend> backend, std::string& error)
{
    if (!fonts_.Open(error))
        return false;
    // Labels measure with the fonts they are drawn with.
    engine::ui::Label::SetFontMetrics(&fonts_);
    drawer_ = std::make_unique<engine::render::FrameDrawer>(std::move(backend));
    drawer_->AddSource(battleView_);
    drawer_->AddSource(world_);
    drawer_->AddSource(canvases_);
    return true;
}

void GameView::AttachStory(bool tutorialOverlays)
{
    if (tutorialOverlays)
        ScriptRunner::SetOverlay(&scriptOverlays_);
}

void GameView::AttachTutorial(bool tutorialOverlays)
{
    AttachStory(tutorialOverlays);
    GuideManager::SetButtons(&guideButtons_);
    // A locked button's hint slides in as a text notice, when one is free to show.
    guideButtons_.SetNotices(
        []
        {
            const USlideNotificationViewer* notices = HudLink::SlideNotificationViewer();
            return notices && notices->IsLetterViewerAvailable();
        },
        [](const std::string& text)
        {
            if (USlideNotificationViewer* notices = HudLink::SlideNotificationViewer())
                notices->EnableLetterWithText(text);
        });
}

void GameView::AttachToBattle(bool tutorialOverlays)
{
    FrameworkComponents::Register();
    HudComponents::Register();
    if (!engine::GameObject::Find("EventSystem"))
    {
        auto& events = engine::GameObject::Create("EventSystem");
        events.AddComponent<engine::ui::EventSystem>();
        engine::GameObject::DontDestroyOnLoad(events);
    }
    UIManager& ui = UIManager::Instance();
    if (GameUI* game = ui.GameUIRoot())
        game->Enable();
    // Toasts slide in as notices.
    if (USlideNotificationViewer* notices = HudLink::SlideNotificationViewer())
        ToastMessageManager::Instance().SetView(notices);
    // The field layer and the tutorial overlays.
    if (FieldUI* field = ui.FieldUI())
        field->Attach();
    AttachTutorial(tutorialOverlays);
    // The quest panels take over from the battle's stand-in: the player claims by tapping.
    QuestManager::Instance().SetView(&quests_);
}

} // namespace app
