#include "ui/hud/UCombatPowerViewerUI.h"

#include "core/DigitExtension.h"
#include "core/NetFormat.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "player/Player.h"
#include "ui/hud/HudRect.h"
#include "ui/hud/SlideNoticeAnimation.h"

#include <cmath>

namespace
{
constexpr float kFadeSeconds = 0.2f;
constexpr float kHoldSeconds = 0.6f;
constexpr engine::Vector2 kTarget{0.0f, 30.0f};

void FitToText(engine::ui::Label& label)
{
    HudRect::Of(label).SetSizeDelta(label.GetPreferredValues());
}
} // namespace

void UCombatPowerViewerUI::InitReference()
{
    _layoutImg = &Require<engine::ui::Image>("Img_Layout");
    _combatMark = &Require<engine::ui::Image>("Img_Layout/Img_Mark");
    _currentCombatPowerText = &Require<engine::ui::Label>("Img_Layout/Text_CombatPower");
    _deltaAmountText = &Require<engine::ui::Label>("Img_Layout/Text_Delta");
    _stringBuilder = kUp;
    _powerChanges = Player::ChangeCombatPowerEvent().Connect(
        engine::Delegate<void(double, double)>::Bind<&UCombatPowerViewerUI::ViewDeltaPower>(*this));
}

void UCombatPowerViewerUI::OnDestroy()
{
    _powerChanges.Disconnect();
}

void UCombatPowerViewerUI::ViewDeltaPower(double prevPower, double currentPower)
{
    // The toast tells what the player reads: a change that leaves the shown power as it was is none,
    // and the difference is that of the two shown values (10.5 to 12.5 rises by 2.0, never by a
    // hidden 2.09 or, below one, by "0").
    const std::string before = DigitExtension::ToCurrencyString(prevPower);
    const std::string now = DigitExtension::ToCurrencyString(currentPower);
    if (before == now || !std::isfinite(prevPower) || !std::isfinite(currentPower))
        return;
    _isPhaseUp = currentPower - prevPower > 0;
    _currentCombatPowerText->SetText(now);
    FitToText(*_currentCombatPowerText);
    _stringBuilder = std::string(_isPhaseUp ? kUp : kDown) + DeltaText(before, now);
    _deltaAmountText->SetText(_stringBuilder);
    FitToText(*_deltaAmountText);
    Enable();
    _animation = StartCoroutine(IEStartAnimation(), "UCombatPowerViewerUI::IEStartAnimation");
}

std::string UCombatPowerViewerUI::DeltaText(const std::string& before, const std::string& now)
{
    const double delta =
        std::abs(DigitExtension::ToCurrencyDouble(now) - DigitExtension::ToCurrencyDouble(before));
    // Below one the shown values differ in their one decimal, which the difference keeps.
    return delta < 1.0 ? NetFormat::Format(delta, "F1") : DigitExtension::ToCurrencyString(delta);
}

void UCombatPowerViewerUI::Enable()
{
    // The slide runs beside the animation, so both go.
    StopAllCoroutines();
    _animation = {};
    for (engine::ui::Graphic* g : std::initializer_list<engine::ui::Graphic*>{
             _layoutImg, _combatMark, _currentCombatPowerText, _deltaAmountText})
        g->SetColor(engine::Color::clear());
    gameObject().SetActive(true);
}

void UCombatPowerViewerUI::Disable()
{
    gameObject().SetActive(false);
}

engine::Routine UCombatPowerViewerUI::IEStartAnimation()
{
    const engine::Color phase = _phaseColor[_isPhaseUp ? 0 : 1];
    // Named first: GCC 12 mishandles a braced list inside a co_await operand.
    std::vector<SlideNoticeAnimation::Element> elements{{_currentCombatPowerText, engine::Color::white()},
                                                        {_combatMark, engine::Color::white()},
                                                        {_layoutImg, engine::Color::white()},
                                                        {_deltaAmountText, phase}};
    co_await SlideNoticeAnimation::Play(*this, HudRect::Of(*this), std::move(elements), kFadeSeconds, kTarget,
                                        kHoldSeconds);
    _animation = {};
    Disable();
}
