/*
 * Shows one side mode's level, reward and key state, and starts the mode when the player joins.
 * Enable loads the saved level and redraws; Redraw turns the key state into icon, count text and
 * button, and starts a countdown when no key is left. LateUpdate runs that countdown and calls
 * Enable again at its end, which closes the loop. Joining asks for the key state anew and either
 * enters at once or goes through a rewarded ad first. The arrows change the level only in this
 * widget; it is saved on entering.
 */
#include "ui/screens/content/battle/UBattleContentsElement.h"

#include "battle/stages/StageManager.h"
#include "core/ClientConst.h"
#include "core/DigitExtension.h"
#include "data/DungeonData.h"
#include "data/DungeonTable.h"
#include "data/LocalizingManager.h"
#include "data/loader/DataManager.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "player/Player.h"
#include "player/PlayerAnalytics.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/RewardedAdGate.h"
#include "ui/framework/SwitchImage.h"
#include "ui/screens/content/ContentSupport.h"

#include <ctime>
#include <fmt/format.h>

namespace
{
constexpr std::int32_t kJoinKey = 1133;
constexpr std::int32_t kBonusKey = 135;
constexpr std::int32_t kSBDRewardKey = 359;

// Seconds to add to UTC to get local time, with daylight saving included: UTC+9 gives 32400, and
// zones west of UTC give negative values.
std::chrono::seconds DeviceOffset()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return std::chrono::seconds{local.tm_gmtoff};
}

// One source shared by the rows. The local static is built on first use, so it does not depend on
// the order in which globals are initialised.
UBattleContentsElement::LocalOffset& OffsetSource()
{
    static UBattleContentsElement::LocalOffset source = DeviceOffset;
    return source;
}

SnapshotDataProperty& Owner()
{
    return Player::SnapshotDataProperty();
}
} // namespace

void UBattleContentsElement::SetLocalOffsetSource(LocalOffset source)
{
    // An empty function restores the device's own offset, so the stored source can be called
    // without a check.
    OffsetSource() = source ? std::move(source) : LocalOffset(DeviceOffset);
}

void UBattleContentsElement::InitReference()
{
    _levelText = &Require<engine::ui::Label>("LevelSelectRect/Text");
    _leftLevelButton = &Require<engine::ui::Button>("LevelSelectRect/Btn_Left");
    _rightLevelButton = &Require<engine::ui::Button>("LevelSelectRect/Btn_Right");
    _contentsNameText = &Require<engine::ui::Label>("Image_Title/Text");
    _rewardValueText = &Require<engine::ui::Label>("Image_Reward/Text");
    _joinText = &Require<engine::ui::Label>("Btn_Join/Text_Title");
    _keyCountText = &Require<engine::ui::Label>("Btn_Join/Image_KeyCount/Text");
    _switchButton = &Require<engine::ui::Button>("Btn_Join");
    _buttonImage = &Require<SwitchImage>("Btn_Join");
    _lockObj = &Child("Img_Lock");
    _keyIcon = &Child("Btn_Join/Image_KeyCount/Image_Key");
    _watchIcon = &Child("Btn_Join/Image_KeyCount/Image_Watch");
    _adIcon = &Child("Btn_Join/Image_KeyCount/Image_Ad");
    _leftLevelButton->onClick.Add(
        engine::Delegate<void()>::Bind<&UBattleContentsElement::OnSelectLeftLevel>(*this));
    _rightLevelButton->onClick.Add(
        engine::Delegate<void()>::Bind<&UBattleContentsElement::OnSelectRightLevel>(*this));
    _switchButton->onClick.Add(
        engine::Delegate<void()>::Bind<&UBattleContentsElement::OnJoinContents>(*this));
}

void UBattleContentsElement::Enable()
{
    // Read before Redraw, which draws from it. An arrow choice that was not entered is dropped
    // here, also when LateUpdate calls Enable at the end of a countdown.
    _currentSelectLevel = Owner().GetContentsSelectLevel(_contentsType);
    Refresh();
    Redraw();
    // The lock object doubles as the memory of the last applied look: colours are changed only
    // when it disagrees with the button.
    const bool interactable = _switchButton->interactable();
    if (interactable && _lockObj->activeSelf())
        ColorApply(true);
    else if (!interactable && !_lockObj->activeSelf())
        ColorApply(false);
    gameObject().SetActive(true);
}

void UBattleContentsElement::Disable()
{
    // Without an end time LateUpdate returns at once, so a closed row does not count on.
    _keyChargeEnd.reset();
    gameObject().SetActive(false);
}

void UBattleContentsElement::OnRefresh()
{
    _joinText->SetText(LocalizingManager::GetLocalizing(kJoinKey));
    if (const auto* table = DataManager::Find<DungeonTable>())
        _contentsNameText->SetText(LocalizingManager::GetLocalizing(table->GetDungeonNameKey(_contentsType)));
    // This mode has a fixed reward text. OnDrawLevel returns early for it and so does not
    // overwrite the text with a number.
    if (_contentsType == eContentsType::SBD)
        _rewardValueText->SetText(LocalizingManager::GetLocalizing(kSBDRewardKey));
}

std::int64_t UBattleContentsElement::RefillCount() const
{
    const auto& counts = ClientConst::ContentsKeyRefillCount();
    const auto found = counts.find(_contentsType);
    // A mode without an entry counts as 0 refills, which shows as "0/0" when no key is left.
    return found == counts.end() ? 0 : found->second;
}

void UBattleContentsElement::OnDrawLevel()
{
    if (_contentsType == eContentsType::SBD)
        return;
    // The arrows stop at level 1 and at the highest level the player may challenge: with a
    // challenge level of 5, the right arrow is off at 5.
    _leftLevelButton->SetInteractable(_currentSelectLevel > 1);
    _rightLevelButton->SetInteractable(_currentSelectLevel <
                                       Owner().GetContentsChallengeLevel(_contentsType));
    const auto* table = DataManager::Find<DungeonTable>();
    // The table's limit is separate from the player's: if the mode ends at level 30, level 30
    // reads "Max" and level 29 shows its number. Without a table the number is always shown.
    const bool max = table != nullptr && _currentSelectLevel >= table->GetContentMaxLevel(_contentsType);
    _levelText->SetText(max ? std::string("Lv\nMax") : fmt::format("Lv\n{}", _currentSelectLevel));
    const Data::DungeonData* row = table ? table->Item(_contentsType, _currentSelectLevel) : nullptr;
    // A level without a table row clears the reward, so the amount of the level shown before does
    // not remain.
    _rewardValueText->SetText(row ? DigitExtension::ToCurrencyStringZeroPoint(row->Reward) : std::string());
}

void UBattleContentsElement::OnDrawIcon(eContentsKeyState state)
{
    // The three icons exclude one another: key for an entry key, ad for a bonus key, watch for the
    // countdown.
    _keyIcon->SetActive(state == eContentsKeyState::Accept);
    _adIcon->SetActive(state == eContentsKeyState::RequestBonus);
    _watchIcon->SetActive(state == eContentsKeyState::None);
}

void UBattleContentsElement::Redraw()
{
    OnDrawLevel();
    const SnapshotDataProperty& owner = Owner();
    const eContentsKeyState state = owner.IsContainsContentsKey(_contentsType);
    OnDrawIcon(state);
    const std::int64_t keys = owner.GetContentsKeyCount(_contentsType);
    const std::int64_t bonus = owner.GetContentsBonusKeyCount(_contentsType);
    // Any earlier countdown ends here; only the None case below starts a new one. Otherwise the
    // timer would write over the key count.
    _keyChargeEnd.reset();
    switch (state)
    {
    case eContentsKeyState::Accept:
        _keyCountText->SetText(fmt::format("{}/{}", keys, RefillCount()));
        _buttonImage->SwitchSpriteWithoutCondition(0);
        _switchButton->SetEnabled(keys > 0);
        break;
    case eContentsKeyState::RequestBonus:
        _keyCountText->SetText(
            fmt::format("{}: {}/{}", LocalizingManager::GetLocalizing(kBonusKey), bonus, RefillCount()));
        _buttonImage->SwitchSpriteWithoutCondition(1);
        _switchButton->SetEnabled(bonus > 0);
        break;
    case eContentsKeyState::None:
        // This text is replaced by the time left as soon as LateUpdate next runs.
        _keyCountText->SetText(fmt::format("0/{}", RefillCount()));
        _buttonImage->SwitchSpriteWithoutCondition(2);
        _switchButton->SetEnabled(false);
        CheckTimer();
        break;
    }
}

void UBattleContentsElement::CheckTimer()
{
    using namespace std::chrono;
    const DateTime now = Owner().UtcNow();
    // Read once per countdown, so a change of time zone is noticed at the next Redraw.
    const seconds offset = OffsetSource()();
    // Tomorrow's 00:00 on the device's clock, as a UTC time.
    const DateTime localNow = now + offset;
    // At 20:30 UTC on 1 March with an offset of +9 hours, local time is 05:30 on 2 March. The next
    // local midnight is 3 March 00:00, which is 15:00 UTC on 2 March, so 18:30 is left.
    _keyChargeEnd = DateOf(localNow) + days{1} - offset;
    // No real minute count is -1, so the first UpdateTimer is sure to write the text.
    _shownMinutes = -1;
}

void UBattleContentsElement::UpdateTimer(std::chrono::seconds remaining)
{
    using namespace std::chrono;
    // Seconds are cut off: 3,659 seconds give 60 minutes and show as "01:00", and the last 59
    // seconds show as "00:00".
    const std::int64_t minutes = duration_cast<std::chrono::minutes>(remaining).count();
    // Rewritten only when the minute changes.
    if (minutes == _shownMinutes)
        return;
    _shownMinutes = minutes;
    _keyCountText->SetText(fmt::format("{:02}:{:02}", minutes / 60 % 24, minutes % 60));
}

void UBattleContentsElement::LateUpdate()
{
    if (!_keyChargeEnd)
        return;
    // Taken from the clock each time and not summed from frame times, so pauses and slow frames
    // cause no drift.
    const auto remaining =
        std::chrono::duration_cast<std::chrono::seconds>(*_keyChargeEnd - Owner().UtcNow());
    if (remaining.count() <= 0)
    {
        // Keys refilled by the day change show now; else the count goes on to the next midnight.
        Enable();
        return;
    }
    UpdateTimer(remaining);
}

void UBattleContentsElement::OnSelectLeftLevel()
{
    // The bounds are checked here as well as on the buttons, so the level cannot leave its range
    // if a click comes before a redraw.
    if (_currentSelectLevel > 1)
        --_currentSelectLevel;
    OnDrawLevel();
}

void UBattleContentsElement::OnSelectRightLevel()
{
    if (_currentSelectLevel < Owner().GetContentsChallengeLevel(_contentsType))
        ++_currentSelectLevel;
    OnDrawLevel();
}

std::string UBattleContentsElement::GetAdEventNameByContents(eContentsType type)
{
    switch (type)
    {
    case eContentsType::BossRush:
        return "AD_Dungeon_Boss";
    case eContentsType::GoldDungeon:
        return "AD_Dungeon_Gold";
    case eContentsType::TownOffense:
        return "AD_Dungeon_Lab";
    case eContentsType::SBD:
        return "AD_Dungeon_Gym";
    default:
        return {};
    }
}

void UBattleContentsElement::OnJoinContents()
{
    // Copied because the ad's callback may run later, when the row has changed or is gone; the
    // level chosen at the press is the one entered.
    const eContentsType type = _contentsType;
    const std::int64_t level = _currentSelectLevel;
    // Asked again at the press, since the drawn state may be out of date.
    switch (Owner().IsContainsContentsKey(type))
    {
    case eContentsKeyState::None:
        return;
    case eContentsKeyState::Accept:
        EnterDungeon(type, level);
        return;
    case eContentsKeyState::RequestBonus:
        RewardedAdGate::Grant(GetAdEventNameByContents(type),
                              [type, level, self = engine::Ref<UBattleContentsElement>(this)]
                              {
                                  // The bonus key has to become an entry key before the stage is
                                  // set up. The row is redrawn only if it still exists, but the
                                  // entry goes ahead either way, as the player has earned it.
                                  Owner().RequestTransitionKey(type);
                                  if (self)
                                      self->Redraw();
                                  EnterDungeon(type, level);
                              });
        return;
    }
}

// Static and given plain values, so it works without a live row: the ad's callback may outlast the
// widget.
void UBattleContentsElement::EnterDungeon(eContentsType type, std::int64_t level)
{
    ContentSupport::CloseMainPanel();
    // Saved so that the next Enable opens on this level.
    Owner().SetContentsSelectLevel(type, level);
    if (StageManager::HasInstance())
        StageManager::Instance().SetupStage(type, level);
    if (Owner().HasModules())
        Owner().Analytics().EnteredDungeon(type);
}

void UBattleContentsElement::ColorApply(bool completed)
{
    _lockObj->SetActive(!completed);
    const engine::Color color = completed ? engine::Color{1, 1, 1, 1} : DisabledColor;
    _joinText->SetColor(color);
    _keyCountText->SetColor(color);
}
