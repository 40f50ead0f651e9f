/*
 * Runs the library screen between the player's save, the pattern sequencer and the shelf on view.
 * InitReference binds the widgets and settles the refill, while the sequencer waits for the first
 * Enable, which wires its events to the redraw methods here. Taps on blocks go from the shelf to
 * the sequencer, and its events bring the changes back as redraws. The refill timer is a second
 * path: its flag and due date live in the save, VoidnessReceiveTimerActivated mirrors the flag,
 * and LateUpdate counts down while that mirror is set.
 */
#include "ui/screens/content/library/ULibraryRectUI.h"

#include "battle/stages/library/LibraryPatternProperty.h"
#include "battle/stages/library/LibraryPatternSequencer.h"
#include "data/CharacterData.h"
#include "data/CharacterTable.h"
#include "data/LocalizingManager.h"
#include "data/loader/DataManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "player/NetworkLink.h"
#include "player/Player.h"
#include "player/PlayerResearch.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/StoreShortcut.h"
#include "ui/framework/StoreTab.h"
#include "ui/framework/SwitchButton.h"
#include "ui/framework/UISound.h"
#include "ui/hud/HudLink.h"
#include "ui/hud/USlideNotificationViewer.h"
#include "ui/results/ResultAssets.h"
#include "ui/screens/content/ContentSupport.h"
#include "ui/screens/content/library/ULibraryElementUI.h"
#include "ui/screens/content/library/ULibraryUI_Guide.h"

#include <chrono>
#include <cmath>
#include <fmt/format.h>

namespace
{
constexpr std::int32_t kTitleKey = 239;
constexpr std::int32_t kNextFloorKey = 240;
constexpr std::int32_t kAnnounceKey = 500;
// Matched by index with the tools, so the order has to follow kTools; the numbers are not meant to
// ascend.
constexpr std::array<std::int32_t, 3> kToolTitleKeys = {521, 523, 522};
constexpr std::int32_t kBubbleKey = 9508;
constexpr std::int32_t kStoreKey = 535;
constexpr std::int32_t kFloorKey = 238;
// The tools in button order: voidness, vertical bomb, horizontal bomb.
constexpr std::array<eLibraryDestroyType, 3> kTools = {
    eLibraryDestroyType::Voidness, eLibraryDestroyType::VerticalBomb, eLibraryDestroyType::HorizontalBomb};

// The cast cuts off whatever is finer than one TimeSpan tick.
TimeSpan Seconds(double seconds)
{
    return std::chrono::duration_cast<TimeSpan>(std::chrono::duration<double>(seconds));
}

DateTime Now()
{
    return Player::SnapshotDataProperty().UtcNow();
}

double RefillTime()
{
    return Player::SnapshotDataProperty().Research().VoidnessRefillTime();
}
} // namespace

ULibraryRectUI& ULibraryRectUI::Initialize(engine::Delegate<void()> closeHandler)
{
    _closeHandler = std::move(closeHandler);
    UBaseSubUI::Initialize();
    return *this;
}

ULibraryRectUI::ULibraryRectUI() = default;

// The sequencer was given a raw pointer to this screen. It is cleared here, in the body, because
// the members, the sequencer among them, are destroyed only afterwards.
ULibraryRectUI::~ULibraryRectUI()
{
    if (PatternSequencer)
        PatternSequencer->SetFieldUI(nullptr);
}

void ULibraryRectUI::InitReference()
{
    _libraryGuideUI = &Require<ULibraryUI_Guide>("GuideRect");
    _libraryGuideUI->Initialize();
    _titleText = &Require<engine::ui::Label>("TextRect/Text_Subject");
    _ownedAssetsText = &Require<engine::ui::Label>("OwnedAssetRect/Text_Value");
    _ownedResearchingPointText = &Require<engine::ui::Label>("OwnedManaEnergy/Text_Value");
    Require<engine::ui::Image>("OwnedManaEnergy/Icon")
        .SetSprite(ResultAssets::AssetIcon(eAssetType::ResearchingPoint));
    _LevelUpCountText = &Require<engine::ui::Label>("OwnedManaStone/Text_Value");
    _ownedVoidnessTopRectText = &Require<engine::ui::Label>("OwnedVoidness/Text_Value");
    _voidnessReceiveTimer = &Child(kCountdown);
    _voidnessReceiveTimeText = &Require<engine::ui::Label>(std::string(kCountdown) + "/RemainedTImeText");
    // The same index picks the button, count and title here, the title key in OnRefresh and the
    // tool in kTools, so a change of order has to be made in all of them together.
    const std::array<const char*, 3> tools = {kVoidnessTool, kVerticalTool, kHorizontalTool};
    for (std::size_t i = 0; i < tools.size(); ++i)
    {
        _toolButtons[i] = &Require<SwitchButton>(tools[i]);
        _toolCounts[i] = &Require<engine::ui::Label>(std::string(tools[i]) + "/Text_Value");
        _toolTitles[i] = &Require<engine::ui::Label>(std::string(tools[i]) + "/Text_Title");
        _toolButtons[i]->onClick.Add([this, i] { SelectTool(kTools[i]); });
    }
    _currentLibraryFloorText = &Require<engine::ui::Label>("Img_NameTag/Text_Title");
    Require<engine::ui::Button>("InfoButton").onClick.Add([this] { _libraryGuideUI->Enable(); });
    _nextPhaseButton = &Require<SwitchButton>(kNextButton);
    _nextPhaseAnim = &Child("NextPatternBtn/Image_Progress");
    _nextStageText = &Require<engine::ui::Label>("NextPatternBtn/Text");
    _phasefillImage = &Require<engine::ui::Image>("NextPatternBtn/LevelField/fillImg");
    _phaseProgressText = &Require<engine::ui::Label>("NextPatternBtn/LevelField/Txt_Level");
    _itemInfoText = &Require<engine::ui::Label>("Rect_Announce/Text_Announce");
    Require<engine::ui::Button>("Btn_Exit")
        .onClick.Add(engine::Delegate<void()>::Bind<&ULibraryRectUI::OnExit>(*this));
    _contentTr = &Child(kContent).transform();
    libraryPopup = &Child(kBubble);
    _bubbleText = &Require<engine::ui::Label>("LibraryPopup/Bubble/Text");
    _storeText = &Require<engine::ui::Label>(std::string(kStoreButton) + "/Text");
    Require<engine::ui::Button>(kStoreButton).onClick.Add([this] { OpenStoreShortcut(); });
    _spineParent = &Child(kSpinePivot).transform();

    // The lambda tests interactable itself, so a click does nothing until RedrawCurrentProgress
    // has opened the button.
    _nextPhaseButton->onClick.Add(
        [this]
        {
            if (PatternSequencer && _nextPhaseButton->interactable())
                PatternSequencer->ReCreatePattern();
        });
    // The refill part comes last because its methods redraw the labels bound above. Without a
    // player the screen stays bound but the timer stays off.
    if (!ContentSupport::HasPlayer())
        return;
    SnapshotData& data = Player::Data();
    VoidnessReceiveTimerActivated = data.LibraryRewardTimerActivated();
    // Read before the branches below, since both the catch-up and the start of the timer measure
    // the stock against this cap.
    _MaxVoidnessCount = Player::SnapshotDataProperty().Research().MaxVoidnessCount();
    if (VoidnessReceiveTimerActivated)
    {
        // True means the due date had passed and the save was changed, so an upload is scheduled;
        // the catch-up has then already shown or hidden the countdown itself.
        if (CompareTimeAndReceivedReward())
            Commit(kBindCommitDelay);
        else
            _voidnessReceiveTimer->SetActive(true);
    }
    else if (data.VoidnessCount() < _MaxVoidnessCount)
        ActivateTimerForReceiveVoidnessEvent();
    else
        _voidnessReceiveTimer->SetActive(false);
}

// Loads the sequencer and connects it to the screen. The handlers are added after its Initialize,
// so nothing raised during that call reaches them; the shelf and the progress are therefore drawn
// by hand at the end.
void ULibraryRectUI::PatternInitialize()
{
    std::string error;
    PatternSequencer = LibraryPatternSequencer::Load(error);
    // After a failed load the pointer stays null. The other methods test for that, and the next
    // Enable tries to load again.
    if (!PatternSequencer)
    {
        engine::Log::Error("library: {}", error);
        return;
    }
    LibraryPatternSequencer& sequencer = *PatternSequencer;
    sequencer.SetFieldUI(this);
    sequencer.Initialize();
    sequencer.OnBlockTouchedEvent += [this](int line, int position) { RerdawTargetBlock(line, position); };
    sequencer.OnBlockBrokenUIEvent += [this] { RedrawCurrentProgress(); };
    sequencer.OnReInitializePatternUIEvent += [this] { ReInitializePatternUI(); };
    // Assigned rather than added, because the handler returns a value: the sequencer gets one
    // answer for a block index.
    sequencer.OnTransferedIndexToTransformEvent = [this](int block)
    { return TransferPatternIndexToRectTr(block); };
    sequencer.OnDestroyTypeChangedEvent += [this](eLibraryDestroyType type) { SetButtonsOnOffImage(type); };
    // Set after the handler above is in place, so that the first choice of tool can reach the
    // button images too.
    sequencer.SetCurrentDestroyType(eLibraryDestroyType::Voidness);
    sequencer.CheckPopUpEvent += [this] { CheckShowPopUp(); };
    CreateShelf();
    RedrawCurrentProgress();
}

void ULibraryRectUI::OnRefresh()
{
    _titleText->SetText(LocalizingManager::GetLocalizing(kTitleKey));
    _nextStageText->SetText(LocalizingManager::GetLocalizing(kNextFloorKey));
    _itemInfoText->SetText(LocalizingManager::GetLocalizing(kAnnounceKey));
    for (std::size_t i = 0; i < _toolTitles.size(); ++i)
        _toolTitles[i]->SetText(LocalizingManager::GetLocalizing(kToolTitleKeys[i]));
    _bubbleText->SetText(LocalizingManager::GetLocalizing(kBubbleKey));
    _storeText->SetText(LocalizingManager::GetLocalizing(kStoreKey));
}

void ULibraryRectUI::Enable()
{
    if (ContentSupport::HasPlayer())
    {
        // Made at the first opening: its draws come from the shared source, and the battle's must
        // not depend on the hub being bound.
        if (!PatternSequencer)
            PatternInitialize();
        // Read again at each opening, ahead of the catch-up that fills the stock only up to this
        // cap.
        _MaxVoidnessCount = Player::SnapshotDataProperty().Research().MaxVoidnessCount();
        // The save holds the timer's state; the screen follows it.
        VoidnessReceiveTimerActivated = Player::Data().LibraryRewardTimerActivated();
        _voidnessReceiveTimer->SetActive(VoidnessReceiveTimerActivated);
        if (VoidnessReceiveTimerActivated)
            CompareTimeAndReceivedReward();
    }
    // The texts follow the catch-up so that they show the stock it may have raised, and the object
    // is shown only once they are up to date.
    Refresh();
    RedrawTexts();
    CheckShowPopUp();
    gameObject().SetActive(true);
}

// The pattern is written to the player's data before the upload is scheduled, so that the upload
// can include it. The borrowed figure goes back as well, which lets CheckShowPopUp place one again
// at the next opening.
void ULibraryRectUI::Disable()
{
    if (PatternSequencer)
        PatternSequencer->WritePatternData();
    _libraryGuideUI->Disable();
    _portrait.Return();
    Commit(kCloseCommitDelay);
    gameObject().SetActive(false);
}

// Only this path runs the close handler; a caller that uses Disable directly closes the screen
// without it. An empty handler is skipped.
void ULibraryRectUI::OnExit()
{
    Disable();
    if (_closeHandler)
        _closeHandler();
}

// Does nothing without a player or a network link; the changes then simply stay in the local data.
void ULibraryRectUI::Commit(float delay)
{
    if (ContentSupport::HasPlayer())
        if (NetworkLink* network = Player::SnapshotDataProperty().Context().Network)
            network->CommitPlayerData(delay);
}

// Reads each number from the save, so callers change the save first and then call this. The
// voidness stock appears twice: with its cap in the top row and alone on its tool.
void ULibraryRectUI::RedrawTexts()
{
    if (!ContentSupport::HasPlayer())
        return;
    const SnapshotData& data = Player::Data();
    _ownedVoidnessTopRectText->SetText(fmt::format("{}/{}", data.VoidnessCount(), _MaxVoidnessCount));
    _LevelUpCountText->SetText(std::to_string(data.LibraryManaStoneCount()));
    _toolCounts[0]->SetText(std::to_string(data.VoidnessCount()));
    _toolCounts[1]->SetText(std::to_string(data.VerticalBombCount()));
    _toolCounts[2]->SetText(std::to_string(data.HorizontalBombCount()));
    _ownedResearchingPointText->SetText(std::to_string(data.ResearchPoint()));
    _ownedAssetsText->SetText(std::to_string(data.Gem()));
    _currentLibraryFloorText->SetText(ContentSupport::ReplaceFirstParameter(
        LocalizingManager::GetLocalizing(kFloorKey), std::to_string(data.CurrentLibraryFloor())));
}

void ULibraryRectUI::RedrawCurrentProgress()
{
    if (!PatternSequencer || !PatternSequencer->HasCurrentPattern())
        return;
    // Kept as a double so that the division below keeps its fraction. With 16 blocks alive, 24 are
    // broken: 24 / 40 = 0.6, which meets the share exactly, so the button opens and the label
    // reads 60%.
    const double broken = kBlocks - PatternSequencer->GetCurrentPattern().CurrentAliveBlocksCount;
    const double p = broken / kBlocks;
    const bool open = p >= kNextFloorShare;
    _nextPhaseButton->SetInteractable(open);
    _nextPhaseButton->SetImage(open);
    _nextPhaseAnim->SetActive(open);
    _phasefillImage->SetFillAmount(static_cast<float>(p));
    _phaseProgressText->SetText(fmt::format("{:.0f}%", p * 100.0));
}

// Runs when the sequencer reports a touched block. If the touch took the stock below the cap, the
// refill starts here; a timer already running is left alone, as starting it again would push its
// due date back by a full period.
void ULibraryRectUI::RerdawTargetBlock(int line, int position)
{
    if (_currentShelfUI)
        _currentShelfUI->RedrawTargetBlock(line, position);
    if (!VoidnessReceiveTimerActivated && Player::Data().VoidnessCount() < _MaxVoidnessCount)
        ActivateTimerForReceiveVoidnessEvent();
    RedrawTexts();
}

// The old shelf has to go before CreateShelf overwrites the pointer, or it would stay under the
// content with nothing left to remove it by.
void ULibraryRectUI::ReInitializePatternUI()
{
    if (_currentShelfUI)
    {
        _currentShelfUI->gameObject().SetActive(false);
        engine::GameObject::Destroy(&_currentShelfUI->gameObject());
        _currentShelfUI = nullptr;
    }
    CreateShelf();
    RedrawTexts();
    RedrawCurrentProgress();
}

// Needs a loaded sequencer with a current pattern, as neither is tested here. The tap callback
// holds this screen, so the shelf must not outlive it.
void ULibraryRectUI::CreateShelf()
{
    _currentShelfUI =
        &ContentSupport::MakeRow<ULibraryElementUI>(kShelfTemplate, *_contentTr, "ShelfElement");
    _currentShelfUI->Initialize(PatternSequencer->GetCurrentPattern(), [this](int line, int position)
                                { PatternSequencer->OnBlockTouched(line, position); });
}

// Gives the transform of a block by its flat index. A missing shelf or an index outside the list
// yields null, so the caller has to be ready for that.
engine::Transform* ULibraryRectUI::TransferPatternIndexToRectTr(int block)
{
    if (!_currentShelfUI)
        return nullptr;
    const auto& blocks = _currentShelfUI->BlockTransforms();
    return block >= 0 && block < static_cast<int>(blocks.size()) ? blocks[static_cast<std::size_t>(block)]
                                                                 : nullptr;
}

// Choosing the tool already in hand makes no sound and changes nothing. The button images are not
// touched here; they follow the sequencer's event through SetButtonsOnOffImage.
void ULibraryRectUI::SelectTool(eLibraryDestroyType type)
{
    if (!PatternSequencer || PatternSequencer->CurrentDestroyType() == type)
        return;
    UISound::Play(kToolSound);
    PatternSequencer->SetCurrentDestroyType(type);
}

void ULibraryRectUI::SetButtonsOnOffImage(eLibraryDestroyType type)
{
    for (std::size_t i = 0; i < kTools.size(); ++i)
        _toolButtons[i]->SetImage(kTools[i] == type);
}

// With the limit at 2, a stored count of 0 or 1 still allows a purchase and 2 does not. Reads the
// save without a test, so a player must exist.
bool ULibraryRectUI::MayBuy(const char* product)
{
    const auto& state = Player::Data().PurchasingState();
    const auto found = state.find(std::string(product));
    return found == state.end() || found->second < kPackageLimit;
}

void ULibraryRectUI::CheckShowPopUp()
{
    if (!ContentSupport::HasPlayer())
        return;
    const SnapshotData& data = Player::Data();
    // Both kinds count together: 2 vertical and 1 horizontal make 3, short of 4, while 2 and 2 are
    // enough.
    const bool shortOfBombs = data.VerticalBombCount() + data.HorizontalBombCount() < kBubbleBombs;
    const bool shown =
        shortOfBombs && (MayBuy(kWeeklyPackage) || MayBuy(kDailyPackage1) || MayBuy(kDailyPackage2));
    libraryPopup->SetActive(shown);
    // Checks run often, so a figure already standing is kept; it also stays placed while the
    // bubble is hidden. An index of 0 means no speaker is set.
    if (shown && !_portrait.Controller() && BubbleCharacter != 0)
        OnSelectCharacter(BubbleCharacter);
}

// An unknown character clears the picture instead of leaving the previous one, and the figure is
// still asked for by its index.
void ULibraryRectUI::OnSelectCharacter(std::int64_t characterIndex)
{
    // The portrait is the picture; the borrowed figure stands on it where the pool has one.
    const auto* table = DataManager::Find<CharacterTable>();
    const Data::CharacterData* row = table ? table->Item(characterIndex) : nullptr;
    if (auto* portrait = _spineParent->parent()->gameObject().GetComponent<engine::ui::Image>())
        portrait->SetSprite(row ? ResultAssets::Sprite(row->PortraitPath) : std::string());
    _portrait.Place(characterIndex, *_spineParent, kPortraitScale);
}

void ULibraryRectUI::OpenStoreShortcut()
{
    StoreTab tab = StoreTab::Weekly;
    std::int64_t mask = kWeeklyMask;
    if (!MayBuy(kWeeklyPackage))
    {
        tab = StoreTab::Daily;
        // The first daily package needs no test of its own: the bubble shows only while one of the
        // three can be bought, so it is the one left when the other two are used up.
        mask = MayBuy(kDailyPackage2) ? kDaily2Mask : kDaily1Mask;
    }
    // The store closes the hub, and this screen with it; time stops only once the highlight is armed.
    StoreShortcut::OpenWithHighlight(tab, {}, mask);
}

// Starts a full period from now, replacing any earlier due date. The save's flag, its mirror and
// the countdown object change together here and in the method that stops the timer; LateUpdate
// would otherwise count by a stale state.
void ULibraryRectUI::ActivateTimerForReceiveVoidnessEvent()
{
    SnapshotData& data = Player::Data();
    data.SetLibraryRewardTimerActivated(true);
    data.SetLibraryVoidnessRewardDate(Now() + Seconds(RefillTime()));
    VoidnessReceiveTimerActivated = true;
    _voidnessReceiveTimer->SetActive(true);
    RedrawTexts();
}

void ULibraryRectUI::DeactivateTimerForReceiveVoidnessEvent()
{
    SnapshotData& data = Player::Data();
    data.SetLibraryRewardTimerActivated(false);
    // While the flag is off this date is not compared with the clock; the next start writes a new
    // one.
    data.SetLibraryVoidnessRewardDate(Now());
    VoidnessReceiveTimerActivated = false;
    _voidnessReceiveTimer->SetActive(false);
    RedrawTexts();
}

// Settles the time spent away in one step. It expects a running timer and a cap already read, and
// returns false with nothing changed before the due date. True means the date had passed, even if
// the stock was already full and nothing was added.
bool ULibraryRectUI::CompareTimeAndReceivedReward()
{
    SnapshotData& data = Player::Data();
    const DateTime now = Now();
    if (now < data.LibraryVoidnessRewardDate())
        return false;
    const double period = RefillTime();
    const double elapsed = std::chrono::duration<double>(now - data.LibraryVoidnessRewardDate()).count();
    // Whole periods since the due date; the date itself owes one more. With a period of 600 s and
    // a date 1500 s ago, this is 2, so 3 tools are due, or fewer if the cap is nearer.
    const auto periods = static_cast<std::int64_t>(elapsed / period);
    if (data.VoidnessCount() < _MaxVoidnessCount)
        data.SetVoidnessCount(data.VoidnessCount() +
                              std::min(periods + 1, _MaxVoidnessCount - data.VoidnessCount()));
    if (data.VoidnessCount() < _MaxVoidnessCount)
    {
        data.SetLibraryRewardTimerActivated(true);
        // Time already run in the unfinished period counts towards the next tool. In the same
        // example 1500 - 2 * 600 = 300 s have passed, so the next one is due in 600 - 300 = 300 s.
        data.SetLibraryVoidnessRewardDate(
            now + Seconds(period - (elapsed - static_cast<double>(periods) * period)));
        VoidnessReceiveTimerActivated = true;
        _voidnessReceiveTimer->SetActive(true);
    }
    else
        DeactivateTimerForReceiveVoidnessEvent();
    return true;
}

// Decides what follows a tool that has just come due: another full period while the stock is below
// the cap, otherwise the timer stops. Either branch sets the mirror flag again.
void ULibraryRectUI::ReceivedVoidnessByTimePassed()
{
    if (Player::Data().VoidnessCount() < _MaxVoidnessCount)
        ActivateTimerForReceiveVoidnessEvent();
    else
        DeactivateTimerForReceiveVoidnessEvent();
}

void ULibraryRectUI::LateUpdate()
{
    if (VoidnessReceiveTimerActivated && ContentSupport::HasPlayer())
        OnUpdateRemainedTime();
}

// Runs each frame while the timer is on. It writes the countdown until the due date, then gives a
// single tool; longer absences are left to CompareTimeAndReceivedReward.
void ULibraryRectUI::OnUpdateRemainedTime()
{
    SnapshotData& data = Player::Data();
    const double span = std::chrono::duration<double>(data.LibraryVoidnessRewardDate() - Now()).count();
    const auto whole = static_cast<std::int64_t>(span);
    const auto minutes = static_cast<std::int32_t>((whole / 60) % 60);
    // The minutes are formatted only when they change, and the starting value of -1 makes the
    // first frame do it. With 125 s left this gives "02", and the label reads 02:05.
    if (minutes != remainedMinutes)
    {
        remainedMinutes = minutes;
        remainedMinutesString = fmt::format("{:02}", minutes);
    }
    if (span > 0.0)
    {
        _voidnessReceiveTimeText->SetText(fmt::format("{}:{:02}", remainedMinutesString, whole % 60));
        return;
    }
    VoidnessReceiveTimerActivated = false;
    // Never past the cap: block rewards may have filled the stock while the period ran.
    if (data.VoidnessCount() < _MaxVoidnessCount)
        data.SetVoidnessCount(data.VoidnessCount() + 1);
    ReceivedVoidnessByTimePassed();
}

// Without a viewer the notice is dropped.
void ULibraryRectUI::NotifyLackOfAsset(eAssetType asset)
{
    if (USlideNotificationViewer* notices = HudLink::SlideNotificationViewer())
        notices->NotifyLackOfAsset(asset);
}

// Where the asset came from and how much it was are ignored: the totals are read from the save
// again.
void ULibraryRectUI::NotifyObtainedAsset(const engine::Transform&, eAssetType, int)
{
    RedrawTexts();
}

void ULibraryRectUI::NotifyObtainedResource(const engine::Transform&, const std::string&, int)
{
    RedrawTexts();
}
