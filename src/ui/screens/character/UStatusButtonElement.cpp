/*
 * Runs one row of the list where a stat is raised with gold, by a tap or by holding the button.
 * Pointer events start and end the hold, Update turns the time held into a number of levels, and
 * OnChangeStatus buys them one at a time from the player's data. LateUpdate then redraws level,
 * value, price and affordability from that same data, so a purchase need not touch those labels
 * itself. Two flags steer everything: _isBlock while a prerequisite stat can still rise, and
 * _isMaxLevel once the table has no next level; both stop the regular redraw. Initialize must come
 * before Enable and the frame updates.
 */
#include "ui/screens/character/UStatusButtonElement.h"

#include "battle/effects/EffectManager.h"
#include "core/ClientConst.h"
#include "core/DigitExtension.h"
#include "data/LocalizingManager.h"
#include "data/StatusTable.h"
#include "data/loader/DataManager.h"
#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "player/Player.h"
#include "player/PlayerAnalytics.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/UISound.h"
#include "ui/hud/HudLink.h"
#include "ui/hud/USlideNotificationViewer.h"

#include <fmt/format.h>
#include <stdexcept>

namespace
{
constexpr int kUpgradeKey = 16;
constexpr int kMaxKey = 247;
constexpr int kDoubleShotLockKey = 1148;
constexpr int kTripleShotLockKey = 1149;

// What sets each row apart, by eStatusType AttackDamage to TripleShot.
struct RowKind
{
    int nameKey;
    // The value with exactly two decimals, else with unit letters.
    bool twoDecimals;
    // Member pointers to the stat's getter and setter in SnapshotData, so the same purchase code
    // serves every row without a switch over the type.
    std::int64_t (SnapshotData::*level)() const;
    void (SnapshotData::*setLevel)(std::int64_t);
};
constexpr RowKind kRows[] = {
    {1009, false, &SnapshotData::AttackDamage, &SnapshotData::SetAttackDamage},
    {1012, true, &SnapshotData::AttackSpeed, &SnapshotData::SetAttackSpeed},
    {1010, false, &SnapshotData::HP, &SnapshotData::SetHP},
    {1011, false, &SnapshotData::HPRecovery, &SnapshotData::SetHPRecovery},
    {1013, true, &SnapshotData::CriticalProbability, &SnapshotData::SetCriticalProbability},
    {1014, false, &SnapshotData::CriticalDamage, &SnapshotData::SetCriticalDamage},
    {1136, true, &SnapshotData::DoubleShot, &SnapshotData::SetDoubleShot},
    {1137, true, &SnapshotData::TripleShot, &SnapshotData::SetTripleShot},
};

// The enum value is the array index and is not range-checked, so kRows must keep the enum's order
// and callers must pass an upgradable type. Initialize rejects other types for the row itself, and
// Level tests before it looks.
const RowKind& KindOf(eStatusType type)
{
    return kRows[static_cast<std::size_t>(type)];
}

const StatusTable& Table()
{
    return DataManager::Get<StatusTable>();
}
} // namespace

// ---- set-up ---------------------------------------------------------------------------------------

void UStatusButtonElement::Initialize(engine::Delegate<void(bool)> onHoldScroll, eStatusType statusType)
{
    // Refused before anything is bound, because KindOf would otherwise index past or into the
    // wrong row of kRows.
    if (!StatusTable::IsUpgradable(statusType))
        throw std::invalid_argument(fmt::format("row '{}': stat {} is not bought with gold",
                                                gameObject().name(), static_cast<int>(statusType)));
    OnHoldScroll = onHoldScroll;
    _statusType = statusType;
    _levelText = &Require<engine::ui::Label>(kLevelPath);
    _nameText = &Require<engine::ui::Label>(kNamePath);
    _explanationText = &Require<engine::ui::Label>(kExplanationPath);
    _upgradeButton = &Child(kButtonPath);
    _buttonRect = dynamic_cast<engine::RectTransform*>(&_upgradeButton->transform());
    _buttonAnimator = &Require<engine::Animator>(kButtonPath);
    _upgradeButtonImg = &Require<engine::ui::Image>(kButtonPath);
    _upgradeText = &Require<engine::ui::Label>(kUpgradePath);
    _goldText = &Require<engine::ui::Label>(kGoldPath);
    _upgradeyButton_CoinImg = Child(kGoldPath).GetComponentInChildren<engine::ui::Image>(true);
    if (_upgradeyButton_CoinImg == nullptr)
        throw std::runtime_error(
            fmt::format("row '{}': '{}' holds no coin image", gameObject().name(), kGoldPath));
    _maxLevelButton = &Child(kMaxLevelButtonPath);
    _max = &Require<engine::ui::Label>(_maxPath);
    // Only rows with a prerequisite have a cover and a lock text. For the others both pointers
    // stay unset, which is why ResetLocalizing tests _textUI first.
    if (HasPrerequisite(statusType))
    {
        _blockBG = &Child(kBlockPath);
        _textUI = &Require<engine::ui::Label>(kBlockTextPath);
    }
    ResetLocalizing();
}

void UStatusButtonElement::ResetLocalizing()
{
    if (_textUI)
        _textUI->SetText(LocalizingManager::GetLocalizing(
            _statusType == eStatusType::DoubleShot ? kDoubleShotLockKey : kTripleShotLockKey));
    _upgradeText->SetText(LocalizingManager::GetLocalizing(kUpgradeKey));
    _nameText->SetText(LocalizingManager::GetLocalizing(KindOf(_statusType).nameKey));
}

// Finds a part of the row by path and throws with the row's name and the path when it is absent,
// so a layout mismatch shows at set-up and not as a null pointer during play.
engine::GameObject& UStatusButtonElement::Child(std::string_view path) const
{
    if (engine::Transform* t = transform().Find(path))
        return t->gameObject();
    throw std::runtime_error(fmt::format("row '{}' has no child '{}'", gameObject().name(), path));
}

template <typename T>
T& UStatusButtonElement::Require(std::string_view path) const
{
    if (T* c = Child(path).GetComponent<T>())
        return *c;
    throw std::runtime_error(
        fmt::format("row '{}': '{}' lacks the component it needs", gameObject().name(), path));
}

// ---- states ---------------------------------------------------------------------------------------

void UStatusButtonElement::Enable()
{
    if (HasPrerequisite(_statusType))
    {
        // The lock lasts as long as the prerequisite has a next level: the row opens only when
        // that stat has reached the end of its table, not at some level in between.
        if (CanGoUp(Prerequisite(_statusType)))
        {
            _isBlock = true;
            _blockBG->SetActive(true);
            _maxLevelButton->SetActive(false);
            _upgradeButton->SetActive(false);
            _levelText->SetText("Lv 0");
            return;
        }
        _isBlock = false;
        _blockBG->SetActive(false);
    }
    if (IsPossibleDown())
    {
        // Level, value and price are not drawn here; clearing both flags lets LateUpdate do it.
        _isMaxLevel = false;
        _maxLevelButton->SetActive(false);
        _upgradeButton->SetActive(true);
        return;
    }
    SetMaxLevelState();
    // LateUpdate skips a row at its maximum, so its value has to be written here.
    OnUpdateOnlyExplanationText();
}

void UStatusButtonElement::Disable()
{
    // Hiding the row in the middle of a press cancels the hold without buying, which also gives
    // the list its scrolling back.
    OnPointerExit();
}

void UStatusButtonElement::SetMaxLevelState()
{
    _isMaxLevel = true;
    _levelText->SetText("MAX");
    _maxLevelButton->SetActive(true);
    _max->SetText(LocalizingManager::GetLocalizing(kMaxKey));
    _upgradeButton->SetActive(false);
    // Rows that are done go to the bottom of the list.
    transform().SetAsLastSibling();
}

// ---- stats ----------------------------------------------------------------------------------------

std::int64_t UStatusButtonElement::Level(eStatusType type)
{
    // Types that are not upgradable count as level 0 and never reach kRows.
    return StatusTable::IsUpgradable(type) ? (Player::Data().*KindOf(type).level)() : 0;
}

void UStatusButtonElement::SetLevel(eStatusType type, std::int64_t level)
{
    (Player::Data().*KindOf(type).setLevel)(level);
}

// A stat can rise when the table holds a row for the level after the current one: at level 9 it
// looks for level 10. The maximum is therefore set by the table's content, not by a constant.
bool UStatusButtonElement::CanGoUp(eStatusType type)
{
    return StatusTable::IsUpgradable(type) && Table().IsContainsLevel(type, Level(type) + 1);
}

bool UStatusButtonElement::HasPrerequisite(eStatusType type)
{
    return StatusTable::Prerequisite(type).has_value();
}

// Throws when the type has no prerequisite, so ask HasPrerequisite first.
eStatusType UStatusButtonElement::Prerequisite(eStatusType type)
{
    return StatusTable::Prerequisite(type).value();
}

bool UStatusButtonElement::IsPossibleDown() const
{
    return CanGoUp(_statusType);
}

std::string UStatusButtonElement::ValueText(std::int64_t level) const
{
    // With two decimals 1.5 reads "1.50"; the other stats go through the currency format.
    const double value = Table().GetValue(_statusType, level);
    return KindOf(_statusType).twoDecimals ? fmt::format("{:.2f}", value)
                                           : DigitExtension::ToCurrencyString(value);
}

// ---- drawing --------------------------------------------------------------------------------------

void UStatusButtonElement::OnUpdateOnlyExplanationText()
{
    _explanationText->SetText(ValueText(Level(_statusType)));
}

void UStatusButtonElement::LateUpdate()
{
    // A locked row keeps its cover and "Lv 0"; a row at its maximum keeps "MAX".
    if (_isMaxLevel || _isBlock)
        return;
    // The text goes first because it also refreshes _currentPrice, which the affordability check
    // compares with the gold.
    OnUpdateText();
    OnUpdateButtonAffordableState();
}

void UStatusButtonElement::OnUpdateText()
{
    const std::int64_t level = Level(_statusType);
    // Formatting and table look-ups happen only when the level differs from the one last drawn.
    // Reading the level from the player's data also picks up changes made outside this row.
    if (level == _currentValue)
        return;
    _currentValue = level;
    _levelText->SetText(fmt::format("Lv {}", level));
    _explanationText->SetText(ValueText(level));
    _currentPrice = Table().GetGold(_statusType, level);
    _goldText->SetText(DigitExtension::ToCurrencyString(_currentPrice));
}

void UStatusButtonElement::OnUpdateButtonAffordableState()
{
    // Gold is compared every frame, since it can change without this row, but colour and sprites
    // are set only when the state flips. Gold equal to the price counts as affordable, as it does
    // in OnChangeStatus.
    const double gold = Player::Data().Gold();
    if (gold < _currentPrice && _isAffordable)
        SetUnAffordableStateToButton();
    else if (gold >= _currentPrice && !_isAffordable)
        SetAffordableStateToButton();
}

void UStatusButtonElement::SetAffordableStateToButton()
{
    _isAffordable = true;
    _goldText->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    // In both sprite arrays entry 1 is the affordable look and entry 0 the other.
    _upgradeButtonImg->SetSprite(_onOffButtonSprites[1]);
    _upgradeyButton_CoinImg->SetSprite(_onOffCoinSprites[1]);
}

void UStatusButtonElement::SetUnAffordableStateToButton()
{
    _isAffordable = false;
    _goldText->SetColor({1.0f, 0.0f, 0.0f, 1.0f});
    _upgradeButtonImg->SetSprite(_onOffButtonSprites[0]);
    _upgradeyButton_CoinImg->SetSprite(_onOffCoinSprites[0]);
}

// ---- pointer and hold -----------------------------------------------------------------------------

unsigned UStatusButtonElement::HandledPointerEvents() const
{
    using engine::ui::PointerEventType;
    return PointerEventType::Down | PointerEventType::Up | PointerEventType::Exit;
}

void UStatusButtonElement::HandlePointerEvent(engine::ui::PointerEventType type,
                                              engine::ui::PointerEventData&)
{
    switch (type)
    {
    case engine::ui::PointerEventType::Down:
        OnPointerDown();
        break;
    case engine::ui::PointerEventType::Up:
        OnPointerUp();
        break;
    case engine::ui::PointerEventType::Exit:
        OnPointerExit();
        break;
    default:
        break;
    }
}

void UStatusButtonElement::OnPointerDown()
{
    if (_isBlock)
        return;
    // The list stops taking drags, so it does not move under the finger.
    if (OnHoldScroll)
        OnHoldScroll(true);
    // Nothing is bought on press. A short press buys on release in OnPointerUp, a longer one buys
    // from Update while it lasts.
    _hold.Down();
    _buttonAnimator->SetTrigger(ClientConst::TriggerPressHash());
}

void UStatusButtonElement::Update()
{
    if (_isBlock)
    {
        // A locked row checks its prerequisite every frame and opens itself through Enable once
        // that stat can go no higher. _isBlock is set only for rows that have a prerequisite, so
        // Prerequisite has a value here.
        if (!CanGoUp(Prerequisite(_statusType)))
            Enable();
        return;
    }
    if (!_hold.Advance(engine::Time::deltaTime()))
        return;
    // A press on a row without a next level ends here with a refusal that does not blame the gold.
    // Ending the hold keeps the refusal from repeating in later frames.
    if (!IsPossibleDown())
    {
        SetMaxLevelState();
        ShowRefusal(false);
        EndHold();
        return;
    }
    if (!_hold.CountFrame())
        return;
    // The longer the hold, the more levels per counted frame: 1, 2, 4, then 8. The longest limit
    // is tested first, as a long hold exceeds the shorter ones too. Up to kDownDurationTime1 steps
    // stays 0 and OnChangeStatus returns at once, leaving that press to OnPointerUp.
    const float held = _hold.Elapsed();
    std::int64_t steps = 0;
    if (held > kDownDurationTime4)
        steps = 8;
    else if (held > kDownDurationTime3)
        steps = 4;
    else if (held > kDownDurationTime2)
        steps = 2;
    else if (held > kDownDurationTime1)
        steps = 1;
    OnChangeStatus(steps);
}

void UStatusButtonElement::OnPointerUp()
{
    if (!_hold.IsDown() || _isBlock)
        return;
    // The same limit as in Update, with the boundary on this side, so a press counts either as a
    // tap worth one level or as a hold that has been buying already, not as both.
    if (_hold.Elapsed() <= kDownDurationTime1)
    {
        if (IsPossibleDown())
            OnChangeStatus(1);
        else
        {
            SetMaxLevelState();
            ShowRefusal(false);
        }
    }
    // A purchase that reached the maximum has ended the hold already.
    if (_hold.IsDown())
        EndHold();
}

// Leaving the button ends the hold but, unlike a release, buys nothing, so a short press can be
// called off by sliding away.
void UStatusButtonElement::OnPointerExit()
{
    if (!_hold.IsDown() || _isBlock)
        return;
    EndHold();
}

// The common end of a hold, whether by release, exit, hiding or reaching the maximum. It undoes
// what OnPointerDown did to the list and updates the combat power here, once per hold, instead of
// after every level bought.
void UStatusButtonElement::EndHold()
{
    _hold.End();
    if (OnHoldScroll)
        OnHoldScroll(false);
    _buttonAnimator->SetTrigger(ClientConst::TriggerSelectedHash());
    Player::UpdateCombatPower();
}

// ---- purchase -------------------------------------------------------------------------------------

void UStatusButtonElement::OnChangeStatus(std::int64_t steps)
{
    if (steps <= 0)
        return;
    _buttonAnimator->SetTrigger(ClientConst::TriggerSelectingHash());
    SnapshotData& data = Player::Data();
    bool bought = false;
    // Level and price are read again for every level, so a step may be filled in part. With 250
    // gold, prices of 100, 110 and 120 and 4 steps, two levels are bought, 40 gold is left and the
    // third stops the loop; that still counts as a purchase.
    for (std::int64_t i = 0; i < steps && IsPossibleDown(); ++i)
    {
        const std::int64_t level = Level(_statusType);
        const double price = Table().GetGold(_statusType, level);
        // The price stays the same until a level is bought: the rest of the step fails alike.
        if (price > data.Gold())
            break;
        data.SetGold(data.Gold() - price);
        SetLevel(_statusType, level + 1);
        bought = true;
    }
    // One effect, sound and analytics entry per call, however many levels it bought. Both callers
    // check IsPossibleDown first, so a call that bought nothing was short of gold, hence the
    // refusal with the notice.
    if (bought)
        ShowPurchase();
    else
        ShowRefusal(true);
    // Nothing is left to buy: the hold ends once its purchase has been shown, and the row shows its
    // maximum at once rather than a button that would only refuse the next press.
    if (!IsPossibleDown())
    {
        if (_hold.IsDown())
            EndHold();
        SetMaxLevelState();
        OnUpdateOnlyExplanationText();
    }
}

void UStatusButtonElement::ShowPurchase()
{
    // Between stages there is no hero to show the effect at.
    if (const auto* hero = dynamic_cast<const engine::Component*>(Player::PlayerCharacter().Get()))
        EffectManager::Instance().SpawnEffect(kPurchaseEffect, hero->transform().position());
    UISound::Play(kPurchaseSound);
    Player::SnapshotDataProperty().Analytics().Enhanced(_statusType);
}

void UStatusButtonElement::ShowRefusal(bool lackOfGold)
{
    UISound::Play(kRefusalSound);
    // The notice needs a viewer in the HUD; without one only the sound plays.
    if (lackOfGold)
        if (USlideNotificationViewer* notices = HudLink::SlideNotificationViewer())
            notices->NotifyLackOfAsset(eAssetType::Coin);
}
