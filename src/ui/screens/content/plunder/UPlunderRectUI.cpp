/*
 * Runs the plunder map screen: it binds labels, buttons and building rows once, then redraws them
 * from the save and the data tables when the screen opens or the plunder module raises an event.
 * Subscribe ties those events to narrow redraw methods, so a change repaints the parts it affects.
 * Presses go the other way: receive-all and quest completion are handed to PlayerPlunder, and the
 * texts follow through its callbacks and events. ZoomIn and ZoomOut share one flag, one row index
 * and one coroutine slot. InitReference has to run before the redraws, which use the bound
 * pointers unchecked.
 */
#include "ui/screens/content/plunder/UPlunderRectUI.h"

#include "core/DigitExtension.h"
#include "data/LocalizingManager.h"
#include "data/PlunderData.h"
#include "data/PlunderLevelData.h"
#include "data/PlunderLevelTable.h"
#include "data/PlunderQuestData.h"
#include "data/PlunderQuestTable.h"
#include "data/PlunderTable.h"
#include "data/loader/DataManager.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "flow/GuideManager.h"
#include "player/NetworkLink.h"
#include "player/Player.h"
#include "player/PlayerPlunder.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/UIManager.h"
#include "ui/results/ResultAssets.h"
#include "ui/screens/content/plunder/UPlunderDetailUI.h"
#include "ui/screens/content/plunder/UPlunderElementUI.h"
#include "ui/screens/content/plunder/UPlunderLevelRewardListUI.h"

#include <fmt/format.h>

namespace
{
// Bronze total at which receive-all grants silently while the guide is unfinished. With 150 held,
// collecting 60 reaches 210 and goes silently, while collecting 40 stops at 190 and takes the
// usual way. The press must include some bronze: with 200 already held, collecting silver alone
// still takes the usual way.
constexpr double kGuideBronze = 200.0;
constexpr float kBadgeHeight = 80.0f;
// A direction this short counts as none.
constexpr float kNoDirection = 1e-5f;
const engine::Vector2 kZoomedScale{2.0f, 2.0f};

engine::Vector2 Scale2(const engine::RectTransform& rect)
{
    const engine::Vector3 s = rect.localScale();
    return {s.x, s.y};
}

// Writes x and y but carries the present z over, since the engine takes the scale as one
// three-part value.
void SetScale2(engine::RectTransform& rect, engine::Vector2 scale)
{
    const engine::Vector3 s = rect.localScale();
    rect.SetLocalScale({scale.x, scale.y, s.z});
}

// The badge is as wide as its text at the badge height.
void SetBadge(engine::ui::Label& badge, const std::string& text)
{
    badge.SetText(text);
    // A badge without a rect transform still gets its text; its size is left alone.
    if (engine::RectTransform* rect = badge.transform().AsRectTransform())
        rect->SetSizeDelta(
            {badge.GetPreferredValues(text, engine::ui::Label::kUnlimited, kBadgeHeight).x, kBadgeHeight});
}
} // namespace

UPlunderRectUI& UPlunderRectUI::Initialize(engine::Delegate<void()> closeHandler)
{
    _closeHandler = std::move(closeHandler);
    UBaseSubUI::Initialize();
    return *this;
}

// Binds the children, then the nested panels and rows, and wires events and buttons after that,
// because the handlers lead to those panels and rows. The first quest redraw comes near the end,
// as it needs its labels bound.
void UPlunderRectUI::InitReference()
{
    _elementsBackground = Child(kElementsBackground).transform().AsRectTransform();
    _elementsItemsRect = Child(kElementsItemsRect).transform().AsRectTransform();
    _titleText = &Require<engine::ui::Label>(kTitle);
    _purchasedRect = &Child(kPurchasedRect);
    // The badges are found by position, not by name: child 0 is storage, child 1 is income.
    // Swapping them in the scene would swap their texts and visibility without an error.
    if (_purchasedRect->transform().childCount() < 2)
        throw std::runtime_error(
            fmt::format("screen '{}': '{}' needs its two badges", gameObject().name(), kPurchasedRect));
    _storageBadge = _purchasedRect->transform().GetChild(0).gameObject().GetComponent<engine::ui::Label>();
    _incomeBadge = _purchasedRect->transform().GetChild(1).gameObject().GetComponent<engine::ui::Label>();
    _goldText = &Require<engine::ui::Label>(kGoldText);
    _silverText = &Require<engine::ui::Label>(kSilverText);
    _bronzeText = &Require<engine::ui::Label>(kBronzeText);
    _expLabel = &Require<engine::ui::Label>(kExpLabel);
    _expFill = &Require<engine::ui::Image>(kExpFill);
    _expText = Child(kExpFill).GetComponentInChildren<engine::ui::Label>(true);
    _levelText = &Require<engine::ui::Label>(kLevelText);
    _questRect = &Child(kQuestRect);
    _questButton = &Require<engine::ui::Button>(kQuestRect);
    _questHighlight = &Child(kQuestHighlight);
    _questName = &Require<engine::ui::Label>(kQuestName);
    _questExplanation = &Require<engine::ui::Label>(kQuestExplanation);
    _questRewardText = &Require<engine::ui::Label>(kQuestRewardText);
    _questRewardImage = &Require<engine::ui::Image>(kQuestRewardImage);
    _receiveAllText = Child(kReceiveAll).GetComponentInChildren<engine::ui::Label>(true);
    _exitButton = &Require<engine::ui::Button>(kExit);
    _btnExitLock = &Child(kExitLock);
    _infoText = &Require<engine::ui::Label>(kInfoText);
    _fadeBG = &Child(kFadeBG);
    // These four come from component lookups that can give null, so they are checked once here and
    // used unguarded afterwards.
    if (!_storageBadge || !_incomeBadge || !_expText || !_receiveAllText)
        throw std::runtime_error(fmt::format("screen '{}': a badge, the bar text or the receive-all text is "
                                             "not a label",
                                             gameObject().name()));

    _levelRewardsListUI = &Require<UPlunderLevelRewardListUI>(kLevelRewardInfoRect);
    _levelRewardsListUI->Initialize();
    _plunderDetail = &Require<UPlunderDetailUI>(kDetailRect);
    _plunderDetail->Initialize();

    engine::Transform& items = _elementsItemsRect->transform();
    for (int i = 0; i < items.childCount(); ++i)
        if (auto* row = items.GetChild(i).gameObject().GetComponent<UPlunderElementUI>())
            _plunderElements.push_back(row);
    // Range checks elsewhere compare with kBuildingCount and not with the vector's size, so any
    // other number of rows must stop here. A second run of this method would append to the list
    // and fail here too.
    if (static_cast<std::int64_t>(_plunderElements.size()) != kBuildingCount)
        throw std::runtime_error(fmt::format("screen '{}': '{}' holds {} buildings, not {}",
                                             gameObject().name(), kElementsItemsRect, _plunderElements.size(),
                                             kBuildingCount));
    // The row's place among the children becomes its 0-based array index, which it hands back to
    // ZoomIn. The module's building index starts at 1 instead.
    for (std::size_t i = 0; i < _plunderElements.size(); ++i)
        _plunderElements[i]->Initialize(
            static_cast<int>(i), UPlunderElementUI::ZoomIn::Bind<&UPlunderRectUI::ZoomIn>(*this),
            UPlunderElementUI::Redraw::Bind<&UPlunderRectUI::RedrawAfterCollection>(*this));

    // Makes no links while no player is loaded; Enable calls it again on opening.
    Subscribe();
    Require<engine::ui::Button>(kInfoButton).onClick.Add([this] { _levelRewardsListUI->Enable(); });
    _questButton->onClick.Add(engine::Delegate<void()>::Bind<&UPlunderRectUI::OnPressedQuestRect>(*this));
    Require<engine::ui::Button>(kReceiveAll)
        .onClick.Add(engine::Delegate<void()>::Bind<&UPlunderRectUI::ReceiveAll>(*this));
    _exitButton->onClick.Add(engine::Delegate<void()>::Bind<&UPlunderRectUI::OnExit>(*this));
    _btnExitLock->SetActive(false);
    _fadeBG->SetActive(false);

    OnPlunderQuestIndexChanged_UIEvent();
    _expLabel->SetText(LocalizingManager::GetLocalizing(kExpLabelKey));
}

// Gives null while the save or its modules are not loaded. RedrawAssetTexts, RedrawPlayerExp and
// others test it before they read Player::Data(), so without a player they leave the texts as they
// are.
PlayerPlunder* UPlunderRectUI::Plunder() const
{
    const SnapshotDataProperty& owner = Player::SnapshotDataProperty();
    return owner.HasData() && owner.HasModules() ? &owner.Plunder() : nullptr;
}

// Compares the present module with the one linked last, so repeated calls add no second set of
// connections. After a change the old connections are dropped before new ones are made. If the
// module has gone, _subscribed becomes null and a later module counts as new.
void UPlunderRectUI::Subscribe()
{
    PlayerPlunder* plunder = Plunder();
    if (plunder == _subscribed)
        return;
    _connections.clear();
    _subscribed = plunder;
    if (!plunder)
        return;
    _connections.push_back(plunder->OnBuildingQuestCompleted_UIEvent.Connect(
        engine::Delegate<void()>::Bind<&UPlunderRectUI::OnBuildingQuestCompleted>(*this)));
    _connections.push_back(plunder->OnBuildingBecomeAvailableEvent.Connect(
        engine::Delegate<void(std::int64_t)>::Bind<&UPlunderRectUI::CheckBoughtBuildingAndEnableClickable>(
            *this)));
    _connections.push_back(plunder->OnBuildingStatChanged_UIEvent.Connect(
        engine::Delegate<void()>::Bind<&UPlunderRectUI::OnBuildingStatChanged>(*this)));
    // These two links work as a pair: with one missing, the fade would stay in the state the other
    // had set.
    _connections.push_back(plunder->OnCharacterSelectUIEnabled.Connect([this] { _fadeBG->SetActive(true); }));
    _connections.push_back(
        plunder->OnCharacterSelectUIDisabled.Connect([this] { _fadeBG->SetActive(false); }));
    _connections.push_back(plunder->OnPlayerPlunderLevelChanged.Connect(
        engine::Delegate<void()>::Bind<&UPlunderRectUI::OnPlayerPlunderLevelChanged>(*this)));
}

// Brings the screen up to date first and activates it last. Subscribe comes before the redraws, so
// a replaced module is already linked when its values are drawn.
void UPlunderRectUI::Enable()
{
    // A zoom left from the last opening is undone first; otherwise ZoomIn would refuse taps and
    // the exit button would stay locked.
    if (_isZoomingIn)
        ZoomOut();
    Refresh();
    Subscribe();
    // A building whose level was reached while the screen was closed (or before a new save was
    // loaded) is usable from now on.
    if (Plunder())
        for (UPlunderElementUI* row : _plunderElements)
            if (!row->IsClickable() && row->PlunderData() &&
                Player::Data().PlunderPlayerLevel() >= row->PlunderData()->UnlockLevel)
                row->SetIsClickable(true);
    RedrawElementIcons();
    RedrawRewards();
    RedrawPurchasedState();
    RedrawAssetTexts();
    RedrawPlayerExp();
    // The whole quest, as a save loaded since may stand at another one.
    OnPlunderQuestIndexChanged_UIEvent();
    // Asked on each opening, as the guide may have been finished in the meantime.
    RedrawGuideCompletedState();
    gameObject().SetActive(true);
}

void UPlunderRectUI::Disable()
{
    // Only an open screen has piles to write: the rows of one never opened hold nothing yet.
    if (!gameObject().activeSelf())
        return;
    // Asks the detail alone to close; if _isZoomingIn still stands afterwards, Enable runs ZoomOut
    // at the next opening.
    if (_isZoomingIn)
        _plunderDetail->Disable();
    _levelRewardsListUI->Disable();
    // Comes before the object is deactivated, since an inactive screen is turned away at the top
    // of this method.
    CommitElementsDatas();
    gameObject().SetActive(false);
}

void UPlunderRectUI::OnExit()
{
    // The buildings are written and the screen hidden before the handler gets control.
    Disable();
    if (_closeHandler)
        _closeHandler();
}

void UPlunderRectUI::OnRefresh()
{
    _titleText->SetText(LocalizingManager::GetLocalizing(kTitleKey));
    // Badges go through SetBadge because a new text also needs a new width.
    SetBadge(*_storageBadge, LocalizingManager::GetLocalizing(kStorageBoostKey));
    SetBadge(*_incomeBadge, LocalizingManager::GetLocalizing(kIncomeBoostKey));
    if (_questRect->activeSelf())
        SetQuestTexts();
    _receiveAllText->SetText(LocalizingManager::GetLocalizing(kReceiveAllKey));
    for (UPlunderElementUI* row : _plunderElements)
        row->Refresh();
    _expLabel->SetText(LocalizingManager::GetLocalizing(kExpLabelKey));
    // Passes the present zoom flag, so a refresh while zoomed keeps the zoomed hint.
    SetMapHint(_isZoomingIn);
}

void UPlunderRectUI::LateUpdate()
{
    for (UPlunderElementUI* row : _plunderElements)
        row->OnUpdate();
}

// ---- redraws --------------------------------------------------------------------------------------

void UPlunderRectUI::RedrawElementIcons()
{
    for (UPlunderElementUI* row : _plunderElements)
        row->RedrawProgressIcons_InvadableState();
}

void UPlunderRectUI::RedrawRewards()
{
    for (UPlunderElementUI* row : _plunderElements)
        row->RefreshAccumulatedReward();
}

void UPlunderRectUI::RedrawPurchasedState()
{
    if (!Plunder())
        return;
    const SnapshotData& data = Player::Data();
    const bool storage = data.IsPlunderMaxStoragePurchased();
    const bool income = data.IsPlunderRewardPurchased();
    // The frame shows when at least one boost is bought, and each badge follows its own purchase:
    // with storage alone, the frame and the first badge are on and the second is off.
    _purchasedRect->SetActive(storage || income);
    _storageBadge->gameObject().SetActive(storage);
    _incomeBadge->gameObject().SetActive(income);
}

void UPlunderRectUI::RedrawAssetTexts()
{
    if (!Plunder())
        return;
    const SnapshotData& data = Player::Data();
    _goldText->SetText(DigitExtension::ToCurrencyStringZeroPoint(data.TreasureGold()));
    _silverText->SetText(DigitExtension::ToCurrencyStringZeroPoint(data.TreasureSilver()));
    _bronzeText->SetText(DigitExtension::ToCurrencyStringZeroPoint(data.TreasureBronze()));
}

void UPlunderRectUI::RedrawPlayerExp()
{
    if (!Plunder())
        return;
    const SnapshotData& data = Player::Data();
    const std::int64_t level = data.PlunderPlayerLevel();
    const std::int64_t exp = data.PlunderExpPoint();
    const PlunderLevelTable* table = DataManager::Find<PlunderLevelTable>();
    // A missing table or level row gives a requirement of 0; the text then reads like 30/0 and the
    // bar stays empty instead of dividing by zero.
    const Data::PlunderLevelData* row = table ? table->Item(level) : nullptr;
    const std::int64_t required = row ? row->RequiredEXP : 0;
    _expText->SetText(fmt::format("{}/{}", exp, required));
    // With 30 of 120 points the fill is 0.25. Both numbers become floats first, as whole-number
    // division would give 0 until the bar is full.
    _expFill->SetFillAmount(required > 0 ? static_cast<float>(exp) / static_cast<float>(required) : 0.0f);
    // Levels are shown as they are, whatever the cached number texts hold.
    _levelText->SetText(fmt::format("{}", level));
}

// Redraws the whole quest panel: texts, reward, then highlight and button. Changes that leave the
// quest itself in place go through RedrawQuestRect instead.
void UPlunderRectUI::OnPlunderQuestIndexChanged_UIEvent()
{
    if (!Plunder())
        return;
    const PlunderQuestTable* table = DataManager::Find<PlunderQuestTable>();
    const std::int64_t index = Player::Data().PlunderQuestIndex();
    // The index is compared with LastIndex before the lookup: if the last quest is 40, index 41
    // gives null without asking the table. A missing table ends the same way.
    const Data::PlunderQuestData* quest = table && index <= table->LastIndex() ? table->Item(index) : nullptr;
    if (!quest)
    {
        // Past the last quest the panel goes for good.
        _questRect->SetActive(false);
        return;
    }
    SetQuestTexts();
    _questRewardImage->SetSprite(
        ResultAssets::AssetIcon(PlayerPlunder::GetQuestRewardAssetType(quest->RewardType)));
    _questRewardText->SetText(
        DigitExtension::ToCurrencyStringZeroPoint(static_cast<double>(quest->RewardValue)));
    RedrawQuestRect();
}

// Kept apart from the reward, so OnRefresh can rewrite the texts alone. The quest's name is
// localised first and then passed, with the condition value, as an argument to the quest sentence.
void UPlunderRectUI::SetQuestTexts()
{
    const PlunderQuestTable* table = DataManager::Find<PlunderQuestTable>();
    const Data::PlunderQuestData* quest = table ? table->Item(Player::Data().PlunderQuestIndex()) : nullptr;
    if (!quest)
        return;
    _questName->SetText(LocalizingManager::GetLocalizing(kQuestTitleKey));
    // The condition as written: the cached number texts stop at 200.
    _questExplanation->SetText(
        LocalizingManager::GetLocalizing(kQuestTextKey, LocalizingManager::GetLocalizing(quest->NameKey),
                                         fmt::format("{}", quest->QuestConditionValue)));
}

void UPlunderRectUI::RedrawQuestRect()
{
    PlayerPlunder* plunder = Plunder();
    if (!plunder || !_questRect->activeSelf())
        return;
    // One answer drives both highlight and button, so a panel that glows can also be pressed.
    const bool completable = plunder->IsPlunderQuestCompletable();
    _questHighlight->SetActive(completable);
    _questButton->SetInteractable(completable);
}

// HasCompletedGuide is a latch: once true, it is copied to the rows and the guide is not asked
// again. ReceiveAll reads it to choose how the sums are granted.
void UPlunderRectUI::RedrawGuideCompletedState()
{
    if (HasCompletedGuide || !Plunder())
        return;
    HasCompletedGuide = GuideManager::HasCompletedGuide(Player::Data(), kTutorialGuide);
    if (HasCompletedGuide)
        for (UPlunderElementUI* row : _plunderElements)
            row->HasCompletedGuide = true;
}

// Runs as the rows' callback after a collection of their own. It leaves the building icons alone,
// unlike OnBuildingStatChanged.
void UPlunderRectUI::RedrawAfterCollection()
{
    RedrawAssetTexts();
    RedrawPlayerExp();
    RedrawQuestRect();
}

void UPlunderRectUI::OnBuildingStatChanged()
{
    RedrawElementIcons();
    RedrawAssetTexts();
    RedrawQuestRect();
}

void UPlunderRectUI::OnPlayerPlunderLevelChanged()
{
    RedrawQuestRect();
    RedrawPlayerExp();
}

// Takes the full quest redraw, because texts and reward may now belong to another quest;
// RedrawQuestRect would update just the highlight and button.
void UPlunderRectUI::OnBuildingQuestCompleted()
{
    RedrawAssetTexts();
    OnPlunderQuestIndexChanged_UIEvent();
}

void UPlunderRectUI::CheckBoughtBuildingAndEnableClickable(std::int64_t index)
{
    // Building 1 is row 0 and building 8 is row 7; an index such as 0 or 9 is ignored instead of
    // reaching outside the vector.
    if (index >= 1 && index <= kBuildingCount)
        _plunderElements[static_cast<std::size_t>(index - 1)]->ReceivedBuilding_AfterLevelup();
}

// The rows write first and the upload is requested afterwards, so it can include them. Without a
// network link the rows are still written.
void UPlunderRectUI::CommitElementsDatas()
{
    for (UPlunderElementUI* row : _plunderElements)
        row->CommitElementData();
    if (NetworkLink* network = Player::SnapshotDataProperty().Context().Network)
        network->CommitPlayerData(kCommitDelay);
}

// ---- buttons --------------------------------------------------------------------------------------

void UPlunderRectUI::OnPressedQuestRect()
{
    // Nothing is redrawn here; that happens when the module raises
    // OnBuildingQuestCompleted_UIEvent.
    if (PlayerPlunder* plunder = Plunder())
        plunder->OnPlunderQuestCompleted();
}

// Adds up the rows' stacks per treasure type, empties those rows and hands everything to the
// module as one grant. Rows with 12.5 bronze, 0.6 bronze and 3 gold give sums of 12.5, 0 and 3, so
// types holds bronze and gold, and amounts holds 12.5 and 3.
void UPlunderRectUI::ReceiveAll()
{
    PlayerPlunder* plunder = Plunder();
    if (!plunder)
        return;
    // Bronze, silver and gold, in that order, in the result as well.
    constexpr std::array<eAssetType, 3> kOrder{eAssetType::TreasureBronze, eAssetType::TreasureSilver,
                                               eAssetType::TreasureGold};
    std::array<double, 3> sums{};
    std::int64_t exp = 0;
    for (UPlunderElementUI* row : _plunderElements)
    {
        const double assets = row->GetStackedAssetsForReceiveAll();
        // Less than one unit is not collected; the row is not reset and its exp is not counted in
        // this press.
        if (assets < 1.0)
            continue;
        for (std::size_t i = 0; i < kOrder.size(); ++i)
            if (row->PlunderData()->IncomeType == kOrder[i])
                sums[i] += assets;
        // Exp has to be read before the row is reset.
        exp += row->GetStackedExpForReceiveAll();
        row->ResetAfterReceivedAll();
    }
    std::vector<eAssetType> types;
    std::vector<double> amounts;
    // Types and amounts are parallel lists, so a zero sum is left out of both.
    for (std::size_t i = 0; i < kOrder.size(); ++i)
        if (sums[i] > 0.0)
        {
            types.push_back(kOrder[i]);
            amounts.push_back(sums[i]);
        }
    if (types.empty())
        return;
    // Given to the module as a callback, so the totals are redrawn when it calls back and not
    // straight after the press.
    auto redraw = [this]
    {
        RedrawAssetTexts();
        RedrawPlayerExp();
    };
    // The tutorial's silent collection grants every sum of the press, not the bronze alone.
    if (!HasCompletedGuide && sums[0] > 0.0 && sums[0] + Player::Data().TreasureBronze() >= kGuideBronze)
        plunder->OnIncomeTakenPlaceWithoutResultUI(types, amounts, exp, true, redraw);
    else
        UIManager::Instance().StartCoroutine(
            plunder->OnIncomeTakenPlace(std::move(types), std::move(amounts), exp, true, redraw),
            "plunder receive-all");
    // Both ways of granting reach this line, and the mark goes out without waiting for the
    // coroutine to finish.
    UIManager::Instance().RaiseAttention(eAttentionType::Plunder, false);
}

// ---- zoom -----------------------------------------------------------------------------------------

bool UPlunderRectUI::ZoomIn(int arrayIndex, engine::RectTransform& /*element*/)
{
    // Refuses a second tap while zoomed. The range test must come before Element(), which indexes
    // unchecked.
    if (_isZoomingIn || arrayIndex < 0 || arrayIndex >= kBuildingCount)
        return false;
    const Data::PlunderData* data = Element(arrayIndex).PlunderData();
    if (!data)
        return false;
    // Set before the coroutine and the detail panel start, so a call back into this screen already
    // finds it zoomed.
    _isZoomingIn = true;
    _currentArrayIndex = arrayIndex;
    UIManager& ui = UIManager::Instance();
    // A zoom-out may still be running, and two routines would fight over the same scale and
    // position every frame.
    if (ui.IsRunning(_zoomRoutine))
        ui.StopCoroutine(_zoomRoutine);
    _zoomRoutine = ui.StartCoroutine(ZoomRoutine(true, arrayIndex), "plunder zoom in");
    SetMapHint(true);
    if (PlayerPlunder* plunder = Plunder())
        _zoomedRowConnection = plunder->OnBuildingStatChanged_UIEvent.Connect(
            engine::Delegate<void()>::Bind<&UPlunderElementUI::OnBuildingLevelUp>(Element(arrayIndex)));
    // Leaving is blocked while the detail is open; ZoomOut reverses both lines.
    _exitButton->SetEnabled(false);
    _btnExitLock->SetActive(true);
    _plunderDetail->Enable(arrayIndex, *data,
                           [this, arrayIndex]
                           {
                               // Uses the captured index, because ZoomOut sets _currentArrayIndex
                               // back to -1.
                               Element(arrayIndex).OnZoomedOut();
                               ZoomOut();
                           });
    return true;
}

// Undoes what ZoomIn set up. The flag test makes a repeated call harmless: it starts no second
// animation.
void UPlunderRectUI::ZoomOut()
{
    if (!_isZoomingIn)
        return;
    _exitButton->SetEnabled(true);
    _btnExitLock->SetActive(false);
    UIManager& ui = UIManager::Instance();
    if (ui.IsRunning(_zoomRoutine))
        ui.StopCoroutine(_zoomRoutine);
    SetMapHint(false);
    // ZoomRoutine looks up a row just when zooming in, so on the way back the index does not
    // affect the movement.
    _zoomRoutine = ui.StartCoroutine(ZoomRoutine(false, _currentArrayIndex), "plunder zoom out");
    _zoomedRowConnection.Disconnect();
    _currentArrayIndex = -1;
    _isZoomingIn = false;
}

void UPlunderRectUI::SetMapHint(bool zoomed)
{
    _infoText->SetText(LocalizingManager::GetLocalizing(zoomed ? kZoomedHintKey : kMapHintKey));
}

// Starts from wherever the map stands now, so a zoom stopped halfway and turned round goes on
// without a jump. Zooming out aims at scale 1 and position (0, 0).
engine::Routine UPlunderRectUI::ZoomRoutine(bool in, int arrayIndex)
{
    const engine::Vector2 startScale = Scale2(*_elementsBackground);
    const engine::Vector2 startPosition = _elementsItemsRect->anchoredPosition();
    engine::Vector2 targetScale{1.0f, 1.0f};
    engine::Vector2 targetPosition{0.0f, 0.0f};
    if (in)
    {
        // The building moves towards the target point, ZoomAmount times as far as it stands from it.
        const engine::Vector2 element = Element(arrayIndex).transform().AsRectTransform()->anchoredPosition();
        // With the default target (-80, 0) and ZoomAmount 3, a building at (100, 50) gives
        // toTarget (-180, -50); three times that, added to its own position, makes the map's
        // target position (-440, -100).
        const engine::Vector2 toTarget = targetElementZoomInPosition - element;
        const float distance = toTarget.magnitude();
        // A building already at the target point has no direction; the test avoids dividing by
        // zero, and targetPosition is then the building's own position.
        const engine::Vector2 direction =
            distance <= kNoDirection ? engine::Vector2{} : toTarget * (1.0f / distance);
        targetScale = kZoomedScale;
        targetPosition = element + direction * distance * ZoomAmount;
    }
    float elapsed = 0.0f;
    while (elapsed < ZoomTime)
    {
        // Time is added before drawing, so the first step already moves the map. With ZoomTime 0.2
        // and frames of 0.08 seconds, t runs 0.4, 0.8, 1.2 and the loop ends.
        elapsed += engine::Time::deltaTime();
        const float t = ZoomTime > 0.0f ? elapsed / ZoomTime : 1.0f;
        const engine::Vector2 scale = engine::Vector2::Lerp(startScale, targetScale, t);
        const engine::Vector2 position = engine::Vector2::Lerp(startPosition, targetPosition, t);
        // Background and buildings are separate objects and need the same values in the same
        // frame, or the buildings would slide across the map.
        for (engine::RectTransform* rect : {_elementsBackground, _elementsItemsRect})
        {
            SetScale2(*rect, scale);
            rect->SetAnchoredPosition(position);
        }
        // Without this wait the loop would run to its end within a single frame and the zoom would
        // be a jump.
        co_await engine::WaitForNextFrame{};
    }
}
