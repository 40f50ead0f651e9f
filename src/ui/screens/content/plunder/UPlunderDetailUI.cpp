/*
 * Shows one plunder building and raises its level by press or hold. Enable stores the building,
 * subscribes to the stat event of PlayerPlunder and calls Redraw, which reads the levels from
 * Player::Data() and hands them to the three drawing helpers. Pointer-down tries one upgrade and
 * starts _hold; LateUpdate then repeats OnLevelUpElement until the pointer leaves, the screen
 * closes or the top level is reached. The array index finds the worker's slot while data.Index
 * goes to PlayerPlunder, so the two must belong to the same building.
 */
#include "ui/screens/content/plunder/UPlunderDetailUI.h"

#include "core/ClientConst.h"
#include "core/DigitExtension.h"
#include "data/CharacterData.h"
#include "data/CharacterTable.h"
#include "data/LocalizingManager.h"
#include "data/PlunderData.h"
#include "data/PlunderTable.h"
#include "data/loader/DataManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "player/Player.h"
#include "player/PlayerPlunder.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/SwitchButton.h"
#include "ui/framework/SwitchImage.h"
#include "ui/framework/UISound.h"
#include "ui/hud/HudLink.h"
#include "ui/hud/USlideNotificationViewer.h"
#include "ui/results/ResultAssets.h"
#include "ui/screens/character/CharacterLooks.h"
#include "ui/screens/content/plunder/UPlunderCharacterRectlUI.h"

#include <fmt/format.h>

namespace
{
const engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
const engine::Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
const engine::Color kWhite = engine::Color::white();
// The arrows: up while a requirement is met, down while it is not.
constexpr const char* kArrowMet = "▲";
constexpr const char* kArrowUnder = "▼";
// Fills the level and type lines when there is no character to judge.
constexpr const char* kNoVerdict = " - ";

// Looks at the first child alone, so an icon must stay first under its label. A label with no
// children, or whose first child has no image, gives null, and InitReference throws for it.
engine::ui::Image* FirstChildImage(engine::ui::Label& label)
{
    engine::Transform& t = label.transform();
    return t.childCount() > 0 ? t.GetChild(0).gameObject().GetComponent<engine::ui::Image>() : nullptr;
}

// Sign and colour come from one flag, so the two cannot contradict each other.
void SetArrow(engine::ui::Label& arrow, bool met)
{
    arrow.SetText(met ? kArrowMet : kArrowUnder);
    arrow.SetColor(met ? kGreen : kRed);
}

void SetVerdict(engine::ui::Label& label, const std::string& text, engine::Color color)
{
    label.SetText(text);
    label.SetColor(color);
}
} // namespace

// Widgets are fetched and the icons checked before the first handler is attached, so a layout that
// lacks an icon throws while this screen still has no handlers.
void UPlunderDetailUI::InitReference()
{
    _subjectText = &Require<engine::ui::Label>(kSubject);
    _titleText = &Require<engine::ui::Label>(kTitle);
    _requiredLevelText = &Require<engine::ui::Label>(kRequiredLevel);
    _characterButton = &Require<engine::ui::Button>(kCharacterRect);
    _characterLevelText = &Require<engine::ui::Label>(kCharacterLevel);
    _characterLevelArrow = &Require<engine::ui::Label>(kCharacterLevelArrow);
    _characterSprite = &Require<engine::ui::Image>(kCharacterSprite);
    _notSelected = &Child(kNotSelected);
    _notSelectedImage = &Require<SwitchImage>(kNotSelectedImage);
    _typeNameText = &Require<engine::ui::Label>(kTypeName);
    _typeNameIcon = FirstChildImage(*_typeNameText);
    _typeInfoText = &Require<engine::ui::Label>(kTypeInfo);
    _timeTitleText = &Require<engine::ui::Label>(kTimeTitle);
    _storageTitleText = &Require<engine::ui::Label>(kStorageTitle);
    _timeValueText = &Require<engine::ui::Label>(kTimeValue);
    _storageValueText = &Require<engine::ui::Label>(kStorageValue);
    _timeIcon = FirstChildImage(*_timeValueText);
    _storageIcon = FirstChildImage(*_storageValueText);
    _arrowImg = &Require<engine::ui::Label>(kIncomeArrow);
    _arrowImg2 = &Require<engine::ui::Label>(kStorageArrow);
    _levelName = &Require<engine::ui::Label>(kLevelName);
    _plunderLevelText = &Require<engine::ui::Label>(kLevelValue);
    _upgradeButton = &Require<SwitchButton>(kUpgrade);
    _upgradeIcon = &Require<engine::ui::Image>(kUpgradeIcon);
    _upgradeTitle = &Require<engine::ui::Label>(kUpgradeTitle);
    _upgradeCost = &Require<engine::ui::Label>(kUpgradeCost);
    _maxLevelPlate = &Child(kMaxLevelPlate);
    _maxLevelText = _maxLevelPlate->GetComponentInChildren<engine::ui::Label>(true);
    _typeText = &Require<engine::ui::Label>(kTypeText);
    _typeTextIcon = FirstChildImage(*_typeText);
    _nameText = &Require<engine::ui::Label>(kNameText);
    _typeObj = &Child(kTypeObj);
    _charIcon = &Require<engine::ui::Image>(kCharIcon);
    _recommendcharacterText = &Require<engine::ui::Label>(kCharacterCaption);
    _characterN = &Require<engine::ui::Label>(kCharacterVerdict);
    _recommendlevelText = &Require<engine::ui::Label>(kLevelCaption);
    _leverN = &Require<engine::ui::Label>(kLevelVerdict);
    _recommendtypeText = &Require<engine::ui::Label>(kTypeCaption);
    _typeN = &Require<engine::ui::Label>(kTypeVerdict);
    _typelArrowImage = &Require<engine::ui::Label>(kTypeArrow);
    if (!_typeNameIcon || !_timeIcon || !_storageIcon || !_typeTextIcon || !_maxLevelText)
        throw std::runtime_error(
            fmt::format("screen '{}': a value text lacks its icon or the max-level plate "
                        "its text",
                        gameObject().name()));

    Require<engine::ui::Button>(kExit).onClick.Add(
        engine::Delegate<void()>::Bind<&UPlunderDetailUI::Disable>(*this));
    // The upgrade listens to pointer-down and pointer-up instead of a click, because a hold has to
    // know when the press begins and when it ends.
    _upgradeButton->OnPointerDownEvent +=
        engine::Event<>::Handler::Bind<&UPlunderDetailUI::OnPointerDown>(*this);
    _upgradeButton->OnPointerUpEvent += engine::Event<>::Handler::Bind<&UPlunderDetailUI::OnPointerUp>(*this);
    // A finger that slides off the button lets go of it.
    _upgradeButton->OnPointerExitEvent +=
        engine::Event<>::Handler::Bind<&UPlunderDetailUI::OnPointerUp>(*this);
    // Initialized before the click below can open it, since the panel's Enable uses pointers that
    // stay null until its InitReference has run.
    _characterSelectUI = &Require<UPlunderCharacterRectlUI>(kCharacterSelect);
    _characterSelectUI->Initialize();
    _characterButton->onClick.Add(
        [this]
        {
            // Before the first building is set there is nothing to assign to, and the click does
            // nothing.
            if (_currentData)
                _characterSelectUI->Enable(*_currentData);
        });
}

// Null while the snapshot lacks data or modules. Redraw returns early in that case, which is why
// RedrawTexts and RedrawImages can use the result without a test.
PlayerPlunder* UPlunderDetailUI::Plunder() const
{
    const SnapshotDataProperty& owner = Player::SnapshotDataProperty();
    return owner.HasData() && owner.HasModules() ? &owner.Plunder() : nullptr;
}

// AssignedCharacter reads slot arrayIndex, while the assignment panel writes slot data.Index - 1.
// The two must agree: for the building with Index 3, arrayIndex has to be 2. The row is kept by
// pointer and must outlive its use here.
void UPlunderDetailUI::Enable(int arrayIndex, const Data::PlunderData& data, std::function<void()> onClose)
{
    _currentBuildingArrayIndex = arrayIndex;
    _currentData = &data;
    ElementZoomOutMethod = std::move(onClose);
    Enable();
}

void UPlunderDetailUI::Enable()
{
    // Redrawn on every change of a building while shown; linked again should the module change.
    if (PlayerPlunder* plunder = Plunder(); plunder != _subscribed)
    {
        // Remembered for the comparison above, so opening again with the same module does not
        // connect a second handler.
        _subscribed = plunder;
        _statChanged = plunder ? plunder->OnBuildingStatChanged_UIEvent.Connect(
                                     [this]
                                     {
                                         // A hidden screen can skip the event, since Enable
                                         // redraws before it shows the screen again.
                                         if (gameObject().activeSelf())
                                             Redraw();
                                     })
                               : engine::Connection{};
    }
    Redraw();
    UISound::Play(UISound::Open);
    gameObject().SetActive(true);
}

void UPlunderDetailUI::Disable()
{
    // Read before anything is hidden, because the sound and the closing callback depend on whether
    // the screen was open.
    const bool shown = gameObject().activeSelf();
    if (shown)
        UISound::Play(UISound::Close);
    _characterSelectUI->Disable();
    // Ends a press still under way, so that the next opening does not go on upgrading by itself.
    StopHold();
    gameObject().SetActive(false);
    // Comes last, with the screen already inactive. A callback that calls Disable again would find
    // shown false and not be run a second time.
    if (shown && ElementZoomOutMethod)
        ElementZoomOutMethod();
}

// Sets the captions that are the same for every building, so it needs no row; texts that depend on
// the building are left to RedrawTexts.
void UPlunderDetailUI::OnRefresh()
{
    _titleText->SetText(LocalizingManager::GetLocalizing(kTitleKey));
    _recommendcharacterText->SetText(LocalizingManager::GetLocalizing(kCharacterCaptionKey));
    _recommendlevelText->SetText(LocalizingManager::GetLocalizing(kLevelCaptionKey));
    _recommendtypeText->SetText(LocalizingManager::GetLocalizing(kTypeCaptionKey));
    _levelName->SetText(LocalizingManager::GetLocalizing(kLevelNameKey));
    _storageTitleText->SetText(LocalizingManager::GetLocalizing(kStorageKey));
    _upgradeTitle->SetText(LocalizingManager::GetLocalizing(kUpgradeKey));
    _maxLevelText->SetText(LocalizingManager::GetLocalizing(kMaxLevelKey));
    _typeText->SetText(LocalizingManager::GetLocalizing(kTypeTextKey));
}

// A building without an entry counts as level 0, which RedrawCharacter treats as not built. The
// dictionary is keyed by text, hence IndexToString in place of Index.
std::int64_t UPlunderDetailUI::BuildingLevel() const
{
    if (!_currentData)
        return 0;
    const auto& levels = Player::Data().PlunderBuildingLevelDictionary();
    const auto found = levels.find(_currentData->IndexToString);
    return found == levels.end() ? 0 : found->second;
}

// An empty slot and an index outside the slots both give 0, so callers have one value to test. The
// starting index of -1 is caught before the cast, which would turn it into a huge unsigned number.
std::int64_t UPlunderDetailUI::AssignedCharacter() const
{
    const auto& characters = Player::Data().PlunderCharacters();
    return _currentBuildingArrayIndex >= 0 &&
                   static_cast<std::size_t>(_currentBuildingArrayIndex) < characters.size()
               ? characters[static_cast<std::size_t>(_currentBuildingArrayIndex)]
               : 0;
}

void UPlunderDetailUI::Redraw()
{
    // The three drawing helpers use _currentData without testing it, so they are to be called from
    // here, after this check.
    if (!_currentData || !Plunder())
        return;
    Refresh();
    const std::int64_t level = BuildingLevel();
    // Stays 0 when nobody works here or the character has no level entry; such a character is then
    // under any required level above 0.
    std::int64_t characterLevel = 0;
    if (const std::int64_t character = AssignedCharacter(); character != 0)
    {
        const auto& levels = Player::Data().CharacterLevelDictionary();
        if (const auto found = levels.find(fmt::format("{}", character)); found != levels.end())
            characterLevel = found->second;
    }
    // The order matters for the last two: both set the upgrade button's image, and the choice made
    // in RedrawCharacter has to be the one that stays.
    RedrawTexts(level);
    RedrawImages(level);
    RedrawCharacter(characterLevel);
}

void UPlunderDetailUI::RedrawTexts(std::int64_t level)
{
    PlayerPlunder& plunder = *Plunder();
    const Data::PlunderData& data = *_currentData;
    _subjectText->SetText(LocalizingManager::GetLocalizing(data.NameKey));
    _plunderLevelText->SetText(fmt::format("{}", level));
    // The cycle time is rounded to a whole number for the text, so 59.6 is shown as 60.
    _timeTitleText->SetText(
        LocalizingManager::GetLocalizing(kCycleKey, fmt::format("{:.0f}", data.TimePerCycle)));
    _timeValueText->SetText(DigitExtension::ToCurrencyStringZeroPoint(plunder.GetRewardCycle(data.Index)));
    _storageValueText->SetText(DigitExtension::ToCurrencyStringZeroPoint(plunder.GetMaxStorage(data.Index)));
    if (data.HasEnhanceCost())
        _upgradeCost->SetText(DigitExtension::ToCurrencyStringZeroPoint(data.GetEnhanceCost(level)));
    const auto& typeKeys = ClientConst::PlunderBonusTypeLocalizingKey();
    const auto typeKey = typeKeys.find(data.BonusType);
    // A bonus type that has no text key shows an empty name rather than failing on the lookup.
    _typeNameText->SetText(typeKey == typeKeys.end() ? std::string()
                                                     : LocalizingManager::GetLocalizing(typeKey->second));
    _typeInfoText->SetText(LocalizingManager::GetLocalizing(data.InfoKey));
    _requiredLevelText->SetText(LocalizingManager::GetLocalizing(
        kRequiredLevelKey, static_cast<std::int64_t>(data.CharacterRequiredLevel)));
    // This is the level the building asks for, not the level the character has. The arrow set in
    // RedrawCharacter tells whether the character reaches it.
    _characterLevelText->SetText(fmt::format("{}", data.CharacterRequiredLevel));
}

void UPlunderDetailUI::RedrawImages(std::int64_t level)
{
    const Data::PlunderData& data = *_currentData;
    const std::string incomeIcon = ResultAssets::AssetIcon(data.IncomeType);
    _timeIcon->SetSprite(incomeIcon);
    _storageIcon->SetSprite(incomeIcon);
    _upgradeIcon->SetSprite(ResultAssets::AssetIcon(data.CostType));
    const std::string typeIcon = ResultAssets::Sprite(PlunderTable::GetIconPath(data.BonusType));
    _typeNameIcon->SetSprite(typeIcon);
    _typeTextIcon->SetSprite(typeIcon);
    // Level 99 still shows the upgrade button, and from 100 on the plate takes its place. Both are
    // switched at each redraw, so going from a finished building to a lower one brings the button
    // back.
    const bool top = level >= kMaxLevel;
    _upgradeButton->gameObject().SetActive(!top);
    _maxLevelPlate->SetActive(top);
    if (!top)
    {
        const bool affordable = Plunder()->IsAffordableToUpgrade(data.Index);
        _upgradeButton->SetImage(affordable);
        _upgradeCost->SetColor(affordable ? kWhite : kRed);
    }
}

void UPlunderDetailUI::RedrawCharacter(std::int64_t characterLevel)
{
    const Data::PlunderData& data = *_currentData;
    const std::int64_t character = AssignedCharacter();
    const bool assigned = character != 0;
    _characterSprite->gameObject().SetActive(assigned);
    _characterLevelArrow->gameObject().SetActive(assigned);
    _characterLevelText->gameObject().SetActive(assigned);
    _typeObj->SetActive(assigned);
    _notSelected->SetActive(!assigned);
    // The button looks pressable exactly while a character works here; the cost's colour tells
    // whether it is covered.
    _upgradeButton->SetImage(assigned);

    const CharacterTable* table = DataManager::Find<CharacterTable>();
    // Stays null when nobody is assigned, when the table is not loaded or when Item finds no row.
    // In each case there is nothing to compare, and the branch below shows neutral colours and
    // hides the arrows.
    const Data::CharacterData* row = assigned && table ? table->Item(character) : nullptr;
    if (!row)
    {
        _requiredLevelText->SetColor(DisabledTextColor);
        _timeValueText->SetColor(kWhite);
        _storageValueText->SetColor(kWhite);
        _typeNameText->SetColor(kWhite);
        _arrowImg->gameObject().SetActive(false);
        _arrowImg2->gameObject().SetActive(false);
        _nameText->gameObject().SetActive(false);
        SetVerdict(*_characterN, LocalizingManager::GetLocalizing(kNoCharacterKey), kRed);
        SetVerdict(*_leverN, kNoVerdict, kWhite);
        SetVerdict(*_typeN, kNoVerdict, kWhite);
        _typelArrowImage->gameObject().SetActive(false);
        // At level 0 the picture switches to sprite 1 and the character button stops responding,
        // so the assignment panel cannot be opened from it. From level 1 on, sprite 0 is shown and
        // the button works.
        const bool built = BuildingLevel() > 0;
        _notSelectedImage->SwitchSpriteWithoutCondition(built ? 0 : 1);
        _characterButton->SetInteractable(built);
        return;
    }
    _characterSprite->SetSprite(ResultAssets::Sprite(row->WholeBodyPath));
    // Reaching the level is enough: with 30 required, a level 29 character is under and gets red
    // and a down arrow, while level 30 gets green and an up arrow. The same flag colours the
    // income and storage values.
    const bool under = characterLevel < data.CharacterRequiredLevel;
    const engine::Color levelColor = under ? kRed : kGreen;
    _requiredLevelText->SetColor(levelColor);
    _timeValueText->SetColor(levelColor);
    _storageValueText->SetColor(levelColor);
    SetArrow(*_characterLevelArrow, !under);
    for (engine::ui::Label* arrow : {_arrowImg, _arrowImg2})
    {
        arrow->gameObject().SetActive(true);
        SetArrow(*arrow, !under);
    }
    // The type is judged apart from the level, so a character can fit in one and miss in the
    // other, with one arrow up and another down.
    const bool sameType = row->BonusType == data.BonusType;
    _typeNameText->SetColor(sameType ? kWhite : kRed);
    _nameText->gameObject().SetActive(true);
    _nameText->SetText(CharacterLooks::NameLine(row->Grade, row->NameKey));
    _charIcon->SetSprite(ResultAssets::Sprite(PlunderTable::GetIconPath(row->BonusType)));
    _typelArrowImage->gameObject().SetActive(true);
    SetArrow(*_typelArrowImage, sameType);
    SetVerdict(*_typeN, LocalizingManager::GetLocalizing(sameType ? kSameTypeKey : kOtherTypeKey),
               sameType ? kGreen : kRed);
    SetVerdict(*_characterN, LocalizingManager::GetLocalizing(kAssignedKey), kWhite);
    SetVerdict(*_leverN, LocalizingManager::GetLocalizing(under ? kUnderLevelKey : kLevelMetKey),
               under ? kRed : kGreen);
    // Needed because the branch above may have disabled the button for a building shown earlier.
    _characterButton->SetInteractable(true);
}

// ---- upgrade --------------------------------------------------------------------------------------

void UPlunderDetailUI::OnLevelUpElement()
{
    PlayerPlunder* plunder = Plunder();
    if (!plunder || !_currentData)
        return;
    // Both the first press and the repeats come through here. An upgrade needs a covered cost, a
    // character at work and a level below kMaxLevel. The cost is kept in its own flag because it
    // alone can bring up a notice: with the cost covered but nobody assigned, the player just
    // hears the sound.
    const bool affordable = plunder->IsAffordableToUpgrade(_currentData->Index);
    if (!affordable || AssignedCharacter() == 0 || BuildingLevel() >= kMaxLevel)
    {
        // Only the press tells what is lacking; the repeats of a hold only sound.
        Refuse(!affordable && !_hold.IsDown());
        return;
    }
    // Nothing in this method redraws the screen; that is left to the stat event connected in
    // Enable.
    plunder->OnCostTakenPlace(_currentData->Index);
    plunder->PlunderBuildingLevelUp(_currentData->Index);
}

// Uses _currentData untested when notifying. OnLevelUpElement, the caller, has already returned if
// it is null.
void UPlunderDetailUI::Refuse(bool notify)
{
    UISound::Play(kRefusedSound);
    // The viewer may be absent, in which case the sound is the whole answer.
    if (notify)
        if (USlideNotificationViewer* notices = HudLink::SlideNotificationViewer())
            notices->NotifyLackOfAsset(_currentData->CostType);
}

void UPlunderDetailUI::OnPointerDown()
{
    // Has to come before Down(). OnLevelUpElement asks _hold.IsDown() to tell a press from a
    // repeat, and with the hold already started the notice about a missing asset would be held
    // back.
    OnLevelUpElement();
    _hold.Down();
    // Each press has to wait out the delay again, whatever an earlier hold left behind.
    _isTickAble = false;
}

void UPlunderDetailUI::OnPointerUp()
{
    StopHold();
}

void UPlunderDetailUI::StopHold()
{
    _hold.End();
    _isTickAble = false;
}

// Works in two stages: _isTickAble is false while the delay runs and true while repeats are
// counted. With a delay of 1.0 and an interval of 0.1, the first repeat is due about 1.1 after the
// press, as summed from deltaTime.
void UPlunderDetailUI::LateUpdate()
{
    if (!_hold.IsDown())
        return;
    const float dt = engine::Time::deltaTime();
    if (!_isTickAble)
    {
        // The frame that finds the delay over starts the repeats; the first comes an interval later.
        _isTickAble = _hold.Advance(dt);
        return;
    }
    // Tested before the next repeat, which would otherwise be refused with a sound at each
    // interval. RedrawImages hides the upgrade button at this level, so the hold is ended here
    // instead of waiting for that button's pointer-up.
    if (BuildingLevel() >= kMaxLevel)
    {
        StopHold();
        Redraw();
        return;
    }
    if (_hold.CountTime(dt))
        OnLevelUpElement();
}
