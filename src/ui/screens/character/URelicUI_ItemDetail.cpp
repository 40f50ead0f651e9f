/*
 * Shows one relic of a kind and lets the player enhance or equip it. Opening with a kind loads
 * that kind's rows into the base class, which tracks the current one; Redraw then turns the row,
 * its saved level and the credits into texts and button states. Redraw also leaves the enhance row
 * in CurrentEnhanceData, and ExecuteReinforce takes its price from there, so a draw has to come
 * before an enhance. Both actions write into the save first, draw again from it and end with the
 * tab's callback.
 */
#include "ui/screens/character/URelicUI_ItemDetail.h"

#include "battle/actors/ActorManager.h"
#include "battle/skills/BaseSkill.h"
#include "core/ClientConst.h"
#include "core/DigitExtension.h"
#include "data/LocalizingManager.h"
#include "data/RelicEnhanceTable.h"
#include "data/RelicTable.h"
#include "data/loader/DataManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "player/Player.h"
#include "player/PlayerAnalytics.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/SwitchButton.h"
#include "ui/framework/UISound.h"
#include "ui/hud/HudLink.h"
#include "ui/hud/USlideNotificationViewer.h"
#include "ui/results/ResultAssets.h"
#include "ui/screens/character/OwnEffectText.h"

#include <cmath>
#include <fmt/format.h>
#include <stdexcept>

namespace
{
constexpr std::int32_t kEnhanceKey = 246;
constexpr std::int32_t kMaxLevelKey = 247;
constexpr std::int32_t kEquippedKey = 1023;
constexpr std::int32_t kEquipKey = 2044;
constexpr std::int32_t kNotOwnedKey = 163;
constexpr std::int32_t kOwnEffectTitleKey = 1007;
constexpr std::int32_t kEnhanceSound = 20001;
constexpr std::int32_t kRefusedEnhanceSound = 20011;
constexpr engine::Color kRed{1, 0, 0, 1};

// Fails while the panel is being bound if the button has no label below it, so the caption
// pointers kept from here are not null.
engine::ui::Label& FirstLabel(engine::GameObject& button)
{
    auto* label = button.GetComponentInChildren<engine::ui::Label>(true);
    if (!label)
        throw std::runtime_error(fmt::format("relic detail: '{}' has no caption", button.name()));
    return *label;
}

// The save holds one equipped index per kind, so at most one relic index of a kind passes this
// test.
bool IsEquipped(const Data::RelicData& row)
{
    return DataManager::Get<RelicTable>().GetEquippedIndexByType(row.Type) == row.Index;
}
} // namespace

// The callback may be empty, since RunRedrawAction tests it before the call.
void URelicUI_ItemDetail::Initialize(std::function<void()> redrawAction)
{
    RelicRectRedrawAction = std::move(redrawAction);
    UBaseSubUI::Initialize();
}

void URelicUI_ItemDetail::InitReference()
{
    const std::string buttons = kButtons;
    const std::string element = kElement;
    _balanceText = &Require<engine::ui::Label>("ItemDetailRect/OwnAssetRect/Img_PointFrame/Text_GemText");
    _leftButton = &Require<engine::ui::Button>("ItemDetailRect/Btn_Left");
    _rightButton = &Require<engine::ui::Button>("ItemDetailRect/Btn_Right");
    _relicImage = &Require<engine::ui::Image>(element + "RelicImage");
    _nameText = &Require<engine::ui::Label>(element + "NameBG/Text_Name");
    _levelText = &Require<engine::ui::Label>(element + "Txt_Level");
    _explanationText = &Require<engine::ui::Label>(element + "Text_Explanation");
    _ownEffectTitle = &Require<engine::ui::Label>(element + "BG1/Text_OwnEffect");
    _ownEffectText = &Require<engine::ui::Label>(element + "BG2/Text_OwnEffectVariable");
    _maxLevelButton = &Require<engine::ui::Button>(buttons + "Btn_MaxLevel");
    _maxLevelText = &FirstLabel(_maxLevelButton->gameObject());
    _reinforceButton = &Require<engine::ui::Button>(buttons + "Btn_Reinforce");
    _reinforceText = &Require<engine::ui::Label>(buttons + "Btn_Reinforce/Text_Reinforce");
    _reinforcePriceText = &Require<engine::ui::Label>(buttons + "Btn_Reinforce/Img_PointFrame/Text_GemText");
    _equipButton = &Require<SwitchButton>(buttons + "Btn_Equip");
    _equipText = &Require<engine::ui::Label>(buttons + "Btn_Equip/EquipText");
    _notExistButton = &Require<engine::ui::Button>(buttons + "Btn_NotExist");
    _notExistText = &FirstLabel(_notExistButton->gameObject());
    _typeNameText = &Require<engine::ui::Label>("ItemsListRect/Text_TypeName");

    // The lock overlays are collected in the order of their paths. Redraw relies on entry i of
    // _slotLock belonging to bottom slot i.
    BindSlots(Child(kItems), "relic detail");
    for (const std::string& path : _slotLockPaths)
        _slotLock.push_back(&Child(path));

    _leftButton->onClick.Add([this] { OnLeftButtonPressed(); });
    _rightButton->onClick.Add([this] { OnRightButtonPressed(); });
    _reinforceButton->onClick.Add([this] { ExecuteReinforce(); });
    _equipButton->onClick.Add([this] { OnEquippedRelic(); });
    Require<engine::ui::Button>("ItemsListRect/Btn_Exit")
        .onClick.Add(
            [this]
            {
                UISound::Play(UISound::Close);
                Disable();
            });
}

// Fills the panel before showing it: the kind's name, then its rows and current relic, then the
// fixed captions. The overload without a kind draws nothing and just plays the sound and activates
// the object.
void URelicUI_ItemDetail::Enable(eRelicType type)
{
    // A kind without an entry in the map leaves the heading as it was.
    const auto& keys = ClientConst::RelicToLocalizingKey();
    if (const auto key = keys.find(type); key != keys.end())
        _typeNameText->SetText(LocalizingManager::GetLocalizing(key->second));
    RedrawRelicTypeState(type);
    Refresh();
    Enable();
}

void URelicUI_ItemDetail::Enable()
{
    UISound::Play(UISound::Open);
    gameObject().SetActive(true);
}

void URelicUI_ItemDetail::Disable()
{
    gameObject().SetActive(false);
}

// Loads the rows first, because both RedrawSlots and CurrentData work on the list that OpenRows
// sets up. A kind with no current row leaves the upper part undrawn.
void URelicUI_ItemDetail::RedrawRelicTypeState(eRelicType type)
{
    const RelicTable& table = DataManager::Get<RelicTable>();
    OpenRows(table.Item(type), table.GetEquippedIndexByType(type));
    RedrawSlots();
    if (const Data::RelicData* row = CurrentData())
        Redraw(*row);
}

// Gives the base class the state of a bottom slot: -1 for a slot past the kind's relics, 0 for the
// equipped relic, 1 for one that is owned and 2 for one that is not. With five relics, position 5
// gives -1.
int URelicUI_ItemDetail::SlotState(int position) const
{
    // A negative position turns into a huge unsigned value, so the one comparison below rejects it
    // too.
    const auto at = static_cast<std::size_t>(position);
    if (at >= _currentTypeDatas.size())
        return -1;
    const Data::RelicData& row = *_currentTypeDatas[at];
    if (IsEquipped(row))
        return 0;
    return DataManager::Get<RelicTable>().RelicExists_In_Inventory(row.Index) ? 1 : 2;
}

// Draws everything that depends on the relic, its level or the credits. It reads the save afresh,
// so callers change the save first and call this afterwards.
void URelicUI_ItemDetail::Redraw(const Data::RelicData& row)
{
    // Image and name depend on the row alone, so they are set again only when another relic comes
    // up, not after an enhance or equip of the same one.
    const bool changed = !PrevData || PrevData->Index != row.Index;
    if (changed)
    {
        _relicImage->SetSprite(ResultAssets::Sprite(row.IconPath));
        _nameText->SetText(LocalizingManager::GetLocalizing(row.NameKey));
    }
    // The lookup fills in the level of an owned relic; the -1 is not used further, as the branch
    // for a missing relic replaces it.
    std::int64_t level = -1;
    const bool owned = DataManager::Get<RelicTable>().RelicExists_In_Inventory(row.Index, level);
    const bool equipped = owned && IsEquipped(row);
    if (owned)
    {
        _levelText->SetText(fmt::format("Lv {}", level));
        _levelText->SetColor(engine::Color::white());
        _equipText->SetText(LocalizingManager::GetLocalizing(equipped ? kEquippedKey : kEquipKey));
    }
    else
    {
        _levelText->SetText(LocalizingManager::GetLocalizing(kNotOwnedKey));
        _levelText->SetColor(kRed);
        _notExistText->SetText(LocalizingManager::GetLocalizing(kNotOwnedKey));
        // A relic the player lacks is previewed at level 1, so the effect texts below still have a
        // level to work with.
        level = 1;
    }
    _explanationText->SetText(
        ResultAssets::FillValue(LocalizingManager::GetLocalizing(row.InfoKey), row.GetCoefficient(level)));

    // Kept in a member because ExecuteReinforce charges the cost of this very row. When the table
    // has no row for the level, the owned effect and price texts stay as they are and an enhance
    // is refused.
    CurrentEnhanceData = DataManager::Get<RelicEnhanceTable>().GetEnhanceData(row.Type, level);
    _ownEffectTitle->SetText(LocalizingManager::GetLocalizing(kOwnEffectTitleKey));
    const double credit = Player::Data().SchoolCredit();
    if (CurrentEnhanceData)
    {
        _ownEffectText->SetText(OwnEffectText::Coloured(
            ResultAssets::FillValue(LocalizingManager::GetLocalizing(CurrentEnhanceData->EffectOwnKey),
                                    CurrentEnhanceData->EffectOwn)));
        _reinforcePriceText->SetText(
            DigitExtension::ToCurrencyStringZeroPoint(CurrentEnhanceData->EnhanceCost));
        // White exactly when ExecuteReinforce would accept the payment: credits equal to the cost
        // are enough.
        _reinforcePriceText->SetColor(credit >= CurrentEnhanceData->EnhanceCost ? engine::Color::white()
                                                                                : kRed);
    }
    _balanceText->SetText(DigitExtension::ToCurrencyStringZeroPoint(credit));

    _equipButton->gameObject().SetActive(owned);
    _notExistButton->gameObject().SetActive(!owned);
    // The arrows stop at the ends of the list. With five relics, index 0 disables the left one and
    // index 4 the right one. The size is cast to int before the subtraction, so an empty list
    // gives -1 instead of wrapping around.
    _leftButton->SetInteractable(_currentDataArrayIndex > 0);
    _rightButton->SetInteractable(_currentDataArrayIndex < static_cast<int>(_currentTypeDatas.size()) - 1);
    if (owned)
    {
        _equipButton->SetInteractable(!equipped);
        _equipButton->SetImage(!equipped);
        // Level 99 still offers the enhance; level 100 swaps it for the maximum button. A relic
        // that is not owned shows neither.
        _reinforceButton->gameObject().SetActive(level < kMaxLevel);
        _maxLevelButton->gameObject().SetActive(level >= kMaxLevel);
    }
    else
    {
        _reinforceButton->gameObject().SetActive(false);
        _maxLevelButton->gameObject().SetActive(false);
    }
    // Holds the address of the row, not a copy, so the row has to outlive the panel's use of it.
    PrevData = &row;
    // Bounded by both lists, since the overlays come from the template and the slots from the base
    // class.
    for (std::size_t i = 0; i < _slotLock.size() && i < _targetTypeLists_BG_Img.size(); ++i)
        _slotLock[i]->SetActive(IsSlotLocked(i));
}

// Raises the current relic by one level for school credits. Nothing happens without a current row,
// a saved level, an enhance row or room below level 100.
void URelicUI_ItemDetail::ExecuteReinforce()
{
    const Data::RelicData* row = CurrentData();
    SnapshotData& data = Player::Data();
    auto& levels = data.RelicLevelDictionary();
    // The save keys levels by the relic index written as text, so relic 12 is found under "12". A
    // relic without an entry there cannot be enhanced.
    const auto level = row ? levels.find(std::to_string(row->Index)) : levels.end();
    if (level == levels.end() || level->second >= kMaxLevel || !CurrentEnhanceData)
        return;
    const double cost = CurrentEnhanceData->EnhanceCost;
    // Refused before anything is written: too few credits bring a sound and, if the viewer exists,
    // a notice, while level and balance stay untouched.
    if (data.SchoolCredit() < cost)
    {
        UISound::Play(kRefusedEnhanceSound);
        if (USlideNotificationViewer* notices = HudLink::SlideNotificationViewer())
            notices->NotifyLackOfAsset(eAssetType::SchoolCredit);
        return;
    }
    UISound::Play(kEnhanceSound);
    // The fraction is dropped from the remaining balance: 1200.75 less 200 leaves 1000.
    data.SetSchoolCredit(std::trunc(data.SchoolCredit() - cost));
    level->second += 1;
    // Runs after both writes, so it shows the new level and balance and loads the next level's
    // cost for another press.
    Redraw(*row);
    RunRedrawAction();
    Player::SnapshotDataProperty().Analytics().Reinforced(eReinforceType::Relic);
}

// Makes the current relic the equipped one of its kind, provided it is owned. The former relic
// needs no step of its own, because its index is overwritten.
void URelicUI_ItemDetail::OnEquippedRelic()
{
    const Data::RelicData* row = CurrentData();
    RelicTable& table = DataManager::Get<RelicTable>();
    if (!row || !table.RelicExists_In_Inventory(row->Index))
        return;
    UISound::Play(UISound::Open);
    // Kinds count from 1 and the array from 0, so kind 3 is stored in entry 2.
    Player::Data().SelectRelicArray()[static_cast<std::size_t>(row->Type) - 1] = row->Index;
    Redraw(*row);
    // The bottom list is drawn again as well, because two slots can change state: the relic just
    // equipped and the one it replaced.
    RedrawSlots();
    // The relic's battle skill starts over on the hero; between stages there is no hero to reset.
    if (row->SkillKey > 0)
        if (Actor* hero = ActorManager::PlayerCharacter())
            if (BaseSkill* skill = BaseSkill::Of(table.GetSkillData(row->Index)))
                skill->Reset(false, *hero);
    RunRedrawAction();
}

void URelicUI_ItemDetail::RunRedrawAction()
{
    if (RelicRectRedrawAction)
        RelicRectRedrawAction();
}

void URelicUI_ItemDetail::OnRefresh()
{
    _reinforceText->SetText(LocalizingManager::GetLocalizing(kEnhanceKey));
    _maxLevelText->SetText(LocalizingManager::GetLocalizing(kMaxLevelKey));
}
