/*
 * Drives the trait tab from the player's traits, locks and points, which it reads afresh on each
 * redraw. A press on the change button goes through OnClickChange, for high grades an overlay that
 * calls back, then StartReroll and the flip coroutine; only the last step, Reroll, changes the
 * traits. The coroutine handle doubles as the busy flag that the cards query through IsRerolling.
 * LateUpdate runs beside this and keeps the point total and the glow current.
 */
#include "ui/screens/character/UTraitRectUI.h"

#include "core/DigitExtension.h"
#include "data/LocalizingManager.h"
#include "data/TraitData.h"
#include "data/TraitSynergyData.h"
#include "data/TraitSynergyTable.h"
#include "data/TraitTable.h"
#include "data/loader/DataManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "player/Player.h"
#include "player/PlayerTrait.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/PanelExit.h"
#include "ui/framework/SwitchButton.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISound.h"
#include "ui/hud/HudLink.h"
#include "ui/hud/USlideNotificationViewer.h"
#include "ui/results/ResultOverlayLink.h"
#include "ui/results/UResultUI.h"
#include "ui/screens/character/SynergySlotElement.h"
#include "ui/screens/character/UTraitElementUI.h"
#include "ui/screens/character/UTraitPercentInfoRect.h"
#include "ui/screens/character/UTraitSynergyEffectRect.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <utility>

namespace
{
constexpr std::int32_t kTitleKey = 1006;
constexpr std::int32_t kChangeKey = 1034;
constexpr std::int32_t kSynergyKey = 9607;
constexpr std::int32_t kRefusedSound = 20008;
constexpr std::int32_t kRerollSound = 20050;
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kRed{1, 0, 0, 1};
constexpr engine::Color kGradeMinColor{1, 1, 1, 0.2f};
constexpr engine::Color kGradeMaxColor{1, 1, 1, 0.7f};

PlayerTrait& Trait()
{
    return Player::SnapshotDataProperty().Trait();
}
} // namespace

UTraitRectUI::UTraitRectUI() = default;
UTraitRectUI::~UTraitRectUI() = default;

void UTraitRectUI::InitReference()
{
    // Differs from a total of 0, so the first LateUpdate writes the label even for a player
    // without points.
    _prevPoint = -1;
    _subjectText = &Require<engine::ui::Label>("Text_Subject");
    _traitPointText = &Require<engine::ui::Label>("Img_PointFrame/Text_Point");
    _traitRequirePointText =
        &Require<engine::ui::Label>(fmt::format("{}/Img_PointFrame/Text_GemText", kChange));
    _traitChangeBtnText = &Require<engine::ui::Label>(fmt::format("{}/Text_Change", kChange));
    _synergyButtonText = &Require<engine::ui::Label>("Btn_SynergyExplanation/text");
    _uTraitPercentInfoRect = &Require<UTraitPercentInfoRect>(kOdds);
    _uTraitPercentInfoRect->Initialize();
    _uTraitSynergyEffectRect = &Require<UTraitSynergyEffectRect>(kSynergy);
    _uTraitSynergyEffectRect->Initialize();
    Require<engine::ui::Button>("Text_Subject/Icon_TraitPercentInfo")
        .onClick.Add([this] { _uTraitPercentInfoRect->Enable(); });
    // Cards get a zero-based slot number while their objects are named from Trait_1. A card's lock
    // toggle redraws the whole tab, since a lock also affects the price and the change button.
    for (int i = 0; i < kSlots; ++i)
    {
        const std::string card = fmt::format("{}/Trait_{}", kCards, i + 1);
        _traitList[static_cast<std::size_t>(i)] = &Require<UTraitElementUI>(card).Initialize(
            i, [this] { Redraw(); }, [this] { return IsRerolling(); });
        _gradeGlows[static_cast<std::size_t>(i)] = &Require<engine::ui::Image>(card + "/Img_GradeGlow");
    }
    Require<engine::ui::Button>("Btn_Exit").onClick.Add([] { PanelExit::Close(); });
    Require<engine::ui::Button>("Btn_SynergyExplanation")
        .onClick.Add([this] { _uTraitSynergyEffectRect->Enable(); });
    _changeButton = &Require<SwitchButton>(kChange);
    _changeButton->onClick.Add([this] { OnClickChange(); });
    for (int i = 0; i < kSlots; ++i)
        synergySlotList.push_back(
            std::make_unique<SynergySlotElement>(Child(fmt::format("{}/Synergy_{}", kBadges, i + 1))));
}

void UTraitRectUI::Enable()
{
    Refresh();
    Redraw();
    gameObject().SetActive(true);
}

// Stops the coroutine before the cards: once StopFlip ends their turning, a coroutine still
// waiting on them would find the wait over and go on to Reroll.
void UTraitRectUI::Disable()
{
    // A re-roll cut short by closing pays nothing and leaves no flip marked.
    StopCoroutine(_elementsRotationCoroutine);
    _elementsRotationCoroutine = {};
    for (UTraitElementUI* card : _traitList)
        card->StopFlip();
    _uTraitPercentInfoRect->Disable();
    _uTraitSynergyEffectRect->Disable();
    gameObject().SetActive(false);
}

void UTraitRectUI::OnRefresh()
{
    _subjectText->SetText(LocalizingManager::GetLocalizing(kTitleKey));
    _traitChangeBtnText->SetText(LocalizingManager::GetLocalizing(kChangeKey));
    _synergyButtonText->SetText(LocalizingManager::GetLocalizing(kSynergyKey));
    _uTraitPercentInfoRect->Refresh();
    _uTraitSynergyEffectRect->Refresh();
    for (UTraitElementUI* card : _traitList)
        card->Refresh();
}

bool UTraitRectUI::IsRerolling() const
{
    return IsRunning(_elementsRotationCoroutine);
}

void UTraitRectUI::Redraw()
{
    OnRedrawElement();
    OnRedrawRequirePoint();
    OnRedrawButtons();
    OnRedrawSynergySlot();
    if (UIManager::HasInstance())
        UIManager::Instance().RaiseAttention(eAttentionType::Trait, Trait().IsAffordableToResetTrait());
}

void UTraitRectUI::OnRedrawElement()
{
    const auto& traits = Player::Data().TraitArray();
    for (std::size_t i = 0; i < _traitList.size(); ++i)
        _traitList[i]->Enable(traits[i]);
}

void UTraitRectUI::OnRedrawRequirePoint()
{
    _traitRequirePointText->SetText(fmt::format("{:.0f}", Trait().GetRequireTraitResetPoint()));
}

// Having no unlocked trait disables the button. With too few points it stays pressable but takes
// its other image and a red price, so that OnClickChange can answer the press with a notice and a
// sound.
void UTraitRectUI::OnRedrawButtons()
{
    const bool unlocked = Trait().IsNonLockedTraitExist();
    const bool affordable = Trait().IsAffordableToResetTrait();
    _changeButton->SetInteractable(unlocked);
    _changeButton->SetImage(unlocked && affordable);
    _traitRequirePointText->SetColor(affordable ? kWhite : kRed);
}

void UTraitRectUI::OnRedrawSynergySlot()
{
    const auto& table = DataManager::Get<TraitSynergyTable>();
    std::vector<std::pair<std::int64_t, std::int32_t>> levels;
    // Gems without a table row or below level 1 are dropped here, so they take up no badge.
    for (const auto& [type, count] : Trait().GetTraiySynergyDic())
        if (const Data::TraitSynergyData* row = table.Item(type))
            if (const std::int32_t level = row->GetLevel(count); level > 0)
                levels.emplace_back(type, level);
    // Highest level first; the stable sort keeps gems of equal level in the order the dictionary
    // gave them. Levels 1, 3, 1 for gems A, B, C come out as B, A, C.
    std::ranges::stable_sort(levels, [](const auto& a, const auto& b) { return a.second > b.second; });
    for (std::size_t k = 0; k < synergySlotList.size(); ++k)
    {
        if (k < levels.size())
            synergySlotList[k]->Enable(levels[k].first, levels[k].second);
        else
            synergySlotList[k]->Disable();
    }
}

void UTraitRectUI::OnClickChange()
{
    if (!Trait().IsAffordableToResetTrait())
    {
        if (USlideNotificationViewer* notices = HudLink::SlideNotificationViewer())
            notices->NotifyLackOfAsset(eAssetType::TraitPoint);
        UISound::Play(kRefusedSound);
        return;
    }
    // A second press during the flips is dropped here, before the sound and before an overlay can
    // open.
    if (IsRerolling())
        return;
    UISound::Play(kRerollSound);
    const SnapshotData& save = Player::Data();
    const auto& table = DataManager::Get<TraitTable>();
    // Looks only at unlocked slots, since those are what the re-roll replaces. One trait graded
    // above A is enough; a slot whose id has no table row does not count.
    bool high = false;
    for (std::size_t i = 0; i < kSlots; ++i)
        if (!save.TraitLock()[i])
            if (const Data::TraitData* trait = table.Item(save.TraitArray()[i]))
                high = high || static_cast<int>(trait->Grade) > static_cast<int>(eTraitGrade::A);
    // With a high grade at stake the re-roll waits for the overlay's callback. Nothing has been
    // paid or flipped yet, so without the callback the traits stay as they are.
    if (high)
    {
        if (UResultUI* overlay = ResultOverlayLink::Overlay())
            overlay->ViewTraitResult([this] { StartReroll(); });
        return;
    }
    StartReroll();
}

void UTraitRectUI::StartReroll()
{
    // The overlay's callback can arrive after the tab was closed or another re-roll began, so both
    // are checked here and not only at the press.
    if (IsRerolling() || !gameObject().activeInHierarchy())
        return;
    _elementsRotationCoroutine = StartCoroutine(FlipButtons_And_Execute_Actions([this] { Reroll(); }));
}

void UTraitRectUI::Reroll()
{
    // Checked again: the price or the locks may have changed since the press.
    if (Trait().IsNonLockedTraitExist() && Trait().IsAffordableToResetTrait())
    {
        Trait().ResetTrait();
        Player::UpdateCombatPower();
    }
    // Runs even when the check above refused, so the price and the button show the state that
    // caused the refusal.
    Redraw();
}

engine::Routine UTraitRectUI::FlipButtons_And_Execute_Actions(std::function<void()> action)
{
    const auto& locks = Player::Data().TraitLock();
    // Locked cards stay still. The other flips all start in this pass and so run side by side.
    for (std::size_t i = 0; i < kSlots; ++i)
        if (!locks[i])
            _traitList[i]->FlipElementUI();
    // Waits for the cards one after another, which lasts as long as the slowest flip, not the sum;
    // a card that is not turning costs no frame. The action comes after the loop, so the new
    // traits are drawn on cards that are back in place.
    for (UTraitElementUI* card : _traitList)
        while (card->IsRotating())
            co_await engine::WaitForNextFrame{};
    action();
}

void UTraitRectUI::LateUpdate()
{
    const double points = Player::Data().TraitPoint();
    // Formats the text only when the total changes, not on every frame. The floor drops part
    // points: 12.9 is shown as 12.
    if (points != _prevPoint)
    {
        _prevPoint = points;
        _traitPointText->SetText(DigitExtension::ToCurrencyStringZeroPoint(std::floor(points)));
    }
    OnUpdateGlowGradeText();
}

void UTraitRectUI::OnUpdateGlowGradeText()
{
    const float dt = engine::Time::deltaTime();
    // The time runs up to kGlowTime and back down, so a full pulse takes about 3 seconds. Passing
    // either end by part of a frame is what turns the direction, and the clamp below keeps t
    // within 0 and 1 meanwhile.
    _flashElapsedTime += _isInverse ? -dt : dt;
    if (_flashElapsedTime > kGlowTime)
        _isInverse = true;
    else if (_flashElapsedTime < 0)
        _isInverse = false;
    const float t = std::clamp(_flashElapsedTime / kGlowTime, 0.0f, 1.0f);
    // At 0.75 s t is 0.5 and the alpha 0.2 + 0.5 * 0.5 = 0.45, halfway between dimmest and
    // brightest.
    const engine::Color glow{1, 1, 1, kGradeMinColor.a + (kGradeMaxColor.a - kGradeMinColor.a) * t};
    for (engine::ui::Image* image : _gradeGlows)
        image->SetColor(glow);
}
