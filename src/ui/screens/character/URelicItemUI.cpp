/*
 * Shows the relic slot of one kind and answers taps on it. Redraw first copies the player's state
 * into three fields, and the sprites, the level text, the background conditions and the tap
 * handler all work from those copies. After the equipped relic or the inventory changes, the slot
 * is therefore out of date until Redraw is called again. A tap goes to the callback given to
 * Initialize, or ends in a refusal sound and a notice when nothing of the kind is owned.
 */
#include "ui/screens/character/URelicItemUI.h"

#include "data/RelicTable.h"
#include "data/loader/DataManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "player/Player.h"
#include "player/SnapshotData.h"
#include "ui/framework/SwitchImage.h"
#include "ui/framework/UISound.h"
#include "ui/hud/HudLink.h"
#include "ui/hud/USlideNotificationViewer.h"
#include "ui/results/ResultAssets.h"

#include <fmt/format.h>

namespace
{
constexpr std::int32_t kRefusedSound = 20008;

std::string IconOf(const std::string* path)
{
    // The table hands out icon paths as pointers that may be null; a null path gives an empty
    // sprite name.
    return path ? ResultAssets::Sprite(*path) : std::string();
}
} // namespace

void URelicItemUI::Initialize(eRelicType type, std::function<void(eRelicType)> callback)
{
    _type = type;
    ButtonPressedUp_DetailUI_Callback = std::move(callback);
    UBaseSubUI::Initialize();
}

void URelicItemUI::InitReference()
{
    _background = &Require<SwitchImage>(kBackground);
    _levelText = &Require<engine::ui::Label>("BGButton/Txt_Level");
    _tagImage = &Require<engine::ui::Image>("BGButton/TagImage");
    _relicImage = &Require<engine::ui::Image>("BGButton/RelicImage");
    // These conditions read the cached flags, so the background must be refreshed after
    // RedrawState, as RedrawRelicSprites does at its end.
    _background->SetSwitchCondition(0, [this] { return IsHoldingRelic(); });
    _background->SetSwitchCondition(1, [this] { return ExistBut_NotHolding(); });
    _background->SetSwitchCondition(2, [this] { return NothingExist(); });
    Require<engine::ui::Button>(kBackground).onClick.Add([this] { OnButtonPressedUp(); });
}

void URelicItemUI::Redraw()
{
    // Must come first: the two calls below use the fields it sets.
    RedrawState();
    RedrawRelicSprites();
    RedrawText();
}

void URelicItemUI::RedrawState()
{
    // Kinds count from 1 and the array from 0, so kind 3 reads entry 2. An entry of 0 means
    // nothing is equipped.
    const std::int64_t equipped = Player::Data().SelectRelicArray()[static_cast<std::size_t>(_type) - 1];
    _currentHoldingRelicIndex = equipped;
    _isHoldingRelic = equipped != 0;
    _anyRelicExists = DataManager::Get<RelicTable>().TargetTypeRelicExist_In_Inventory(_type);
}

void URelicItemUI::RedrawRelicSprites()
{
    const RelicTable& table = DataManager::Get<RelicTable>();
    const std::string tag = IconOf(table.GetRelicEnabledTagIconPath(_type));
    // An equipped index that the table does not know gives a null row and is drawn like an empty
    // slot.
    if (const Data::RelicData* row = _isHoldingRelic ? table.Item(_currentHoldingRelicIndex) : nullptr)
    {
        _relicImage->SetSprite(ResultAssets::Sprite(row->IconPath));
        _tagImage->SetSprite(tag);
    }
    else
    {
        _relicImage->SetSprite(IconOf(table.GetRelicDisabledIconPath(_type)));
        _tagImage->SetSprite(_anyRelicExists ? tag : _lockSprite);
    }
    _background->Refresh();
}

void URelicItemUI::RedrawText()
{
    const auto& levels = Player::Data().RelicLevelDictionary();
    // Levels are keyed by the relic index written as text, so index 12 is looked up as "12". With
    // nothing equipped or no entry for it, the label is blanked.
    const auto level = _isHoldingRelic ? levels.find(std::to_string(_currentHoldingRelicIndex)) : levels.end();
    _levelText->SetText(level != levels.end() ? fmt::format("Lv {}", level->second) : std::string());
}

void URelicItemUI::OnButtonPressedUp()
{
    if (_anyRelicExists)
    {
        if (ButtonPressedUp_DetailUI_Callback)
            ButtonPressedUp_DetailUI_Callback(_type);
        return;
    }
    UISound::Play(kRefusedSound);
    if (USlideNotificationViewer* notices = HudLink::SlideNotificationViewer())
        notices->NotifyLockedRelic();
}

void URelicItemUI::Enable()
{
    gameObject().SetActive(true);
}

void URelicItemUI::Disable()
{
    gameObject().SetActive(false);
}
