/*
 * Shows the items of one kind as grid cells with a detail panel for the focused one, and equips or
 * levels them through the player's data. Type 1 works on the weapon slot and any other type on the
 * armor slot. The button handlers follow one pattern: change the player's data, then call
 * OnFocusIndex for the panel and DrawInventory for the grid, because neither follows the data by
 * itself. The focused index is the state they share, with 0 meaning no item. InitReference must
 * run first, as it binds the widgets and builds the cells.
 */
#include "ui/screens/character/UEquipmentUI.h"

#include "core/ClientConst.h"
#include "data/EquipmentTable.h"
#include "data/LocalizingManager.h"
#include "data/loader/DataManager.h"
#include "engine/GameObject.h"
#include "engine/TemplateLibrary.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "player/Player.h"
#include "player/PlayerAnalytics.h"
#include "player/PlayerEquipment.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/GradeButton.h"
#include "ui/framework/SwitchButton.h"
#include "ui/framework/UAttentionButton.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISound.h"
#include "ui/framework/UMainUI.h"
#include "ui/framework/UMenuButtonUI.h"
#include "ui/results/ResultAssets.h"
#include "ui/results/ResultOverlayLink.h"
#include "ui/results/UResultUI.h"
#include "ui/screens/character/UInformationUI.h"

#include <fmt/format.h>
#include <stdexcept>

namespace
{
constexpr std::int32_t kOwnEffectKey = 1007;
constexpr std::int32_t kEquipEffectKey = 98;
constexpr std::int32_t kEquippedKey = 2046;
constexpr std::int32_t kEquipKey = 2044;
constexpr std::int32_t kAutoKey = 9562;
constexpr std::int32_t kUpgradeAllKey = 1024;
constexpr std::int32_t kMaxLevelKey = 2045;
constexpr std::int32_t kEquipSound = 20020;
constexpr std::int32_t kUpgradeAllSound = 20019;
// From this level on the panel shows the maximum text and a full bar instead of a copy count.
constexpr std::int64_t kMaxLevel = 100;
constexpr std::string_view kCellTemplate = "UI/Buttons/Btn_Grade";

// Finds a label by its place below an object rather than by name. The path serves only the error
// message, so a broken layout fails at start with the place named.
engine::ui::Label& FirstLabel(const UEquipmentUI& screen, engine::GameObject& go, std::string_view path)
{
    auto* label = go.GetComponentInChildren<engine::ui::Label>(true);
    if (!label)
        throw std::runtime_error(
            fmt::format("screen '{}': '{}' has no label below it", screen.gameObject().name(), path));
    return *label;
}

// No value means the item is not owned, which keeps it apart from an owned item at any level. The
// dictionary is keyed by the index written as text.
std::optional<std::int64_t> OwnedLevel(std::int64_t index)
{
    const auto& levels = Player::Record().EquipmentLevelDictionary();
    const auto it = levels.find(ClientConst::LongToString(index));
    return it == levels.end() ? std::nullopt : std::optional<std::int64_t>(it->second);
}

// An item without an entry counts as zero copies.
std::int64_t Copies(std::int64_t index)
{
    const auto& exps = Player::Data().EquipmentExpDictionary();
    const auto it = exps.find(ClientConst::LongToString(index));
    return it == exps.end() ? 0 : it->second;
}

// The level itself is the position in the table, so level 0 reads the first entry. A negative
// level or one past the end gives 0, which OnFocusIndex must not divide by.
std::int64_t Need(std::int64_t level)
{
    const auto& needs = ClientConst::RequireSummonItemLevelEXP();
    return level >= 0 && static_cast<std::size_t>(level) < needs.size()
               ? needs[static_cast<std::size_t>(level)]
               : 0;
}

void RaiseAttention(eAttentionType type, bool on)
{
    if (UIManager::HasInstance())
        UIManager::Instance().RaiseAttention(type, on);
}
} // namespace

std::string UEquipmentUI::CellName(std::int64_t index)
{
    // Item 12 gets the name Btn_Grade12.
    return fmt::format("Btn_Grade{}", index);
}

void UEquipmentUI::InitReference()
{
    _subjectText = &Require<engine::ui::Label>("Text_Subject");
    // The same object is looked up as a switch button, as an image and, further down, as an
    // attention button, so it must carry all three components.
    _summonButton = &Require<SwitchButton>(kAutoPath);
    _autoBtnImg = &Require<engine::ui::Image>(kAutoPath);
    _summonText = &FirstLabel(*this, _summonButton->gameObject(), kAutoPath);
    _allUpgradeButton = &Require<SwitchButton>(kUpgradeAllPath);
    _allUpgradeText = &FirstLabel(*this, _allUpgradeButton->gameObject(), kUpgradeAllPath);
    _Img_Attention = &Child(std::string(kUpgradeAllPath) + "/Img_Attention");
    const std::string focus(kFocusPath);
    _gradeButton = &Require<GradeButton>(focus + "/Btn_Grade");
    _gradeText = &Require<engine::ui::Label>(focus + "/Text_Grade");
    _equipNameText = &Require<engine::ui::Label>(focus + "/Text_Name");
    _levelText = &Require<engine::ui::Label>(focus + "/Text_Level");
    _expText = &Require<engine::ui::Label>(focus + "/Text_Exp");
    _ownEffectText = &FirstLabel(*this, Child(focus + "/OwnBG1"), "OwnBG1");
    _ownEffectInfoText = &FirstLabel(*this, Child(focus + "/OwnBG2"), "OwnBG2");
    _equipEffcetText = &FirstLabel(*this, Child(focus + "/EquipBG1"), "EquipBG1");
    _equipEffectInfoText = &FirstLabel(*this, Child(focus + "/EquipBG2"), "EquipBG2");
    _progressAmount = &Require<engine::ui::Image>(focus + "/Img_ExpBG/Img_FillAmount");
    _equipButton = &Require<SwitchButton>(kEquipPath);
    _equipText = &FirstLabel(*this, _equipButton->gameObject(), kEquipPath);

    _summonButton->onClick.Add([this] { OnAutoEquip(); });
    _allUpgradeButton->onClick.Add([this] { OnUpgradeAll(); });
    _equipButton->onClick.Add([this] { OnEquip(); });
    Require<engine::ui::Button>(kBackPath).onClick.Add([this] { OnBack(); });
    Require<engine::ui::Button>(kExitPath).onClick.Add([this] { OnExit(); });

    // The sprite list may be empty; the button then keeps the image it has.
    if (!_autoBtnSprites.empty())
        _autoBtnImg->SetSprite(_autoBtnSprites[0]);
    if (UIManager::HasInstance())
    {
        using Handler = UIManager::AttentionEvent::Handler;
        // The level-up-all dot goes through this screen's own handler, while the auto-equip dot
        // follows its event directly. Both connections are kept in the screen for as long as it
        // exists.
        _connections.push_back(UIManager::Instance()
                                   .OnAttention(UIManager::EventOf(_kind.attention))
                                   .Connect(Handler::Bind<&UEquipmentUI::SetUpgradeAllAttention>(*this)));
        auto& autoDot = Require<UAttentionButton>(kAutoPath);
        autoDot.Initialize();
        _connections.push_back(
            autoDot.Follow(UIManager::Instance().OnAttention(UIManager::EventOf(_kind.autoAttention))));
    }
    _Img_Attention->SetActive(false);
    _gradeButton->Initialize(false, false);
    _gradeButton->SetProperties(0, 0);
    _gradeButton->SetLock(false);

    auto* grid = Child(kInventoryPath).GetComponentInChildren<engine::ui::GridLayoutGroup>(true);
    if (!grid)
        throw std::runtime_error(
            fmt::format("screen '{}': '{}' has no grid below it", gameObject().name(), kInventoryPath));
    // Without the table the grid stays empty. The other methods cope with that: the panel clears
    // and the loops over cells do nothing.
    const auto* table = DataManager::Find<EquipmentTable>();
    if (!table)
        return;
    for (const auto& [index, row] : table->GetEquipmentDic())
    {
        if (row.Type != _kind.type)
            continue;
        engine::GameObject* cell = engine::TemplateLibrary::Instantiate(kCellTemplate, &grid->transform());
        if (!cell)
            throw std::runtime_error(
                fmt::format("screen '{}': no template '{}'", gameObject().name(), kCellTemplate));
        cell->SetName(CellName(index));
        auto* button = cell->GetComponent<GradeButton>();
        button->Initialize(false, true);
        button->SetIcon(ResultAssets::Sprite(row.IconPath));
        button->SetProperties(0, 0);
        button->SetGrade(row.Grade);
        // Cells start locked; DrawInventory unlocks the owned ones.
        button->SetLock(true);
        // Each handler keeps its own copy of the index, so a tap focuses the item its cell was
        // built for.
        const std::int64_t focusIndex = index;
        button->Button()->onClick.Add([this, focusIndex] { OnFocusIndex(focusIndex); });
        // The map is ordered by index, which AutoEquipIndex relies on.
        _inventoryDictionary[index] = button;
    }
}

void UEquipmentUI::Enable()
{
    // Opens on the equipped item; an index of 0 clears the panel. Panel and grid are filled before
    // the screen becomes active.
    OnFocusIndex(_kind.type == 1 ? Player::Data().EquipWeapon() : Player::Data().EquipArmor());
    DrawInventory();
    Refresh();
    UISound::Play(UISound::Open);
    gameObject().SetActive(true);
}

void UEquipmentUI::Disable()
{
    // The host closes a screen it still thinks open; only a shown screen sounds its close.
    if (gameObject().activeSelf())
        UISound::Play(UISound::Close);
    // Undoes what OnAutoEquip did to its button, so auto-equip is available again at the next
    // opening.
    if (!_autoBtnSprites.empty())
        _autoBtnImg->SetSprite(_autoBtnSprites[0]);
    _summonButton->SetInteractable(true);
    gameObject().SetActive(false);
}

void UEquipmentUI::OnRefresh()
{
    _subjectText->SetText(LocalizingManager::GetLocalizing(_kind.titleKey));
    _ownEffectText->SetText(LocalizingManager::GetLocalizing(kOwnEffectKey));
    _equipEffcetText->SetText(LocalizingManager::GetLocalizing(kEquipEffectKey));
    // Only a first value: OnFocusIndex below sets the caption that fits the focused item.
    _equipText->SetText(LocalizingManager::GetLocalizing(kEquippedKey));
    _summonText->SetText(LocalizingManager::GetLocalizing(kAutoKey));
    _allUpgradeText->SetText(LocalizingManager::GetLocalizing(kUpgradeAllKey));
    // The panel's name, grade and level texts are localized too, so the focused item is written
    // again.
    OnFocusIndex(_focustIndex);
}

// Fills the panel for one of three cases: no such item, an item not owned, or an owned one. Each
// case sets the equip button and the equipped mark itself, as the values of the previously focused
// item would otherwise remain.
void UEquipmentUI::OnFocusIndex(std::int64_t index)
{
    _focustIndex = index;
    const auto* table = DataManager::Find<EquipmentTable>();
    const Data::EquipmentData* row = table && index != 0 ? table->Item(index) : nullptr;
    // Keeps the button's usability, look and caption in step.
    const auto setEquip = [this](bool can, std::int32_t key)
    {
        _equipButton->SetInteractable(can);
        _equipButton->SetImage(can);
        _equipText->SetText(LocalizingManager::GetLocalizing(key));
    };
    // Reached for index 0, an unknown index or a missing table.
    if (!row)
    {
        _gradeButton->SetIcon({});
        _gradeButton->SetGrade(eGradeType::Common);
        _gradeButton->SetEquip(false);
        for (engine::ui::Label* label :
             {_equipNameText, _gradeText, _levelText, _expText, _ownEffectInfoText, _equipEffectInfoText})
            label->SetText({});
        _progressAmount->SetFillAmount(0.0f);
        setEquip(false, kEquippedKey);
        return;
    }
    _equipNameText->SetText(LocalizingManager::GetLocalizing(row->NameKey));
    const auto& keys = ClientConst::GradeToLocalizingKey();
    const auto key = keys.find(row->Grade);
    // A grade without a text key gives an empty text.
    _gradeText->SetText(key == keys.end() ? std::string{} : LocalizingManager::GetLocalizing(key->second));
    const auto& colours = ClientConst::GradeGlowColorCode();
    // The colour table counts channels up to 255 and the label up to 1, so 51 becomes 0.2.
    if (const auto colour = colours.find(row->Grade); colour != colours.end())
        _gradeText->SetColor({colour->second.r / 255.0f, colour->second.g / 255.0f, colour->second.b / 255.0f,
                              colour->second.a / 255.0f});
    _gradeButton->SetIcon(ResultAssets::Sprite(row->IconPath));
    _gradeButton->SetGrade(row->Grade);

    const std::optional<std::int64_t> owned = OwnedLevel(index);
    // An item not owned is previewed at level 1 with its effects, no copies and the first entry of
    // the need table; it cannot be equipped.
    if (!owned)
    {
        _levelText->SetText("Lv.1");
        _expText->SetText(fmt::format("0/{}", Need(0)));
        _progressAmount->SetFillAmount(0.0f);
        setEquip(false, kEquipKey);
        EffectTextRedraw(index, 1);
        _gradeButton->SetEquip(false);
        return;
    }
    const std::int64_t level = *owned;
    _levelText->SetText(fmt::format("Lv.{}", level));
    // Tested before the need table is read, so the maximum level requires no entry there.
    if (level >= kMaxLevel)
    {
        _expText->SetText(LocalizingManager::GetLocalizing(kMaxLevelKey));
        _progressAmount->SetFillAmount(1.0f);
    }
    else
    {
        const std::int64_t copies = Copies(index);
        const std::int64_t need = Need(level);
        _expText->SetText(fmt::format("{}/{}", copies, need));
        // With 3 copies of 4 needed the text is 3/4 and the bar stands at 0.75. A need of 0 leaves
        // the bar empty instead of dividing by zero.
        _progressAmount->SetFillAmount(need > 0 ? static_cast<float>(copies) / static_cast<float>(need)
                                                : 0.0f);
    }
    EffectTextRedraw(index, level);
    const std::int64_t equipped =
        _kind.type == 1 ? Player::Data().EquipWeapon() : Player::Data().EquipArmor();
    // The equipped item keeps its button disabled under the equipped caption; another owned item
    // can be equipped.
    setEquip(index != equipped, index == equipped ? kEquippedKey : kEquipKey);
    _gradeButton->SetEquip(index == equipped);
}

std::string UEquipmentUI::GreenValue(const std::string& effect)
{
    const auto plus = effect.find('+');
    // Only a text with exactly one plus sign is split: in "Attack+5%" the part "+5%" turns green.
    // With none or several it is unclear where the value starts, so the text is returned
    // unchanged.
    if (plus == std::string::npos || effect.find('+', plus + 1) != std::string::npos)
        return effect;
    return fmt::format("{} <color={}>+{}</color>", effect.substr(0, plus), "#74C754",
                       effect.substr(plus + 1));
}

void UEquipmentUI::EffectTextRedraw(std::int64_t index, std::int64_t level)
{
    const auto* table = DataManager::Find<EquipmentTable>();
    // Looks the row up by itself, so it can be called apart from OnFocusIndex; an unknown item
    // clears both texts.
    const Data::EquipmentData* row = table ? table->Item(index) : nullptr;
    _ownEffectInfoText->SetText(row ? GreenValue(row->GetEffectOwnString(level)) : std::string{});
    _equipEffectInfoText->SetText(row ? GreenValue(row->GetEffectEquipString(level)) : std::string{});
}

void UEquipmentUI::DrawInventory()
{
    const std::int64_t equipped =
        _kind.type == 1 ? Player::Data().EquipWeapon() : Player::Data().EquipArmor();
    // The level dictionary is not split by kind. Items of the other kind have no cell here and are
    // passed over.
    for (const auto& [key, level] : Player::Data().EquipmentLevelDictionary())
    {
        const auto cell = _inventoryDictionary.find(ClientConst::StringToLong(key));
        if (cell == _inventoryDictionary.end())
            continue;
        cell->second->SetLock(false);
        cell->second->SetProperties(level, Copies(cell->first));
    }
    // Goes over all cells, not only owned ones, so the mark also leaves the item equipped before.
    for (const auto& [index, cell] : _inventoryDictionary)
        cell->SetEquip(index == equipped);
    // The button's look is copied from the red dot, so a change to the dot shows on the button
    // only after the next call.
    _allUpgradeButton->SetImage(_Img_Attention->activeSelf());
}

void UEquipmentUI::SetUpgradeAllAttention(eAttentionType type, bool on)
{
    // Ignores other attention types and repeated states.
    if (type != _kind.attention || _Img_Attention->activeSelf() == on)
        return;
    _Img_Attention->SetActive(on);
}

std::int64_t UEquipmentUI::AutoEquipIndex() const
{
    // Every row of the kind counts, not a fixed part of the index range.
    std::int64_t chosen = 0;
    // The map runs in ascending order, so the last owned item wins: with 3, 7 and 12 owned the
    // result is 12.
    for (const auto& [index, cell] : _inventoryDictionary)
        if (OwnedLevel(index))
            chosen = index;
    return chosen;
}

// Does not check ownership or redraw anything; both callers do so around it.
void UEquipmentUI::Equip(std::int64_t index)
{
    if (_kind.type == 1)
        Player::Data().SetEquipWeapon(index);
    else
        Player::Data().SetEquipArmor(index);
    // Both kinds move the combat power: the shown power follows an armor change as well.
    Player::UpdateCombatPower();
}

void UEquipmentUI::OnEquip()
{
    // An index of 0 or an item not owned ends here, before any sound or change.
    if (!OwnedLevel(_focustIndex))
        return;
    UISound::Play(kEquipSound);
    Equip(_focustIndex);
    OnFocusIndex(_focustIndex);
    DrawInventory();
    // After a choice by hand the equipped item may differ from the automatic pick, so the
    // auto-equip button returns to its normal look and works again.
    if (!_autoBtnSprites.empty())
        _autoBtnImg->SetSprite(_autoBtnSprites[0]);
    _summonButton->SetInteractable(true);
}

void UEquipmentUI::OnAutoEquip()
{
    const std::int64_t chosen = AutoEquipIndex();
    UISound::Play(kEquipSound);
    // With nothing of the kind owned, what is equipped stays.
    if (chosen != 0)
        Equip(chosen);
    // The panel moves to the item just equipped, or stays where it was when there was none.
    OnFocusIndex(chosen != 0 ? chosen : _focustIndex);
    DrawInventory();
    // The second look needs a second sprite; with fewer the image stays as it is.
    if (_autoBtnSprites.size() > 1)
        _autoBtnImg->SetSprite(_autoBtnSprites[1]);
    // The button stays off until an item is equipped by hand or the screen is closed.
    _summonButton->SetInteractable(false);
    RaiseAttention(_kind.autoAttention, false);
}

void UEquipmentUI::OnUpgradeAll()
{
    UISound::Play(kUpgradeAllSound);
    PlayerEquipment& equipment = Player::SnapshotDataProperty().Equipment();
    const std::vector<UpgradeResultStruct> results =
        _kind.type == 1 ? equipment.AutoLevelUpperWeapon() : equipment.AutoLevelUpperArmor();
    // With nothing levelled up, no analytics entry is made and the red dot is left alone.
    if (!results.empty())
    {
        Player::SnapshotDataProperty().Analytics().Reinforced(eReinforceType::Equipment);
        // Raised before DrawInventory below, which takes the button's look from the dot.
        RaiseAttention(_kind.attention, false);
    }
    OnFocusIndex(_focustIndex);
    DrawInventory();
    // The overlay receives the results even when the list is empty.
    if (UResultUI* overlay = ResultOverlayLink::Overlay())
        overlay->ViewUpgradeResult(eSummonType::Equip, results);
    // Effects are computed from the item level, so levelling can change the power without a change
    // of equipment.
    Player::UpdateCombatPower();
    // The callback is set by the collection screen and is empty until then, hence the second test.
    if (UIManager::HasInstance() && UIManager::Instance().RefreshEncyclopediaAttentionState)
        UIManager::Instance().RefreshEncyclopediaAttentionState();
}

void UEquipmentUI::OnBack()
{
    // The host is looked for on the direct parent only; without one, going back does nothing.
    engine::Transform* parent = transform().parent();
    UInformationUI* host = parent ? parent->gameObject().GetComponent<UInformationUI>() : nullptr;
    if (!host)
        return;
    host->Broadcast_ResetSubUI();
    host->Broadcast_ShowIcons(_kind.iconType);
}

void UEquipmentUI::OnExit()
{
    // Through the host, so it does not close this screen again on its next opening.
    OnBack();
    if (!UIManager::HasInstance())
        return;
    // The main panel and the menu bar hold their selection separately, so both are set to none,
    // each only if present.
    if (UMainUI* main = UIManager::Instance().Main())
        main->SetSubUI(UMainUI::eSubUI::None);
    if (UMenuButtonUI* menu = UIManager::Instance().MainMenu())
        menu->SetSubUI(UMenuButtonUI::eSubUI::None);
}
