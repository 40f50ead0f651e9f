/*
 * Keeps the tab in step with the player data along two routes: a poll in LateUpdate that notices a
 * new main character, and events for level, experience and passives that repaint only the
 * character on show. Both end in the same drawing helpers, which read _currentProfileIndex, so
 * that index has to be right before anything is drawn. InitReference must run first, because the
 * other methods use the widget pointers it stores without testing them. Presses on the mana-stone
 * button go through _feed, and SetSubUI and SetDetailStatus decide which screen and which panel
 * are open.
 */
#include "ui/screens/character/UInformationUI.h"

#include "core/ClientConst.h"
#include "data/CharacterTable.h"
#include "data/EquipmentTable.h"
#include "data/LocalizingManager.h"
#include "data/loader/DataManager.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "player/Player.h"
#include "player/PlayerAnalytics.h"
#include "player/PlayerCharacters.h"
#include "player/PlayerEquipment.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/CharacterPassiveButton.h"
#include "ui/framework/GradeButton.h"
#include "ui/framework/PanelExit.h"
#include "ui/framework/SwitchButton.h"
#include "ui/framework/UAttentionButton.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISound.h"
#include "ui/hud/HudLink.h"
#include "ui/hud/USlideNotificationViewer.h"
#include "ui/results/ResultAssets.h"
#include "ui/screens/character/BrieflyInfoRect.h"
#include "ui/screens/character/CharacterLooks.h"
#include "ui/screens/character/DetailInfoRect.h"
#include "ui/screens/character/UEquipmentUI.h"

#include <array>
#include <cmath>
#include <fmt/format.h>
#include <utility>

namespace
{
// Text keys looked up again on each OnRefresh, except kMaxLevelKey, which SetLevel reads when a
// character is at the level cap.
constexpr std::int32_t kTitleKey = 1001;
constexpr std::int32_t kEquipmentKey = 99;
constexpr std::int32_t kEnhanceKey = 9604;
constexpr std::int32_t kSkillKey = 1134;
constexpr std::int32_t kStatusKey = 497;
constexpr std::int32_t kMaxLevelKey = 247;
constexpr std::int32_t kLackSound = 20008;
const engine::Color kCountColor = engine::Color::white();
const engine::Color kLackColor{1, 0, 0, 1};

// Does nothing while no UIManager exists, so callers need no check of their own.
void RaiseAttention(eAttentionType type, bool on)
{
    if (UIManager::HasInstance())
        UIManager::Instance().RaiseAttention(type, on);
}

// Experience saved for a character. The dictionary is keyed by the index as a string, so an index
// with no string form is treated like a missing entry, and both give 0.
std::int64_t ShownExp(std::int64_t characterIndex)
{
    const auto& exps = Player::Data().CharacterExpDictionary();
    const auto it = ClientConst::HasLongToString(characterIndex)
                        ? exps.find(ClientConst::LongToString(characterIndex))
                        : exps.end();
    return it == exps.end() ? 0 : it->second;
}
} // namespace

// ---- screen ----------------------------------------------------------------------------------------

void UInformationUI::InitReference()
{
    _subjectText = &Require<engine::ui::Label>("Text_Subject");
    _nameText = &Require<engine::ui::Label>(kNamePath);
    _levelText = &Require<engine::ui::Label>(kLevelPath);
    _profileImage = &Require<engine::ui::Image>(kProfilePath);
    _equipmentText = &Require<engine::ui::Label>(kEquipmentPath);
    _expText = &Require<engine::ui::Label>(kExpTextPath);
    _expFill = &Require<engine::ui::Image>(kExpFillPath);
    _brief = &Require<BrieflyInfoRect>(kBriefPath);
    _detail = &Require<DetailInfoRect>(kDetailPath);
    // The slot numbers are the eSubUI values, and also the type numbers 1 and 2 used by
    // EquipmentScreen. Slot 0 is never filled, which is how eSubUI::None resolves to no screen.
    _subUIDic[1] = &Require<UEquipmentUI>(kWeaponScreenPath);
    _subUIDic[2] = &Require<UEquipmentUI>(kArmorScreenPath);
    // The order of this list is the passive position: element i is drawn as passive i and matched
    // with the passive number an event carries.
    _passiveButtonArr = Child(kBriefPath).GetComponentsInChildren<CharacterPassiveButton>(true);

    _weaponButton = &Require<GradeButton>(kWeaponPath);
    _weaponButton->Initialize(false, false);
    _weaponButton->SetLock(false);
    _weaponButton->Button()->onClick.Add([this] { SetSubUI(eSubUI::WeaponUI); });
    _armorButton = &Require<GradeButton>(kArmorPath);
    _armorButton->Initialize(false, false);
    _armorButton->SetLock(false);
    _armorButton->Button()->onClick.Add([this] { SetSubUI(eSubUI::ArmorUI); });
    if (UIManager::HasInstance())
    {
        using Ev = UIManager::eAttentionEvent;
        UIManager& ui = UIManager::Instance();
        // The attention dot sits on the same node as the equipment button. Each dot follows two
        // events, one for the item type and one for its auto button.
        for (const auto& [path, events] :
             {std::pair{kWeaponPath, std::array{Ev::Weapon, Ev::WeaponAutoButten}},
              std::pair{kArmorPath, std::array{Ev::Armor, Ev::ArmorAutoButten}}})
        {
            auto& dot = Require<UAttentionButton>(path);
            dot.Initialize();
            for (const Ev ev : events)
                _connections.push_back(dot.Follow(ui.OnAttention(ev)));
        }
    }

    _skillButton = &Require<SwitchButton>(kSkillPath);
    _skillText = &Require<engine::ui::Label>(std::string(kSkillPath) + "/Text");
    _skillButton->onClick.Add([this] { SetDetailStatus(false); });
    _statusButton = &Require<SwitchButton>(kStatusPath);
    _statusText = &Require<engine::ui::Label>(std::string(kStatusPath) + "/Text");
    _statusButton->onClick.Add([this] { SetDetailStatus(true); });
    Require<engine::ui::Button>(kExitPath).onClick.Add([] { PanelExit::Close(); });

    _upgradeButton = &Require<SwitchButton>(kUpgradePath);
    // The feed gets the button here, ahead of the pointer handlers below that pass presses on to
    // it.
    _feed.Bind(*_upgradeButton);
    _enhanceText = &Require<engine::ui::Label>(std::string(kUpgradePath) + "/Text_enhance");
    _countText = &Require<engine::ui::Label>(kCountPath);
    _attention = &Child(std::string(kUpgradePath) + "/Img_Attention");
    using Handler = engine::Event<>::Handler;
    _connections.push_back(_upgradeButton->OnPointerDownEvent.Connect(
        Handler::Bind<&UInformationUI::OnClickDownUpgrade>(*this)));
    _connections.push_back(
        _upgradeButton->OnPointerUpEvent.Connect(Handler::Bind<&UInformationUI::OnClickUpUpgrade>(*this)));
    _connections.push_back(
        _upgradeButton->OnPointerExitEvent.Connect(Handler::Bind<&UInformationUI::OnExitUpgrade>(*this)));

    _brief->Initialize();
    _detail->Initialize();
    for (UEquipmentUI* screen : _subUIDic)
        if (screen)
            screen->Initialize();

    // Everything below reads or subscribes to player data. With no player the method ends here,
    // and the three character events stay unconnected.
    if (!CharacterLooks::HasPlayer())
        return;
    bool weaponLevelUp = false;
    // One weapon that can be levelled up is enough for the mark, so the scan stops at the first
    // hit. Keys are strings and are turned back into indexes; the range test comes first, so
    // IsPossibleWeaponLevelUpper is asked only about indexes below LastWeaponIndex.
    for (const auto& [key, level] : Player::Data().EquipmentLevelDictionary())
    {
        const std::int64_t index = ClientConst::StringToLong(key);
        if (index < PlayerEquipment::LastWeaponIndex &&
            Player::SnapshotDataProperty().Equipment().IsPossibleWeaponLevelUpper(index))
        {
            weaponLevelUp = true;
            break;
        }
    }
    RaiseAttention(eAttentionType::Weapon, weaponLevelUp);
    RaiseAttention(eAttentionType::Armor, false);

    // These handlers receive changes for whichever character changed, so the level and experience
    // handlers compare the index with the one on show.
    PlayerCharacters& characters = Player::SnapshotDataProperty().Characters();
    using Handler2 = engine::Event<std::int64_t, std::int64_t>::Handler;
    _connections.push_back(characters.OnChangedCharacterLevelEvent.Connect(
        Handler2::Bind<&UInformationUI::OnChangedCharacterLevel>(*this)));
    _connections.push_back(
        characters.OnChangedExp.Connect(Handler2::Bind<&UInformationUI::OnChangedCharacterExp>(*this)));
    _connections.push_back(
        characters.OnChangedPassive.Connect(Handler2::Bind<&UInformationUI::OnDrawPassive>(*this)));
}

void UInformationUI::Enable()
{
    SetSubUI(eSubUI::None);
    UpdateProfile();
    Broadcast_ShowIcons(1);
    Broadcast_ShowIcons(2);
    // The tab always opens on the brief panel.
    _isDetail = true;
    // SetDetailStatus returns early when the value does not change. With the flag just set to
    // true, this call always swaps the panels and button images, even if the brief panel was the
    // last one open.
    SetDetailStatus(false);
    Refresh();
    gameObject().SetActive(true);
}

void UInformationUI::Disable()
{
    // A sub-screen left open closes with the tab, so the next opening finds it closed.
    SetSubUI(eSubUI::None);
    gameObject().SetActive(false);
}

void UInformationUI::OnRefresh()
{
    _subjectText->SetText(LocalizingManager::GetLocalizing(kTitleKey));
    _equipmentText->SetText(LocalizingManager::GetLocalizing(kEquipmentKey));
    _enhanceText->SetText(LocalizingManager::GetLocalizing(kEnhanceKey));
    _skillText->SetText(LocalizingManager::GetLocalizing(kSkillKey));
    _statusText->SetText(LocalizingManager::GetLocalizing(kStatusKey));
    _brief->Refresh();
    _detail->Refresh();
    // UpdateProfile redraws the name, level and passives only when the main character differs from
    // this index. Clearing it forces that redraw, so the texts pick up the current language.
    _currentProfileIndex = 0;
    UpdateProfile();
}

void UInformationUI::LateUpdate()
{
    if (!CharacterLooks::HasPlayer())
        return;
    // The profile is updated first so that Hold gets the index of the character now on show, even
    // in the frame where the main character changed. Hold's second callback leads into
    // OnClickUpUpgrade, the same path a pointer release takes.
    UpdateProfile();
    _feed.Hold(
        engine::Time::deltaTime(), _currentProfileIndex, [this] { RedrawStoneTexts(); },
        [this] { OnClickUpUpgrade(); });
}

// ---- sub-screens and panels ----------------------------------------------------------------------

UBaseSubUI* UInformationUI::Screen(eSubUI value) const
{
    // The enum value is used directly as the slot. RingUI is 3, one past the three-slot array, so
    // it yields null and SetSubUI(RingUI) closes the open screen without opening another.
    return EquipmentScreen(static_cast<int>(value));
}

UEquipmentUI* UInformationUI::EquipmentScreen(int type) const
{
    // Gives null for a type outside 0 to 2, and also for 0, whose slot is empty. Callers must test
    // the result.
    return type >= 0 && static_cast<std::size_t>(type) < _subUIDic.size()
               ? _subUIDic[static_cast<std::size_t>(type)]
               : nullptr;
}

void UInformationUI::SetSubUI(eSubUI value)
{
    // Asking for the screen that is already open does nothing, so it is not enabled a second time.
    if (value == _currentSubUI)
        return;
    if (UBaseSubUI* open = Screen(_currentSubUI))
        open->Disable();
    // Changed between the two calls: SubUI() still names the old screen while that one is being
    // disabled, and already names the new one while it is being enabled.
    _currentSubUI = value;
    if (UBaseSubUI* next = Screen(value))
        next->Enable();
}

void UInformationUI::SetDetailStatus(bool isDetail)
{
    if (isDetail == _isDetail)
        return;
    _isDetail = isDetail;
    // The two buttons act as a pair of tabs: the skill button is lit for the brief panel, the
    // status button for the detailed one.
    _skillButton->SetImage(!isDetail);
    _statusButton->SetImage(isDetail);
    if (isDetail)
    {
        _detail->Enable();
        _brief->Disable();
    }
    else
    {
        _brief->Enable();
        _detail->Disable();
    }
}

void UInformationUI::Broadcast_ResetSubUI()
{
    SetSubUI(eSubUI::None);
}

void UInformationUI::Broadcast_ShowIcons(int type)
{
    // Any type other than 1 or 2 leaves the button null and the call is ignored.
    GradeButton* button = type == 1 ? _weaponButton : type == 2 ? _armorButton : nullptr;
    if (!button || !CharacterLooks::HasPlayer())
        return;
    const std::int64_t index = type == 1 ? Player::Data().EquipWeapon() : Player::Data().EquipArmor();
    const auto* table = DataManager::Find<EquipmentTable>();
    const Data::EquipmentData* row = table ? table->Item(index) : nullptr;
    // With no table row for the equipped index, the button is reset in full; otherwise it would
    // keep the icon, grade and level of the item shown before.
    if (!row)
    {
        button->SetGrade(eGradeType::Common);
        button->SetIcon({});
        button->SetProperties(0, 0);
        return;
    }
    button->SetGrade(row->Grade);
    button->SetIcon(ResultAssets::Sprite(row->IconPath));
    const auto& levels = Player::Data().EquipmentLevelDictionary();
    const auto it = levels.find(ClientConst::LongToString(index));
    // An item without an entry in the level dictionary is shown at level 0.
    button->SetProperties(it == levels.end() ? 0 : it->second, 0);
}

// ---- profile -------------------------------------------------------------------------------------

std::int32_t UInformationUI::GetRequiredLevel(std::int32_t i)
{
    return CharacterLooks::PassiveUnlockLevel(i);
}

std::int64_t UInformationUI::TargetExp(std::int64_t level)
{
    // Grows linearly and is rounded to the nearest whole number. Level 1 gives 30.327, so 30;
    // level 10 gives 63.87, so 64; level 100 gives 399.3, so 399.
    return static_cast<std::int64_t>(std::round(static_cast<double>(level) * 3.727 + 26.6));
}

// Called from LateUpdate, so the costly part runs only when the main character has changed. The
// look of the upgrade button is refreshed on each call, since the stone count can change without
// that.
void UInformationUI::UpdateProfile()
{
    if (!CharacterLooks::HasPlayer())
        return;
    const std::int64_t main = Player::Data().MainCharacter();
    // A main character the player does not own counts as level 0.
    const std::int64_t level = CharacterLooks::OwnedLevel(main).value_or(0);
    if (main != _currentProfileIndex)
    {
        // Stored before the drawing below, because DrawPassive and SetLevel take the character
        // from this field and not from a parameter.
        _currentProfileIndex = main;
        // Only the panel on show is enabled again for the new character. The other one gets its
        // Enable when SetDetailStatus switches to it.
        if (_isDetail)
            _detail->Enable();
        else
            _brief->Enable();
        if (const Data::CharacterData* row = CharacterLooks::Row(main))
        {
            _profileImage->SetSprite(ResultAssets::Sprite(row->IconPath));
            _nameText->SetText(CharacterLooks::NameLine(row->Grade, row->NameKey));
        }
        _levelText->SetText(fmt::format("Lv {}", level));
        for (std::size_t i = 0; i < _passiveButtonArr.size(); ++i)
            DrawPassive(i, level);
        SetLevel(level);
    }
    // Both conditions are needed for the lit look. At the level cap the button goes off and the
    // count turns red even if stones are left.
    SetUpgradeLook(level < PlayerCharacters::MaxLevel && Player::Data().LibraryManaStoneCount() >= 1);
}

void UInformationUI::DrawPassive(std::size_t position, std::int64_t level)
{
    // A character without a table row, or a position beyond the buttons found, is skipped.
    // Positions can come straight from an event, so the range has to be tested here.
    const Data::CharacterData* row = CharacterLooks::Row(_currentProfileIndex);
    if (row && position < _passiveButtonArr.size())
        CharacterLooks::DrawPassive(*_passiveButtonArr[position], *row, position, level);
}

void UInformationUI::SetLevel(std::int64_t level)
{
    // At the cap the bar is drawn full with a fixed text. The return leaves _currentCharacterlevel
    // and the experience fields at their earlier values, which OnChangedCharacterExp has to allow
    // for.
    if (level >= PlayerCharacters::MaxLevel)
    {
        _levelText->SetText(fmt::format("Lv {}", PlayerCharacters::MaxLevel));
        _expText->SetText(LocalizingManager::GetLocalizing(kMaxLevelKey));
        _expFill->SetFillAmount(1.0f);
        return;
    }
    _currentCharacterlevel = level;
    _levelText->SetText(fmt::format("Lv {}", level));
    _currentCharacterEXP = ShownExp(_currentProfileIndex);
    _currentCharacterTargetExp = TargetExp(level);
    DrawBar();
}

void UInformationUI::DrawBar()
{
    _expText->SetText(fmt::format("{}/{}", _currentCharacterEXP, _currentCharacterTargetExp));
    // At level 1 with 15 experience the target is 30 and the bar is half full. The casts keep the
    // fraction, which integer division would cut to 0, and the test avoids dividing by a target of
    // 0.
    _expFill->SetFillAmount(_currentCharacterTargetExp > 0
                                ? static_cast<float>(_currentCharacterEXP) /
                                      static_cast<float>(_currentCharacterTargetExp)
                                : 0.0f);
}

void UInformationUI::OnChangedCharacterLevel(std::int64_t characterIndex, std::int64_t level)
{
    if (characterIndex != _currentProfileIndex)
        return;
    SetLevel(level);
    // Passives are drawn from the level, so a level change repaints all of them, not just the
    // label and bar.
    for (std::size_t i = 0; i < _passiveButtonArr.size(); ++i)
        DrawPassive(i, level);
}

void UInformationUI::OnChangedCharacterExp(std::int64_t characterIndex, std::int64_t exp)
{
    // SetLevel does not store a level at or above the cap, so the cached level alone cannot reveal
    // a capped character. The owned level is asked as well; without it an experience event would
    // replace the max-level text with numbers.
    if (characterIndex != _currentProfileIndex || _currentCharacterlevel >= PlayerCharacters::MaxLevel ||
        CharacterLooks::OwnedLevel(characterIndex).value_or(0) >= PlayerCharacters::MaxLevel)
        return;
    _currentCharacterEXP = exp;
    DrawBar();
}

void UInformationUI::OnDrawPassive(std::int64_t, std::int64_t passiveNumber)
{
    // Index 0 means no profile has been drawn yet. The event's own character index is not used:
    // the button is repainted from the data of the character on show.
    if (_currentProfileIndex == 0 || passiveNumber < 0)
        return;
    DrawPassive(static_cast<std::size_t>(passiveNumber),
                CharacterLooks::OwnedLevel(_currentProfileIndex).value_or(0));
}

// ---- the mana-stone button -----------------------------------------------------------------------

void UInformationUI::SetUpgradeLook(bool enabled)
{
    // Changes the image and the count color only. It does not block clicks, so OnClickUpUpgrade
    // checks the stones itself.
    _upgradeButton->SetImage(enabled);
    _countText->SetColor(enabled ? kCountColor : kLackColor);
    RedrawStoneTexts();
}

void UInformationUI::RedrawStoneTexts()
{
    const std::int64_t stones = Player::Data().LibraryManaStoneCount();
    // Stones owned against the one needed for a feed: three stones read "3/1". The same count
    // drives both the shared attention event and the mark on this button, so the two agree.
    _countText->SetText(fmt::format("{}/1", stones));
    RaiseAttention(eAttentionType::Consolidate, stones > 0);
    _attention->SetActive(stones > 0);
}

void UInformationUI::OnClickDownUpgrade()
{
    // A press is only handed to the feed here. The checks for stones and for a player come with
    // the release.
    _feed.Down();
}

void UInformationUI::OnClickUpUpgrade()
{
    if (!_upgradeButton->interactable() || !CharacterLooks::HasPlayer())
        return;
    // With no stones the release ends in a notice and a sound, and Tap is not reached. The notice
    // is skipped if the HUD has no viewer, but the sound still plays.
    if (Player::Data().LibraryManaStoneCount() <= 0)
    {
        if (USlideNotificationViewer* notices = HudLink::SlideNotificationViewer())
            notices->NotifyLackOfAsset(eAssetType::ManaStone);
        UISound::Play(kLackSound);
        if (_upgradeButton->IsOn())
            SetUpgradeLook(false);
        return;
    }
    // An empty result ends the click without a Tap. Otherwise the held time goes on to Tap, with a
    // callback that redraws the stone count.
    if (const std::optional<float> held = _feed.Release())
        _feed.Tap(*held, _currentProfileIndex, [this] { RedrawStoneTexts(); });
}

void UInformationUI::OnExitUpgrade()
{
    _feed.Exit();
}
