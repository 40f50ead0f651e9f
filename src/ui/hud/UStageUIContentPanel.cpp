/*
 * Takes a content panel from binding through its opening slide to following the fight. Enable
 * resets the panel, fills its texts, activates it and starts the slide if the mode has one.
 * LateUpdate does nothing until _isActive is set, which the end of the slide does before telling
 * the mode's framework. A panel without a slide has to set the flag itself in ResetPanel, as the
 * gold dungeon's does.
 */
#include "ui/hud/UStageUIContentPanel.h"

#include "battle/actors/Actor.h"
#include "battle/stages/DungeonFramework.h"
#include "battle/stages/SBDFramework.h"
#include "battle/stages/StageManager.h"
#include "core/CoroutineUtility.h"
#include "core/TimeManager.h"
#include "data/LocalizingManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "player/Player.h"
#include "ui/framework/SwitchButton.h"
#include "ui/hud/HudRect.h"

void UStageUIContentPanel::InitReference()
{
    engine::GameObject& title = Child("BG/Layout/Image_Title");
    _nameText = title.GetComponentInChildren<engine::ui::Label>(true);
    if (!_nameText)
        throw std::runtime_error(
            fmt::format("screen '{}': 'BG/Layout/Image_Title' has no text", gameObject().name()));
    _explanationText = &Require<engine::ui::Label>("BG/Layout/Text_Explanation");
    _runawayButton = &Require<SwitchButton>("Btn_Runaway");
    _runawayButton->onClick.Add(engine::Delegate<void()>::Bind<&UStageUIContentPanel::OnClickRunaway>(*this));
    // Comes last, so the derived panel can build on the shared references. The glow image and the
    // time bar are left for it to bind, since their paths differ between panels.
    BindPanel();
}

void UStageUIContentPanel::Enable()
{
    // Resetting before activation keeps the values of the last run from showing.
    ResetPanel();
    OnRefresh();
    UStageUIPanel::Enable();
    if (_hasStartAnimation)
        StartCoroutine(IEStartAnimation(), "UStageUIContentPanel::IEStartAnimation");
}

void UStageUIContentPanel::OnRefresh()
{
    _nameText->SetText(LocalizingManager::GetLocalizing(_titleKey));
    _explanationText->SetText(LocalizingManager::GetLocalizing(_explanationKey));
}

engine::Routine UStageUIContentPanel::IEStartAnimation()
{
    // Drops in from above the screen's top edge.
    engine::RectTransform& rect = HudRect::Of(*this);
    // The position at the start of the slide is also its end point. With a resting y of -50 the
    // panel starts at 550 and comes down to -50 in half a second.
    const engine::Vector2 rest = rect.anchoredPosition();
    co_await CoroutineUtility::UIAnchoredPositionLerp(rect, {rest.x, rest.y + 600.0f}, rest,
                                                      kStartAnimationSeconds);
    OnFinishiStartAnimation();
}

void UStageUIContentPanel::OnFinishiStartAnimation()
{
    _isActive = true;
    // The two framework types are tried in turn for their own OnEndAnimationEvent. With no
    // framework both casts give null, and the panel merely begins to follow.
    StageFramework* framework = ModeFramework();
    if (auto* dungeon = dynamic_cast<DungeonFramework*>(framework))
        dungeon->OnEndAnimationEvent();
    else if (auto* sbd = dynamic_cast<SBDFramework*>(framework))
        sbd->OnEndAnimationEvent();
}

bool UStageUIContentPanel::CanRunAway() const
{
    // A missing hero, or a character that is not an Actor, gives null and counts as unable to run
    // away.
    const auto* hero = dynamic_cast<const Actor*>(Player::PlayerCharacter().Get());
    return hero && hero->FSMState() != eFSMState::Death;
}

void UStageUIContentPanel::UpdateRunawayButton()
{
    const bool usable = CanRunAway();
    // Compares with the button's own state, so its image is swapped only when usability changes,
    // for example on the hero's death, and not on each followed frame.
    if (usable != _runawayButton->interactable())
    {
        _runawayButton->SetInteractable(usable);
        _runawayButton->SetImage(usable);
    }
}

void UStageUIContentPanel::LateUpdate()
{
    if (!_isActive)
        return;
    StepGlow(_glowImage);
    SetTimeBar(_timeProgressImg, ModeFramework());
    Follow();
    UpdateRunawayButton();
}

void UStageUIContentPanel::OnClickRunaway()
{
    // The time flow is switched off before the normal stage is set up. Each manager is checked on
    // its own, so a missing one skips just its own step.
    if (TimeManager::HasInstance())
        TimeManager::Instance().IsActiveTimeFlow = false;
    if (StageManager::HasInstance())
        StageManager::Instance().SetupStage(eContentsType::Normal, CurrentStageIndex());
}
