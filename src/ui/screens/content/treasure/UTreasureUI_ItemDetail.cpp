/*
 * Shows one treasure of a type at a time and carries out its purchase, enhancement and equipping
 * on the player's snapshot data. Opening on a type loads its rows, and Redraw then derives the
 * level, slot looks, prices and visible buttons from the treasure table. The button handlers work
 * from what that redraw left behind: the current level and the list of priced metals with their
 * shortage flags. After a change they go through UpdateCombatPowerAndRedraw, which renews that
 * state before the next press and marks the data for the commit made in Disable.
 */
#include "ui/screens/content/treasure/UTreasureUI_ItemDetail.h"

#include "battle/actors/ActorManager.h"
#include "battle/skills/BaseSkill.h"
#include "core/DigitExtension.h"
#include "core/StringExtension.h"
#include "data/LocalizingManager.h"
#include "data/TreasureData.h"
#include "data/TreasureTable.h"
#include "data/loader/DataManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "player/NetworkLink.h"
#include "player/Player.h"
#include "player/PlayerTreasure.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/SwitchButton.h"
#include "ui/framework/SwitchImage.h"
#include "ui/framework/UISound.h"
#include "ui/hud/HudLink.h"
#include "ui/hud/USlideNotificationViewer.h"
#include "ui/results/ResultAssets.h"
#include "ui/screens/content/ContentSupport.h"

#include <fmt/format.h>
#include <stdexcept>

namespace
{
constexpr engine::Color kRed{1, 0, 0, 1};
constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};
constexpr engine::Color kGoldColor{1, 0.8f, 0, 1};
constexpr engine::Color kSilverColor{0.7f, 0.7f, 0.7f, 1};
constexpr engine::Color kCopperColor{0.7f, 0.4f, 0, 1};

// Finds a button's caption by component instead of by path, and throws at binding time if there is
// none, so OnRefresh can use the pointer unchecked.
engine::ui::Label& FirstLabel(engine::GameObject& go)
{
    auto* label = go.GetComponentInChildren<engine::ui::Label>(true);
    if (!label)
        throw std::runtime_error(fmt::format("treasure detail: '{}' has no caption", go.name()));
    return *label;
}

// Bronze and silver are matched by name and any other asset type counts as gold. Take and ColourOf
// branch the same way, so a further metal needs a case in all three, or it would be checked,
// charged and coloured as gold.
double Held(const SnapshotData& data, eAssetType asset)
{
    switch (asset)
    {
    case eAssetType::TreasureBronze:
        return data.TreasureBronze();
    case eAssetType::TreasureSilver:
        return data.TreasureSilver();
    default:
        return data.TreasureGold();
    }
}

// Subtracts without looking at the balance; Pay refuses short entries before it gets here.
void Take(SnapshotData& data, eAssetType asset, double amount)
{
    switch (asset)
    {
    case eAssetType::TreasureBronze:
        data.SetTreasureBronze(data.TreasureBronze() - amount);
        break;
    case eAssetType::TreasureSilver:
        data.SetTreasureSilver(data.TreasureSilver() - amount);
        break;
    default:
        data.SetTreasureGold(data.TreasureGold() - amount);
        break;
    }
}

// The colour of an affordable price; RedrawAssetsStateWithText uses red instead when the player is
// short.
engine::Color ColourOf(eAssetType asset)
{
    switch (asset)
    {
    case eAssetType::TreasureBronze:
        return kCopperColor;
    case eAssetType::TreasureSilver:
        return kSilverColor;
    default:
        return kGoldColor;
    }
}

// The description's value, after a "{0}%" with its "%" (the labels draw their own outline).
std::string Description(const std::string& text, float value)
{
    return ContentSupport::ReplaceFirstParameter(text, ResultAssets::FillValue("{0}", value));
}

// The owned effect: "{0}" with two decimals, the part after a single "+" green.
std::string OwnEffect(const std::string& text, double value)
{
    // The value goes in before the search, so a "+" is found wherever the finished text has it.
    // With 1.5, "Attack +{0}%" becomes "Attack +1.50%", and "1.50%" is coloured.
    const std::string filled = ContentSupport::ReplaceFirstParameter(text, fmt::format("{:.2f}", value));
    const auto plus = filled.find('+');
    // With no "+", or with two or more, there is no single part to colour and the text is returned
    // plain.
    if (plus == std::string::npos || filled.find('+', plus + 1) != std::string::npos)
        return filled;
    // Spaces before the "+" are trimmed because the format puts one back, so "Attack+5" and
    // "Attack  +5" get the same spacing.
    std::string before = filled.substr(0, plus);
    while (!before.empty() && before.back() == ' ')
        before.pop_back();
    return fmt::format("{} +{}", before, StringExtension::ToGreen(filled.substr(plus + 1)));
}
} // namespace

// The callback is stored before the base class initializes the panel; an empty one is allowed, as
// UpdateCombatPowerAndRedraw tests it before the call.
void UTreasureUI_ItemDetail::Initialize(std::function<void()> redrawAction)
{
    TreasureRectRedrawAction = std::move(redrawAction);
    UBaseSubUI::Initialize();
}

void UTreasureUI_ItemDetail::InitReference()
{
    // Redraw picks frame 0 for a slot not equipped and frame 1 for the equipped one, so the
    // template must supply exactly two.
    if (_slotBorder.size() != 2)
        throw std::runtime_error(
            fmt::format("treasure detail '{}' needs two slot frames", gameObject().name()));
    const std::string element = kElement;
    const std::string buttons = kButtons;
    _leftButton = &Require<engine::ui::Button>("ItemDetailRect/Btn_Left");
    _rightButton = &Require<engine::ui::Button>("ItemDetailRect/Btn_Right");
    _selectedTreasureImage = &Require<engine::ui::Image>(element + "TreasureImage");
    _selectedTreasureTxt_Name = &Require<engine::ui::Label>(element + "Text_Name");
    _selectedTreasureTxt_Level = &Require<engine::ui::Label>(element + "Txt_Level");
    _selectedTreasureTxt_Description = &Require<engine::ui::Label>(element + "Text_Explanation");
    _selectedTreasureTxt_OwnEffect_Title = &Require<engine::ui::Label>(element + "BG1/Text_OwnEffect");
    _selectedTreasureTxt_OwnEffect_Value =
        &Require<engine::ui::Label>(element + "BG2/Text_OwnEffectVariable");
    _requiredAssetsRect = &Child(element + "RequiredAssetsRect");
    _requiredAssetsTitleText = &Require<engine::ui::Label>(element + "RequiredAssetsRect/TitleText");
    const std::array<std::string, 2> costs = {element + "RequiredAssetsRect/AssetsBG/FristAsset",
                                              element + "RequiredAssetsRect/AssetsBG/SecondAsset"};
    for (std::size_t i = 0; i < costs.size(); ++i)
    {
        _requiredAssetCosts[i] = &Child(costs[i]);
        _requiredAssetCosts_Image[i] = &Require<engine::ui::Image>(costs[i] + "/Image");
        _requiredAssetCosts_Txt[i] = &Require<engine::ui::Label>(costs[i] + "/Text_Value");
    }
    _equipButton = &Require<SwitchButton>(buttons + "Btn_Equip");
    _selectedTreasureTxt_EquipState = &Require<engine::ui::Label>(buttons + "Btn_Equip/EquipText");
    _purchaseButton = &Require<SwitchButton>(buttons + "Btn_Purchase");
    _purchaseText = &FirstLabel(_purchaseButton->gameObject());
    _maxlevelButton = &Child(buttons + "Btn_MaxLevel");
    _maxlevelText = &FirstLabel(*_maxlevelButton);
    _reinforceButton = &Require<SwitchButton>(buttons + "Btn_Reinforce");
    _reinforceText = &Require<engine::ui::Label>(buttons + "Btn_Reinforce/Text_Reinforce");
    _bottomRectTypeText = &Require<engine::ui::Label>("ItemsListRect/Text_TypeName");

    // The slots are bound first because the loop walks their images. It appends one frame, one
    // lock and one lock caption per slot, in slot order, so the same index reaches the parts of
    // one slot in all these lists; Redraw depends on that.
    BindSlots(Child(kItems), "treasure detail");
    for (const SwitchImage* slot : _targetTypeLists_BG_Img)
    {
        engine::Transform* frame = SlotPart(*slot, "Frame");
        engine::Transform* lock = SlotPart(*slot, "Lock");
        engine::ui::Label* lockText =
            lock ? lock->gameObject().GetComponentInChildren<engine::ui::Label>(true) : nullptr;
        engine::ui::Image* frameImage =
            frame ? frame->gameObject().GetComponent<engine::ui::Image>() : nullptr;
        // A missing "Lock" also leaves lockText null, so this one test covers both parts before
        // anything is stored.
        if (!frameImage || !lockText)
            throw std::runtime_error(fmt::format("treasure detail: slot '{}' needs a 'Frame' and a 'Lock'",
                                                 slot->gameObject().name()));
        _slotBorderImg.push_back(frameImage);
        _slotLock.push_back(&lock->gameObject());
        _lockText.push_back(lockText);
    }
    _leftButton->onClick.Add([this] { OnLeftButtonPressed(); });
    _rightButton->onClick.Add([this] { OnRightButtonPressed(); });
    _reinforceButton->onClick.Add([this] { ExecuteReinforce(); });
    _purchaseButton->onClick.Add([this] { OnPurchased(); });
    _equipButton->onClick.Add([this] { OnEquippedTreasure(); });
    Require<engine::ui::Button>("ItemsListRect/Btn_Exit").onClick.Add([this] { Disable(); });
}

// Sets only the captions that are the same for every treasure; those that vary with ownership or
// equipping are set in Redraw.
void UTreasureUI_ItemDetail::OnRefresh()
{
    _reinforceText->SetText(LocalizingManager::GetLocalizing(kEnhanceKey));
    _maxlevelText->SetText(LocalizingManager::GetLocalizing(kMaxLevelKey));
    _purchaseText->SetText(LocalizingManager::GetLocalizing(kBuyKey));
}

// Draws the type while the panel is still to be activated, so it appears already filled. Enable()
// without a type chooses no treasure itself.
void UTreasureUI_ItemDetail::Enable(eTreasureType type)
{
    RedrawTreasureTypeState(type);
    Enable();
}

void UTreasureUI_ItemDetail::Enable()
{
    Refresh();
    // Each opening starts with nothing to commit; only a purchase, an enhancement or an equip
    // change raises the flag.
    NeedToCommitData = false;
    UISound::Play(UISound::Open);
    gameObject().SetActive(true);
}

void UTreasureUI_ItemDetail::Disable()
{
    // However many changes were made during the visit, they lead to one commit request here. The
    // flag is cleared afterwards, so a second Disable asks for no other.
    if (NeedToCommitData && ContentSupport::HasPlayer())
        if (NetworkLink* network = Player::SnapshotDataProperty().Context().Network)
            network->CommitPlayerData(kCommitDelay);
    NeedToCommitData = false;
    // Closing a panel that is already inactive makes no sound.
    if (gameObject().activeSelf())
        UISound::Play(UISound::Close);
    gameObject().SetActive(false);
}

void UTreasureUI_ItemDetail::RedrawTreasureTypeState(eTreasureType type)
{
    const TreasureTable& table = DataManager::Get<TreasureTable>();
    // Enum types count from 1, while the equip slots and kTypeKeys count from 0: type 3 uses
    // position 2.
    _currentTypeToInt = static_cast<int>(type) - 1;
    OpenRows(table.Item(type), table.GetEquippedIndexByType(_currentTypeToInt));
    if (_currentTypeToInt >= 0 && _currentTypeToInt < static_cast<int>(kTypeKeys.size()))
        _bottomRectTypeText->SetText(
            LocalizingManager::GetLocalizing(kTypeKeys[static_cast<std::size_t>(_currentTypeToInt)]));
    // Forgetting the previous row makes Redraw treat the opened one as changed, so the image, name
    // and arrows are set again even if the same treasure was shown last.
    PrevData = nullptr;
    if (const Data::TreasureData* row = CurrentData())
        Redraw(*row);
}

// Gives -1 for a slot beyond the type's rows, 0 for the equipped treasure, 1 for one owned and 2
// for one not owned. Equipped is tested before owned, so an equipped treasure never reports 1.
// Redraw compares the slots' states with these numbers.
int UTreasureUI_ItemDetail::SlotState(int position) const
{
    // A negative position turns into a huge unsigned number, so the single bound check below
    // rejects it too.
    const auto at = static_cast<std::size_t>(position);
    if (at >= _currentTypeDatas.size())
        return -1;
    const Data::TreasureData& row = *_currentTypeDatas[at];
    const TreasureTable& table = DataManager::Get<TreasureTable>();
    if (table.IsEquippedCertainTreasure(_currentTypeToInt, row.Index))
        return 0;
    return table.TreasureExists_In_Inventory(row.Index) ? 1 : 2;
}

// Brings the whole panel in line with a row. It runs both when another treasure is chosen and
// after a change to the same one; in the second case the image, name and arrows are left alone, as
// they depend only on which row is shown.
void UTreasureUI_ItemDetail::Redraw(const Data::TreasureData& row)
{
    const TreasureTable& table = DataManager::Get<TreasureTable>();
    // Rows are compared by address, so they must stay in place while the panel remembers one.
    const bool changed = PrevData != &row;
    std::int64_t level = -1;
    const bool owned = table.TreasureExists_In_Inventory_TryGetLevel(row.Index, level);
    // -1 stands for not owned. The field has to be set before the costs are drawn, because it
    // decides between purchase and enhancement prices, and the button handlers test it as well.
    _currentDataLevel = owned ? level : -1;

    if (changed)
        _selectedTreasureImage->SetSprite(ResultAssets::Sprite(row.IconPath));
    // The loop below reads each slot's current state for its tint and frame, so the slots are
    // redrawn first.
    RedrawSlots();
    // Stays -1 when nothing of this type is equipped. No row has that index, so the button then
    // offers to equip.
    int equippedSlot = -1;
    for (std::size_t i = 0; i < _targetTypeLists_BG_Img.size(); ++i)
    {
        const int state = _targetTypeLists_BG_Img[i]->CurrentState();
        _slotIcons[i]->SetColor(state == 2 ? kGrey : engine::Color::white());
        const bool equipped = state == 0;
        if (equipped)
            equippedSlot = static_cast<int>(i);
        _slotBorderImg[i]->SetSprite(_slotBorder[equipped ? 1 : 0]);
    }

    if (owned)
    {
        _selectedTreasureTxt_Level->SetText(fmt::format("Lv {}", level));
        _selectedTreasureTxt_Level->SetColor(engine::Color::white());
        _requiredAssetsTitleText->SetText(LocalizingManager::GetLocalizing(kEnhanceCostKey));
        _selectedTreasureTxt_EquipState->SetText(LocalizingManager::GetLocalizing(
            equippedSlot == _currentDataArrayIndex ? kReleaseKey : kEquipKey));
    }
    else
    {
        _selectedTreasureTxt_Level->SetText(LocalizingManager::GetLocalizing(kNotOwnedKey));
        _selectedTreasureTxt_Level->SetColor(kRed);
        _requiredAssetsTitleText->SetText(LocalizingManager::GetLocalizing(kBuyCostKey));
    }
    // Fills _assetsConditionElements, from which the purchase button's look is worked out further
    // down.
    RedrawAssetsStateWithText(row);
    if (changed)
        _selectedTreasureTxt_Name->SetText(LocalizingManager::GetLocalizing(row.NameKey));
    // A treasure not owned has level -1 here and previews the values of level 1; an owned one at
    // level 7 shows those of level 7.
    const std::int64_t shownLevel = std::max<std::int64_t>(level, 1);
    _selectedTreasureTxt_Description->SetText(
        Description(LocalizingManager::GetLocalizing(row.InfoKey), row.GetCoefficient(shownLevel)));
    _selectedTreasureTxt_OwnEffect_Title->SetText(LocalizingManager::GetLocalizing(kOwnEffectKey));
    _selectedTreasureTxt_OwnEffect_Value->SetText(
        OwnEffect(LocalizingManager::GetLocalizing(row.EffectOwnKey), row.GetEffectOwn(shownLevel)));

    // Equip and purchase exclude each other: an owned treasure can be equipped, one not owned can
    // only be bought.
    _equipButton->gameObject().SetActive(owned);
    _purchaseButton->gameObject().SetActive(!owned);
    if (owned)
    {
        const bool isEquipped = table.IsEquippedCertainTreasure(_currentTypeToInt, row.Index);
        _equipButton->SetImage(!isEquipped);
        // At level 100 the enhance button and the costs give way to the max-level sign; at 99 one
        // more enhancement is still offered.
        const bool max = level >= kMaxLevel;
        _reinforceButton->gameObject().SetActive(!max);
        _maxlevelButton->SetActive(max);
        _requiredAssetsRect->SetActive(!max);
    }
    else
    {
        bool anyShort = false;
        for (const AssetsConditionElement& entry : _assetsConditionElements)
            anyShort = anyShort || entry.isShort;
        // A shortage changes the button's image here; the refusal itself is made by Pay when the
        // button is pressed.
        _purchaseButton->SetImage(!anyShort);
        _reinforceButton->gameObject().SetActive(false);
        _maxlevelButton->SetActive(false);
        _requiredAssetsRect->SetActive(true);
    }
    if (changed)
    {
        // With five rows, the left arrow is off at index 0 and the right one at index 4; with a
        // single row both are off.
        _leftButton->SetInteractable(_currentDataArrayIndex > 0);
        _rightButton->SetInteractable(_currentDataArrayIndex <
                                      static_cast<int>(_currentTypeDatas.size()) - 1);
    }
    PrevData = &row;
    for (std::size_t i = 0; i < _slotLock.size(); ++i)
    {
        const bool locked = IsSlotLocked(i);
        _slotLock[i]->SetActive(locked);
        if (locked)
            _lockText[i]->SetText(LocalizingManager::GetLocalizing(kNotOwnedKey));
    }
}

// Rebuilds the price list that Pay later charges, so what is displayed and what is taken are the
// same amounts. The list is emptied first, as otherwise a second redraw would add the costs again.
void UTreasureUI_ItemDetail::RedrawAssetsStateWithText(const Data::TreasureData& row)
{
    // Without a player there are no holdings to compare, and every cost counts as short.
    const SnapshotData* data = ContentSupport::HasPlayer() ? &Player::Data() : nullptr;
    const std::size_t formulas = row.EnhanceCostFormulas().size();
    _assetsConditionElements.clear();
    for (std::size_t i = 0; i < _requiredAssetCosts.size(); ++i)
    {
        // The row's number of cost formulas decides how many metals it asks for: with one formula
        // the second cost is hidden and gets no entry.
        const bool shown = i < formulas;
        _requiredAssetCosts[i]->SetActive(shown);
        if (!shown)
            continue;
        AssetsConditionElement entry;
        entry.asset = Data::TreasureData::EnhanceCostCurrency(static_cast<int>(i), row.Type);
        // An owned treasure is priced by metal at its present level, so going from 7 to 8 uses the
        // cost of level 7. One not owned is priced by the position of the cost.
        if (_currentDataLevel >= 1)
            entry.amount =
                entry.asset == eAssetType::TreasureBronze   ? row.GetEnhanceBronzeCost(_currentDataLevel)
                : entry.asset == eAssetType::TreasureSilver ? row.GetEnhanceSilverCost(_currentDataLevel)
                                                            : row.GetEnhanceGoldCost(_currentDataLevel);
        else
            entry.amount = static_cast<double>(row.GetPurchaseCost(static_cast<int>(i)));
        // Holding exactly the price is enough: 50 held against a cost of 50 is not short.
        entry.isShort = data == nullptr || Held(*data, entry.asset) < entry.amount;
        _requiredAssetCosts_Image[i]->SetSprite(ResultAssets::AssetIcon(entry.asset));
        _requiredAssetCosts_Txt[i]->SetText(DigitExtension::ToCurrencyStringZeroPoint(entry.amount));
        _requiredAssetCosts_Txt[i]->SetColor(entry.isShort ? kRed : ColourOf(entry.asset));
        _assetsConditionElements.push_back(entry);
    }
}

// Looks at all the shortage flags before taking anything, so a treasure costing two metals is
// never half paid. Flags and amounts come from the last redraw, which is why each change has to be
// followed by one.
bool UTreasureUI_ItemDetail::Pay(bool refusedSound)
{
    for (const AssetsConditionElement& entry : _assetsConditionElements)
        if (entry.isShort)
        {
            USlideNotificationViewer* notices = HudLink::SlideNotificationViewer();
            // When no notice can be displayed the refusal is silent, sound included.
            if (notices && notices->IsAssetViewerAvailable())
            {
                if (refusedSound)
                    UISound::Play(kRefusedSound);
                notices->NotifyLackOfAsset(entry.asset);
            }
            return false;
        }
    SnapshotData& data = Player::Data();
    for (const AssetsConditionElement& entry : _assetsConditionElements)
        Take(data, entry.asset, entry.amount);
    return true;
}

void UTreasureUI_ItemDetail::OnPurchased()
{
    const Data::TreasureData* row = CurrentData();
    // Pay comes last in the condition because it takes the metals: the earlier tests must already
    // have ruled out a missing row, a missing player and a treasure that is owned.
    if (!row || !ContentSupport::HasPlayer() || _currentDataLevel >= 1 || !Pay(false))
        return;
    Player::SnapshotDataProperty().Treasure().SetLevel(*row, 1, false);
    UpdateCombatPowerAndRedraw();
}

void UTreasureUI_ItemDetail::ExecuteReinforce()
{
    const Data::TreasureData* row = CurrentData();
    // Accepts levels 1 to 99; an enhancement at 99 reaches 100, after which this returns early.
    if (!row || !ContentSupport::HasPlayer() || _currentDataLevel < 1 || _currentDataLevel >= kMaxLevel)
        return;
    // The sound of a refused enhancement comes with its notice.
    bool anyShort = false;
    for (const AssetsConditionElement& entry : _assetsConditionElements)
        anyShort = anyShort || entry.isShort;
    if (!anyShort)
        UISound::Play(kEnhanceSound);
    if (!Pay(true))
        return;
    Player::SnapshotDataProperty().Treasure().SetLevel(*row, _currentDataLevel + 1, true);
    UpdateCombatPowerAndRedraw();
}

void UTreasureUI_ItemDetail::OnEquippedTreasure()
{
    // Toggles the shown treasure: pressing on the equipped one empties the type's slot, pressing
    // on another replaces what is there. Only owned treasures get past the check.
    const Data::TreasureData* row = CurrentData();
    if (!row || !ContentSupport::HasPlayer() || _currentDataLevel < 1)
        return;
    PlayerTreasure& treasure = Player::SnapshotDataProperty().Treasure();
    auto& slots = Player::Data().SelectTreasureArray();
    const auto slot = static_cast<std::size_t>(_currentTypeToInt);
    // The slot array is held by reference, so the assignments below change the player's data
    // directly. A slot holds a treasure's index, with 0 for empty.
    if (slots[slot] == row->Index)
    {
        treasure.OnTreasureUnEquipped(_currentTypeToInt);
        slots[slot] = 0;
    }
    else
    {
        // The old treasure is taken off while the slot still holds its index, and the new one is
        // announced only after the slot holds the new index. Keep this order around the
        // assignment.
        if (slots[slot] != 0)
            treasure.OnTreasureUnEquipped(_currentTypeToInt);
        UISound::Play(UISound::Open);
        slots[slot] = row->Index;
        treasure.OnTreasureEquipped(_currentTypeToInt);
    }
    // The treasure's battle skill starts over on the hero; between stages there is no hero to reset.
    if (Actor* hero = ActorManager::PlayerCharacter())
        if (BaseSkill* skill = BaseSkill::Of(DataManager::Get<TreasureTable>().GetSkillData(row->Index)))
            skill->Reset(false, *hero);
    UpdateCombatPowerAndRedraw();
}

void UTreasureUI_ItemDetail::UpdateCombatPowerAndRedraw()
{
    // The panel is redrawn so that the next press sees the new level, prices and shortages; the
    // treasure screen behind it follows through the callback.
    NeedToCommitData = true;
    if (const Data::TreasureData* row = CurrentData())
        Redraw(*row);
    if (TreasureRectRedrawAction)
        TreasureRectRedrawAction();
    Player::UpdateCombatPower();
}
