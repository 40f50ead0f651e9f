/*
 * Keeps one plunder building's row in step with the save. Binding finds the building, wires the
 * buttons and opens the row if the plunder level allows it; RedrawProgressIcons_InvadableState
 * then settles whether it earns. Income enters through RefreshAccumulatedReward, which has
 * PlayerPlunder settle the cycles that have passed and copies back the piles and the start of the
 * cycle under way. OnUpdate measures the clock against that start and settles again when a cycle
 * is due. A tap goes the other way: the piles are read within their limits, cleared here and in
 * the save, and then granted.
 */
#include "ui/screens/content/plunder/UPlunderElementUI.h"

#include "core/ClientConst.h"
#include "core/DigitExtension.h"
#include "data/LocalizingManager.h"
#include "data/PlunderData.h"
#include "data/PlunderTable.h"
#include "data/loader/DataManager.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "player/Player.h"
#include "player/PlayerPlunder.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/SwitchButton.h"
#include "ui/framework/SwitchImage.h"
#include "ui/framework/UIManager.h"
#include "ui/results/ResultAssets.h"

#include <chrono>
#include <cmath>
#include <fmt/format.h>

namespace
{
// The plunder tutorial's silent collection: the first one that brings the bronze to this.
constexpr double kGuideBronze = 200.0;
} // namespace

// The building and the callbacks are stored before the base class is initialized, because
// InitReference reads _plunderData and returns early without it. Table items count from 1 and rows
// from 0, so row 0 shows item 1. With no table or no item the row stays without a building and
// _timePerCycle keeps its default of 1, which leaves it usable as a divisor.
UPlunderElementUI& UPlunderElementUI::Initialize(int arrayIndex, ZoomIn zoomInMethod, Redraw rectRedrawMethod)
{
    _arrayIndex = arrayIndex;
    if (const PlunderTable* table = DataManager::Find<PlunderTable>())
        _plunderData = table->Item(arrayIndex + 1);
    if (_plunderData)
        _timePerCycle = _plunderData->TimePerCycle;
    ZoomInMethod = std::move(zoomInMethod);
    RectRedrawMethod = std::move(rectRedrawMethod);
    UBaseSubUI::Initialize();
    return *this;
}

// Must run once per row: the click handlers are added, not replaced, so a second run would make
// one tap act twice. The part down to the _plunderData test works without a building; what follows
// reads the building's data and the player's.
void UPlunderElementUI::InitReference()
{
    _selectedLine = &Child(kSelectedLine);
    _conditionRect = &Child(kConditionRect);
    _conditionText = &Require<engine::ui::Label>(kConditionText);
    _levelField = &Child(kLevelField);
    _levelText = _levelField->GetComponentInChildren<engine::ui::Label>(true);
    _progressRect = &Child(kProgressRect);
    _gauge = &Require<SwitchImage>(kGauge);
    _rewardRect = &Child(kRewardRect);
    _rewardText = &Require<engine::ui::Label>(kRewardText);
    // The icon is optional: it is the image on the first child of the reward rect, and stays null
    // if there is no child or the child has no image.
    _incomeIcon = _rewardRect->transform().childCount() > 0
                      ? _rewardRect->transform().GetChild(0).gameObject().GetComponent<engine::ui::Image>()
                      : nullptr;
    _notInvadingRect = &Child(kNotInvadingRect);
    _stateIcon = &Require<SwitchImage>(kStateIcon);
    _attention = &Child(kAttention);
    _bgButton = &Require<SwitchButton>(kBGButton);
    _buildingImage = &Require<engine::ui::Image>(kBuildingImage);
    _nameText = &Require<engine::ui::Label>(kNameText);
    if (!_levelText)
        throw std::runtime_error(
            fmt::format("screen '{}': '{}' has no level text", gameObject().name(), kLevelField));

    // The gauge fills from the left.
    _gauge->SetType(engine::ui::ImageType::Filled);
    _gauge->SetFillMethod(engine::ui::FillMethod::Horizontal);
    _gauge->SwitchSpriteWithoutCondition(ProgressingSprite);
    Require<engine::ui::Button>(kProgressRect)
        .onClick.Add(engine::Delegate<void()>::Bind<&UPlunderElementUI::OnPressedAssetIcon>(*this));
    _bgButton->onClick.Add(engine::Delegate<void()>::Bind<&UPlunderElementUI::OnZoomedIn>(*this));
    _rewardText->SetText("0");
    _selectedLine->SetActive(false);

    // A row bound on its own (the data check) has no building to show.
    if (!_plunderData)
        return;
    if (_incomeIcon)
        _incomeIcon->SetSprite(ResultAssets::AssetIcon(_plunderData->IncomeType));
    _buildingImage->SetSprite(ResultAssets::Sprite(_plunderData->IconPath));
    OnRefresh();
    // The limits are read before the row is opened. Reaching the unlock level is enough: with
    // UnlockLevel 5, a player at level 5 gets an open row and one at level 4 sees the condition
    // text.
    if (PlayerPlunder* plunder = Plunder())
    {
        _maxStorage = plunder->GetMaxStorage(_plunderData->Index);
        _maxExpStorage = plunder->GetMaxExp(_plunderData->Index);
        SetIsClickable(Player::Data().PlunderPlayerLevel() >= _plunderData->UnlockLevel);
    }
    RedrawLevelText();
}

void UPlunderElementUI::OnRefresh()
{
    if (!_plunderData)
        return;
    _conditionText->SetText(
        LocalizingManager::GetLocalizing(kUnlockKey, static_cast<std::int64_t>(_plunderData->UnlockLevel)));
    _nameText->SetText(LocalizingManager::GetLocalizing(_plunderData->NameKey));
}

void UPlunderElementUI::Enable()
{
    gameObject().SetActive(true);
}

void UPlunderElementUI::Disable()
{
    gameObject().SetActive(false);
}

// Null until the snapshot owner has both its data and its modules. The pointer is fetched anew at
// each use and not kept, so callers test it each time.
PlayerPlunder* UPlunderElementUI::Plunder() const
{
    const SnapshotDataProperty& owner = Player::SnapshotDataProperty();
    return owner.HasData() && owner.HasModules() ? &owner.Plunder() : nullptr;
}

// A building counts as built once the level dictionary has an entry under its index string; the
// level stored there is not looked at.
bool UPlunderElementUI::IsBuilt() const
{
    if (!_plunderData || !Plunder())
        return false;
    const auto& levels = Player::Data().PlunderBuildingLevelDictionary();
    return levels.find(_plunderData->IndexToString) != levels.end();
}

// The character list is indexed by row, from 0. A list too short for this row, or a row not yet
// bound (index -1), gives 0, the same as nobody assigned.
std::int64_t UPlunderElementUI::AssignedCharacter() const
{
    const auto& characters = Player::Data().PlunderCharacters();
    return _arrayIndex >= 0 && static_cast<std::size_t>(_arrayIndex) < characters.size()
               ? characters[static_cast<std::size_t>(_arrayIndex)]
               : 0;
}

bool UPlunderElementUI::IsRequiredToBuild() const
{
    return _stateIcon && _stateIcon->CurrentState() == 1;
}

// The flag is set before the redraw at the end, since RedrawProgressIcons_InvadableState returns
// at once on a row that is not clickable. The condition rect shows exactly when the level field
// and progress rect are hidden.
void UPlunderElementUI::SetIsClickable(bool value)
{
    _isclickable = value;
    _conditionRect->SetActive(!value);
    _levelField->SetActive(value);
    _progressRect->SetActive(value);
    _bgButton->SetInteractable(value);
    _bgButton->SetImage(value);
    if (value)
        RedrawProgressIcons_InvadableState();
}

// This flag decides more than the two rects: OnUpdate runs the gauge only while it is true, and a
// tap on the progress rect collects while it is true and zooms in otherwise.
void UPlunderElementUI::SetIsInvadable(bool value)
{
    _isInvadable = value;
    _rewardRect->SetActive(value);
    _notInvadingRect->SetActive(!value);
}

// Sorts the row into not built, built with nobody assigned, and earning, and skips the work if the
// character is the one seen last. _lastCharacterIndex starts at -1, so the first call gets past
// that test even when the assigned character is 0.
void UPlunderElementUI::RedrawProgressIcons_InvadableState()
{
    if (!_isclickable || !Plunder())
        return;
    const std::int64_t character = AssignedCharacter();
    if (character == _lastCharacterIndex)
        return;
    if (!IsBuilt())
    {
        // Looked at again next time: the building may be built by then.
        _stateIcon->SwitchSpriteWithoutCondition(0);
        _attention->SetActive(true);
        SetIsInvadable(false);
        return;
    }
    _stateIcon->SwitchSpriteWithoutCondition(1);
    // The attention mark is a child of the not-invading rect, so the earning case need not switch
    // it off: hiding that rect hides the mark too.
    if (character == 0)
    {
        _attention->SetActive(false);
        SetIsInvadable(false);
    }
    else
        SetIsInvadable(true);
    _lastCharacterIndex = character;
}

// Brings the piles, limits and cycle start up to date together, so that the gauge and the fullness
// test work from the same settlement. If PlayerPlunder returns no settlement, the row keeps what
// it had.
void UPlunderElementUI::RefreshAccumulatedReward()
{
    PlayerPlunder* plunder = Plunder();
    if (!_isclickable || !plunder || !_plunderData)
        return;
    const std::optional<PlunderIncomeSettlement> settled =
        plunder->SettleAccumulatedIncome(_plunderData->Index);
    if (!settled)
        return;
    // Boosts bought and plunder levels gained since the last opening count from now on.
    _maxStorage = plunder->GetMaxStorage(_plunderData->Index);
    _maxExpStorage = plunder->GetMaxExp(_plunderData->Index);
    // The saved date carries the part of a cycle under way: the gauge runs from it by the clock.
    _cycleStartedAt = settled->CycleStarted;
    // A row with nobody assigned shows an empty gauge, however old its saved date is.
    _elpasedTime = _isInvadable ? RunningSeconds() : 0.0f;
    _currentStackedAssets = settled->Assets;
    _currentStackedExp = settled->Exp;
    if (_currentStackedAssets >= _maxStorage)
        OnMaxStorageReached();
    else
    {
        ShowStack();
        // With 30 seconds run of a 120-second cycle the fill is 0.25. The progressing sprite is
        // set again here because the row may have been showing the completed one.
        SetGauge(_elpasedTime / _timePerCycle);
        _gauge->SwitchSpriteWithoutCondition(ProgressingSprite);
    }
}

// A start date later than the current time, as after the clock has been set back, counts as 0
// seconds and not as a negative time.
float UPlunderElementUI::RunningSeconds() const
{
    const double running =
        std::chrono::duration<double>(Player::SnapshotDataProperty().UtcNow() - _cycleStartedAt).count();
    return running > 0.0 ? static_cast<float>(running) : 0.0f;
}

// A full row is left alone: its pile equals _maxStorage, so IsPossibleToContinue is false until
// the pile is cleared or the limit rises.
void UPlunderElementUI::OnUpdate()
{
    if (!_isInvadable || !IsPossibleToContinue() || !Plunder())
        return;
    // By the clock, as an absence is settled: the time in which frames stood still (an ad over the
    // screen, a machine asleep) earns as much as the time they ran, and a long frame whole cycles.
    _elpasedTime = RunningSeconds();
    // Whole seconds are compared. With a 60-second cycle, 59.9 floors to 59 and draws a fill of
    // about 0.998, while 60.0 settles. The settlement moves _cycleStartedAt and redraws the gauge
    // itself, hence the return.
    if (std::floor(_elpasedTime) >= _timePerCycle)
    {
        RefreshAccumulatedReward();
        return;
    }
    SetGauge(_elpasedTime / _timePerCycle);
}

// The asset pile alone decides that the row is full. Both piles are then set to their own limits,
// which cuts off any overshoot: 130 settled against a limit of 100 is held and shown as 100.
void UPlunderElementUI::OnMaxStorageReached()
{
    UIManager::Instance().RaiseAttention(eAttentionType::Plunder, true);
    _currentStackedAssets = _maxStorage;
    _currentStackedExp = _maxExpStorage;
    ShowStack();
    SetGauge(1.0f);
    _gauge->SwitchSpriteWithoutCondition(CompletedSprite);
}

void UPlunderElementUI::ShowStack()
{
    _rewardText->SetText(DigitExtension::ToCurrencyStringZeroPoint(_currentStackedAssets));
}

// Clamped to 0..1, as the time run can pass the cycle length before a settlement takes it back.
void UPlunderElementUI::SetGauge(float fill)
{
    _gauge->SetFillAmount(fill < 0.0f ? 0.0f : (fill > 1.0f ? 1.0f : fill));
}

// Callers must have checked Plunder(), which is dereferenced here untested. The limits are read
// afresh and the lowered piles are kept in the fields, so the number taken and the number held
// agree: 500 held under a limit now at 450 becomes 450 in both.
std::pair<double, std::int64_t> UPlunderElementUI::TakeWithinLimits()
{
    PlayerPlunder& plunder = *Plunder();
    _maxStorage = plunder.GetMaxStorage(_plunderData->Index);
    if (_currentStackedAssets >= _maxStorage)
        _currentStackedAssets = _maxStorage;
    _maxExpStorage = plunder.GetMaxExp(_plunderData->Index);
    if (_currentStackedExp >= _maxExpStorage)
        _currentStackedExp = _maxExpStorage;
    return {_currentStackedAssets, _currentStackedExp};
}

// Less than one whole unit cannot be collected by a tap; the pile then stays and goes on growing.
void UPlunderElementUI::OnPressedAssetIcon()
{
    if (!_isInvadable)
    {
        OnZoomedIn();
        return;
    }
    PlayerPlunder* plunder = Plunder();
    if (!plunder || _currentStackedAssets < 1.0)
        return;
    // Taken as copies, because OnReceivedReward sets the fields to zero before the amounts are
    // granted.
    const auto [assets, exp] = TakeWithinLimits();
    // The piles leave the building (and the save) before they are granted: however the result
    // screens end, or if they never end, nothing stays behind to be collected again.
    OnReceivedReward(false);
    const eAssetType income = _plunderData->IncomeType;
    // The redraw is handed to the collection instead of being run by OnReceivedReward, so it can
    // follow the grant. It captures this row, which therefore has to outlive the coroutine started
    // below.
    auto redraw = [this]
    {
        if (RectRedrawMethod)
            RectRedrawMethod();
    };
    // The pile is added to the bronze already held: 150 held and 60 taken make 210, which reaches
    // 200 and goes without the result screens. With 100 held, the same 60 takes the ordinary path
    // and the flag stays false.
    if (!HasCompletedGuide && assets + Player::Data().TreasureBronze() >= kGuideBronze)
    {
        plunder->OnIncomeTakenPlaceWithoutResultUI(income, assets, exp, true, redraw);
        HasCompletedGuide = true;
    }
    else
        UIManager::Instance().StartCoroutine(plunder->OnIncomeTakenPlace(income, assets, exp, true, redraw),
                                             "plunder collection");
    UIManager::Instance().RaiseAttention(eAttentionType::Plunder, false);
}

// The fields and the display are emptied first, so the row reads 0 even when there is no player
// data. The save is cleared before the settlement that follows; in the other order the old piles
// would be copied straight back.
void UPlunderElementUI::OnReceivedReward(bool redraw)
{
    _elpasedTime = 0.0f;
    _currentStackedAssets = 0.0;
    _currentStackedExp = 0;
    _rewardText->SetText("0");
    _gauge->SwitchSpriteWithoutCondition(ProgressingSprite);
    SetGauge(0.0f);
    if (PlayerPlunder* plunder = Plunder())
    {
        plunder->ClearAccumulatedIncome(_plunderData->Index);
        // The gauge starts again from the date the save now holds.
        RefreshAccumulatedReward();
    }
    if (redraw && RectRedrawMethod)
        RectRedrawMethod();
}

// For receive-all, both getters must be called before ResetAfterReceivedAll, which empties the
// piles they read. Each call limits both piles, so the order of the two getters does not matter.
double UPlunderElementUI::GetStackedAssetsForReceiveAll()
{
    if (!_isclickable || _currentStackedAssets < 1.0 || !Plunder())
        return 0.0;
    return TakeWithinLimits().first;
}

std::int64_t UPlunderElementUI::GetStackedExpForReceiveAll()
{
    if (!_isclickable || _currentStackedExp <= 0 || !Plunder())
        return 0;
    return TakeWithinLimits().second;
}

// A row that is locked or not built is skipped, so its entry in the save is not cleared.
void UPlunderElementUI::ResetAfterReceivedAll()
{
    if (_isclickable && IsBuilt())
        OnReceivedReward(false);
}

void UPlunderElementUI::CommitElementData()
{
    // The piles and the date in the save are settled by the clock, as the gauge is: the date keeps
    // the part of the cycle under way, so the next opening neither counts a cycle twice nor loses one.
    if (_isclickable && IsBuilt())
        RefreshAccumulatedReward();
}

// Raising _maxStorage can set a full row going again: 100 held against a limit that grows from 100
// to 150 passes IsPossibleToContinue, and OnUpdate resumes.
void UPlunderElementUI::OnBuildingLevelUp()
{
    RedrawLevelText();
    if (PlayerPlunder* plunder = Plunder())
    {
        _maxStorage = plunder->GetMaxStorage(_plunderData->Index);
        _maxExpStorage = plunder->GetMaxExp(_plunderData->Index);
    }
}

// A building with no entry in the level dictionary, that is one not built yet, shows level 0.
void UPlunderElementUI::RedrawLevelText()
{
    if (!_plunderData || !Plunder())
        return;
    const auto& levels = Player::Data().PlunderBuildingLevelDictionary();
    const auto found = levels.find(_plunderData->IndexToString);
    _levelText->SetText(found == levels.end() ? std::string("0") : fmt::format("{}", found->second));
}

void UPlunderElementUI::ReceivedBuilding_AfterLevelup()
{
    SetIsClickable(true);
}

// The selection line appears only if the screen reports that it did zoom, so a refused zoom leaves
// the row unmarked. OnZoomedOut takes the line away again.
void UPlunderElementUI::OnZoomedIn()
{
    engine::RectTransform* rect = transform().AsRectTransform();
    if (ZoomInMethod && rect && ZoomInMethod(_arrayIndex, *rect))
        _selectedLine->SetActive(true);
}

void UPlunderElementUI::OnZoomedOut()
{
    _selectedLine->SetActive(false);
}
