/*
 * Reveals the items of a finished run one by one, each tile flying out of a count-down box. Enable
 * with arguments fills the tiles and texts, collapses the points box and opens the panel;
 * OnFinishiStartAnimation then starts IEDrawInventory, which drives the rest. That loop starts
 * separate coroutines for a tile's growth, flight and delayed icon and does not wait for them.
 * They share _hurried: once a touch sets it, the tiles that follow grow in place with shorter
 * times. Disable sets up the normal stage again and hides the panel.
 */
#include "ui/results/UResultUI_SBD.h"

#include "battle/stages/StageManager.h"
#include "core/DigitExtension.h"
#include "data/LocalizingManager.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask2D.h"
#include "player/Player.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/GradeSprite.h"
#include "ui/framework/UISound.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr std::int32_t kOpenSound = 10004;
constexpr std::int32_t kPointSound = 10008;
constexpr const char* kTile = "UI/ResultUI/GradeSprite";
constexpr const char* kDrawing = "IsDrawing";
// Peak scale of the growth: a tile goes from 0 up to this and then settles at 1.
constexpr float kGrow = 1.4f;
constexpr float kFly = 0.4f;

void SetScale(engine::Transform& t, float s)
{
    t.SetLocalScale({s, s, 1.0f});
}

// Interpolates direction and length apart, so a tile swings out of the count-down box.
engine::Vector3 Slerp(engine::Vector3 a, engine::Vector3 b, float t)
{
    // The last frame of a flight usually overshoots: 0.42 s elapsed of 0.4 s would give 1.05.
    t = std::clamp(t, 0.0f, 1.0f);
    const float la = a.magnitude();
    const float lb = b.magnitude();
    // A vector of almost no length has no direction to divide out, so the straight line is used.
    if (la < 1e-5f || lb < 1e-5f)
        return engine::Vector3::Lerp(a, b, t);
    const engine::Vector3 na = a * (1.0f / la);
    const engine::Vector3 nb = b * (1.0f / lb);
    // Rounding can push the product of two unit vectors slightly past 1, for which acos returns
    // NaN.
    const float dot = std::clamp(engine::Vector3::Dot(na, nb), -1.0f, 1.0f);
    const float angle = std::acos(dot);
    engine::Vector3 dir = na;
    // For nearly equal directions the sine is close to 0 and the division would blow up; keeping
    // the direction of a is accurate enough.
    if (angle > 1e-4f)
    {
        const float s = std::sin(angle);
        dir = na * (std::sin((1.0f - t) * angle) / s) + nb * (std::sin(t * angle) / s);
    }
    // Example: from (2,0,0) to (0,4,0) at t = 0.5 the angle is 90 degrees, both weights are 0.707
    // and the length is 3, giving about (2.12, 2.12, 0). A straight line would pass through
    // (1,2,0).
    return dir * (la + (lb - la) * t);
}
} // namespace

void UResultUI_SBD::InitReference()
{
    engine::GameObject& scroll = Child("Scroll View");
    _grid.Bind(scroll.transform(), kTile, false);
    _rectMaskForContents = &Require<engine::ui::RectMask2D>("Scroll View");
    _titleText = &Require<engine::ui::Label>("AfterLayout/Text_Title");
    _resultText = &Require<engine::ui::Label>("AfterLayout/Text_Result");
    _successBtn = &Require<engine::ui::Button>("Btn_Exit");
    _successBtn->onClick.Add(engine::Delegate<void()>::Bind<&UResultUI_SBD::Disable>(*this));
    _successText = _successBtn->gameObject().GetComponentInChildren<engine::ui::Label>(true);
    _levelText = Child("BeforeLayout").GetComponentInChildren<engine::ui::Label>(true);
    _countText = scroll.GetComponentInChildren<engine::ui::Label>(true);
    // These three are used without checks later on, so a layout without them fails here; the
    // animator may be missing and is tested at each use.
    if (!_successText || !_levelText || !_countText)
        throw std::runtime_error("screen 'SBDResult': the exit, the count-down or the points lack a text");
    // The points box is whatever object holds the count label, and its name builds the path to the
    // icon, so the code does not depend on that name.
    _resultCountParent = &_countText->transform().parent()->gameObject();
    _resultCountImage =
        &Require<engine::ui::Image>("Scroll View/" + _resultCountParent->name() + "/Img_Icon");
    _animator = BindAnimator();
}

void UResultUI_SBD::Enable(const std::vector<ItemRewardStruct>& resultArr, double rewardPoint,
                           double accmulateDamage)
{
    // A reveal that did not reach its end would have left this flag set.
    if (_animator)
        _animator->SetBool(kDrawing, false);
    _resultCountParent->SetActive(false);
    // Collapsed to nothing, so the box does not flash at full size when the reveal activates it.
    SetScale(_resultCountParent->transform(), 0.0f);
    _resultCount = static_cast<std::int32_t>(resultArr.size());
    _grid.Fill(resultArr.size(), true,
               [&resultArr](GradeSprite& tile, std::size_t i)
               {
                   const ItemRewardStruct& item = resultArr[i];
                   const GradeTileGrid::Look look = GradeTileGrid::Lookup(item.Type, item.Index);
                   tile.Enable(look.icon);
                   tile.SetGrade(look.grade);
                   tile.SetText(std::to_string(item.Count));
               });
    // One more than the items, because the points box leaves the count-down first. With 5 items it
    // reads 6, then 5 once the points box starts, then 4 down to 0 as the tiles follow.
    _levelText->SetText(std::to_string(_resultCount + 1));
    _countText->SetText(DigitExtension::ToCurrencyStringZeroPoint(rewardPoint));
    // Kept as finished text, so that OnRefresh can rebuild the line in another language without
    // the number.
    _damage = DigitExtension::ToCurrencyStringZeroPoint(accmulateDamage);
    _resultText->SetText(LocalizingManager::GetLocalizing(516) + " : " + _damage);
    _hurried = false;
    Enable();
}

void UResultUI_SBD::Enable()
{
    // Undoes the lock that Disable puts on the button.
    _successBtn->SetInteractable(true);
    Refresh();
    // Removes the padding that the end of an earlier reveal left on the mask.
    _rectMaskForContents->SetPadding({});
    if (auto* grid = dynamic_cast<engine::RectTransform*>(_grid.ContentsLayout()))
        grid->SetAnchoredPosition({0, 0});
    gameObject().SetActive(true);
    UISound::Play(kOpenSound);
}

void UResultUI_SBD::Disable()
{
    // Locked before the stage is set up, so a second press cannot start that again.
    _successBtn->SetInteractable(false);
    // Without a stage manager or player data the stage step is left out and the panel just closes.
    if (StageManager::HasInstance() && Player::SnapshotDataProperty().HasData())
        StageManager::Instance().SetupStage(eContentsType::Normal, Player::Data().CurrentStageIndex());
    HideOverlay();
    gameObject().SetActive(false);
}

void UResultUI_SBD::OnFinishiStartAnimation()
{
    StartCoroutine(IEDrawInventory(), "damage dummy reveal");
}

void UResultUI_SBD::Result_RewardGarnetImage_Disable()
{
    // Just the icon and the number are hidden; the box around them stays active and can grow and
    // fly while empty.
    _resultCountImage->gameObject().SetActive(false);
    _countText->gameObject().SetActive(false);
}

void UResultUI_SBD::Result_RewardGarnetImage_Enable()
{
    _resultCountImage->gameObject().SetActive(true);
    _countText->gameObject().SetActive(true);
    UISound::Play(kPointSound);
}

bool UResultUI_SBD::AnyTouchDownOrMoving()
{
    // A finger that rests without moving does not count, so a touch held still from before the
    // reveal does not hurry it.
    for (const engine::Touch& touch : engine::Input::touches())
        if (touch.phase == engine::TouchPhase::Began || touch.phase == engine::TouchPhase::Moved)
            return true;
    return false;
}

engine::Routine UResultUI_SBD::IEDrawInventory()
{
    co_await engine::WaitForSecondsRealtime{0.2};
    _resultCountParent->SetActive(true);
    if (_animator)
        _animator->SetBool(kDrawing, true);
    Result_RewardGarnetImage_Disable();
    // Icon and number come back after the same delay as a normal tile's icon, 0.3 s by default.
    StartCoroutine(IEShowRewardPointAfter(Slot_Target_EnableTime), "damage dummy points");
    ImageRectTransformFactors_CoroutineStart(_resultCountParent->transform());
    _levelText->SetText(std::to_string(_resultCount));
    co_await engine::WaitForSecondsRealtime{0.08};
    for (std::int32_t slot = 0; slot < _resultCount;)
    {
        GradeSprite& tile = _grid.Tile(static_cast<std::size_t>(slot));
        // The flag is read before the touch test below, so the tile on which a touch is noticed
        // still gets the full treatment. A touch seen at slot 3 lets tile 3 fly with the long icon
        // delay, shortens the wait after it to 0.025 s, and tile 4 is the first to grow in place.
        Image_IconAndBackground_EnOrDisable_Whilst_Coroutine(tile, _hurried);
        if (_hurried)
            ImageRectTransformFactors_SkipAnimation(tile.transform());
        else
        {
            if (AnyTouchDownOrMoving())
                _hurried = true;
            ImageRectTransformFactors_CoroutineStart(tile.transform());
        }
        ++slot;
        _levelText->SetText(std::to_string(_resultCount - slot));
        co_await engine::WaitForSecondsRealtime{_hurried ? 0.025 : 0.05};
    }
    if (_animator)
        _animator->SetBool(kDrawing, false);
    // Leaves the last tile time to finish: a normal one needs about 0.3 + 0.1 + 0.1 s to grow and
    // settle, and its flight takes 0.4 s.
    co_await engine::WaitForSecondsRealtime{1.2};
    _rectMaskForContents->SetPadding({0, 0, 210, 0});
    if (_animator)
        _animator->SetTrigger("ChangeTrigger");
}

engine::Routine UResultUI_SBD::IEShowRewardPointAfter(float delay)
{
    co_await engine::WaitForSeconds{delay};
    Result_RewardGarnetImage_Enable();
}

void UResultUI_SBD::Image_IconAndBackground_EnOrDisable_Whilst_Coroutine(GradeSprite& tile,
                                                                         bool isRequestedSkip)
{
    // The fading background shows alone first; the coroutine started below swaps it for the icon.
    tile.ImageDisble();
    tile.EnableFadeBG();
    tile.PlayFadeInMusic();
    StartCoroutine(
        IEShowIconAfter(tile, isRequestedSkip ? Slot_Target_EnableTime_UnderSkip : Slot_Target_EnableTime),
        "damage dummy tile");
}

engine::Routine UResultUI_SBD::IEShowIconAfter(GradeSprite& tile, float delay)
{
    co_await engine::WaitForSeconds{delay};
    tile.ImageEnable();
    tile.DisableFadeBG();
}

void UResultUI_SBD::ImageRectTransformFactors_CoroutineStart(engine::Transform& transform)
{
    StartCoroutine(IEImageScaleFactor(transform, 0.3f), "damage dummy grow");
    StartCoroutine(IEImagePositionFactor(transform), "damage dummy fly");
}

void UResultUI_SBD::ImageRectTransformFactors_SkipAnimation(engine::Transform& transform)
{
    // No flight is started, so the tile stays at its place in the grid and grows three times as
    // fast.
    StartCoroutine(IEImageScaleFactor(transform, 0.1f), "damage dummy grow");
}

engine::Routine UResultUI_SBD::IEImageScaleFactor(engine::Transform& transform, float time)
{
    float elapsed = 0.0f;
    while (elapsed < time)
    {
        elapsed += engine::Time::deltaTime();
        // The clamp makes the last step land exactly on the peak. With time at 0.3, half way
        // through at 0.15 s the scale is 0.7.
        SetScale(transform, kGrow * std::clamp(elapsed / time, 0.0f, 1.0f));
        co_await engine::WaitForNextFrame{};
    }
    co_await engine::WaitForSecondsRealtime{0.1};
    elapsed = 0.0f;
    while (elapsed < 0.1f)
    {
        elapsed += engine::Time::deltaTime();
        // Shrinks from the peak to 1 after the short hold: half way it is 1.4 - 0.4 * 0.5 = 1.2.
        SetScale(transform, kGrow + (1.0f - kGrow) * std::clamp(elapsed / 0.1f, 0.0f, 1.0f));
        co_await engine::WaitForNextFrame{};
    }
}

engine::Routine UResultUI_SBD::IEImagePositionFactor(engine::Transform& transform)
{
    // The resting place is read before the first move; once the flight has begun, the position is
    // just a point on the path.
    const engine::Vector3 target = transform.position();
    const engine::Vector3 start = _levelText->transform().parent()->position();
    float elapsed = 0.0f;
    while (elapsed < kFly)
    {
        elapsed += engine::Time::deltaTime();
        transform.SetPosition(Slerp(start, target, elapsed / kFly));
        co_await engine::WaitForNextFrame{};
    }
    // Sets the exact resting place, free of the rounding in the interpolation.
    transform.SetPosition(target);
}

void UResultUI_SBD::OnRefresh()
{
    _titleText->SetText(LocalizingManager::GetLocalizing(515));
    // The width follows the translated text while the height is kept.
    _titleText->rectTransform().SetSizeDelta(
        {_titleText->preferredWidth(), _titleText->rectTransform().sizeDelta().y});
    _successText->SetText(LocalizingManager::GetLocalizing(110));
    _resultText->SetText(LocalizingManager::GetLocalizing(516) + " : " + _damage);
}
