/*
 * Runs one summon card: it shows the kind's level and costs, sells two gem summons and hands out a
 * bonus summon behind a rewarded ad. The helpers at the top map the card's kind to its own fields
 * in the save, so the methods below need no copy per kind. Redraw works out the whole card from
 * the save, and both summon paths call it after drawing. While the bonus is not ready, LateUpdate
 * polls it, writes the countdown and calls Redraw once the time has passed. Enable must run before
 * gem changes are followed, and Disable ends both the following and the countdown.
 */
#include "ui/screens/store/UStoreSummonElement.h"

#include "data/DrawSummonTable.h"
#include "data/LocalizingManager.h"
#include "data/loader/DataManager.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "player/GemSummon.h"
#include "player/Player.h"
#include "player/PlayerAnalytics.h"
#include "player/PlayerEquipment.h"
#include "player/PlayerParnter.h"
#include "player/PlayerSeasonPass.h"
#include "player/PlayerSkill.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/RewardedAdGate.h"
#include "ui/framework/SwitchButton.h"
#include "ui/framework/UAttentionButton.h"
#include "ui/framework/UIManager.h"
#include "ui/results/UResultUI.h"
#include "ui/screens/store/StoreSupport.h"

#include <chrono>
#include <cmath>
#include <fmt/format.h>
#include <stdexcept>

namespace
{
constexpr std::int32_t kSmallTitleKey = 102;
constexpr std::int32_t kLargeTitleKey = 103;
constexpr std::int32_t kBonusTitleKey = 104;
// Colour of a price the player's gems do not cover.
constexpr engine::Color kShortRed{1, 0, 0, 1};

// What a card of a kind reads and writes in the save.
struct Kind
{
    std::int32_t titleKey;
    // Bit of the save's GuideBitMask that has to be set before any of the card's buttons can be
    // used.
    std::int64_t guideBit;
    // Name given to the rewarded ad gate for this kind's bonus.
    const char* placement;
};
Kind KindOf(eSummonType type)
{
    switch (type)
    {
    case eSummonType::Skill:
        return {96, 0x200, "AD_Summon_Skill"};
    case eSummonType::Partner:
        return {95, 0x400, "AD_Summon_Partner"};
    case eSummonType::Equip:
        return {94, 0x100, "AD_Summon_Gear"};
    // With a guideBit of 0 the mask test can never succeed, so an unknown kind stays locked.
    default:
        return {0, 0, ""};
    }
}

// The experience is a running total, which the summon table turns into a level. The default case
// is equipment here and in the helpers below; InitReference has already refused values outside the
// enum's range.
std::int64_t Exp(const SnapshotData& data, eSummonType type)
{
    switch (type)
    {
    case eSummonType::Skill:
        return data.SkillDrawEXP();
    case eSummonType::Partner:
        return data.PartnerDrawEXP();
    default:
        return data.EquipmentDrawEXP();
    }
}

std::int64_t BonusCount(const SnapshotData& data, eSummonType type)
{
    switch (type)
    {
    case eSummonType::Skill:
        return data.DrawSkillBonusCount();
    case eSummonType::Partner:
        return data.DrawPartnerBonusCount();
    default:
        return data.DrawEquipBonusCount();
    }
}

// The moment after which the next bonus may be taken, to be compared with Now() only, since
// UseBonus stores times from that same clock.
DateTime BonusTime(const SnapshotData& data, eSummonType type)
{
    switch (type)
    {
    case eSummonType::Skill:
        return data.DrawSkillBonusTime();
    case eSummonType::Partner:
        return data.DrawPartnerBonusTime();
    default:
        return data.DrawEquipBonusTime();
    }
}

std::int64_t BonusLevel(const SnapshotData& data, eSummonType type)
{
    switch (type)
    {
    case eSummonType::Skill:
        return data.DrawSkillBonusLevel();
    case eSummonType::Partner:
        return data.DrawPartnerBonusLevel();
    default:
        return data.DrawEquipmentBonusLevel();
    }
}

// One bonus summon taken: the next waits, one fewer is left today.
void UseBonus(SnapshotData& data, eSummonType type, DateTime next)
{
    // Time and count change together: the count limits how many are left, the time spaces them
    // out. The count is not checked here, so the caller must have made sure that one is left.
    switch (type)
    {
    case eSummonType::Skill:
        data.SetDrawSkillBonusTime(next);
        data.SetDrawSkillBonusCount(data.DrawSkillBonusCount() - 1);
        break;
    case eSummonType::Partner:
        data.SetDrawPartnerBonusTime(next);
        data.SetDrawPartnerBonusCount(data.DrawPartnerBonusCount() - 1);
        break;
    default:
        data.SetDrawEquipBonusTime(next);
        data.SetDrawEquipBonusCount(data.DrawEquipBonusCount() - 1);
        break;
    }
}

DateTime Now()
{
    return Player::SnapshotDataProperty().UtcNow();
}

// Takes the object already found; the path serves only to name the culprit in the error.
engine::ui::Label& LabelAt(const UBaseSubUI& card, const std::string& path, engine::GameObject& go)
{
    auto* label = go.GetComponent<engine::ui::Label>();
    if (label == nullptr)
        throw std::runtime_error(
            fmt::format("screen '{}': '{}' is no label", card.gameObject().name(), path));
    return *label;
}
} // namespace

void UStoreSummonElement::InitReference()
{
    // Tested as a plain integer before any cast is used, because the kind later indexes the tab's
    // card array.
    if (_summonType < 0 || _summonType >= static_cast<std::int32_t>(eSummonType::End))
        throw std::runtime_error(fmt::format("screen '{}': summon kind {} is none of the three",
                                             gameObject().name(), _summonType));
    const auto label = [this](const std::string& path) -> engine::ui::Label&
    { return LabelAt(*this, path, Child(path)); };
    _summonTitleText = &label(kTitle);
    _progressImg = &Require<engine::ui::Image>(kFill);
    _expText = &label(kExp);
    _levelText = &label(kLevel);
    _smallButton = &Require<SwitchButton>(kSmall);
    _smallSummonText = &label(std::string(kSmall) + kButtonTitle);
    _smallRequireAmountText = &label(std::string(kSmall) + kButtonAmount);
    _largeButton = &Require<SwitchButton>(kLarge);
    _largeSummonText = &label(std::string(kLarge) + kButtonTitle);
    _largeRequireAmountText = &label(std::string(kLarge) + kButtonAmount);
    _bonusButton = &Require<SwitchButton>(kBonus);
    _bonusSummonText = &label(std::string(kBonus) + kButtonTitle);
    _bonusRequireAmountText = &label(std::string(kBonus) + kButtonAmount);
    // Cost and count are fixed in the listener, so both gem buttons share one handler: 500 gems
    // for 11 items, 1500 for 35.
    _smallButton->onClick.Add([this] { OnClickSummon(kSmallCost, kSmallCount); });
    _largeButton->onClick.Add([this] { OnClickSummon(kLargeCost, kLargeCount); });
    _bonusButton->onClick.Add(engine::Delegate<void()>::Bind<&UStoreSummonElement::OnClickBonusGate>(*this));
    Require<engine::ui::Button>(kOdds).onClick.Add(
        engine::Delegate<void()>::Bind<&UStoreSummonElement::ShowSummonPercentUI>(*this));
    // The large button's object also carries the attention dot, so the same path is required a
    // second time under another type.
    auto& dot = Require<UAttentionButton>(kLarge);
    dot.Initialize();
    _largeDot =
        UIManager::Instance()
            .OnAttention(UIManager::eAttentionEvent::Store3)
            .Connect(
                engine::Delegate<void(eAttentionType, bool)>::Bind<&UAttentionButton::SetAttention>(dot));
    // The prices are constants, so their text is written once; later only the colour changes with
    // the gems held.
    _smallRequireAmountText->SetText(std::to_string(kSmallCost));
    _largeRequireAmountText->SetText(std::to_string(kLargeCost));
}

void UStoreSummonElement::Enable()
{
    // Cleared because the availability test leaves this value untouched when no bonus is left, and
    // an old one would otherwise survive.
    _remainingTime = 0.0;
    Redraw();
    // Held once however often the card opens: a new connection replaces the last.
    _gemChanges = Player::Data().OnChangedGem.Connect(
        engine::Delegate<void(std::int64_t)>::Bind<&UStoreSummonElement::OnChangedGem>(*this));
    gameObject().SetActive(true);
}

void UStoreSummonElement::Disable()
{
    // With _waiting off, LateUpdate returns at once until the next Redraw decides again.
    StopAllCoroutines();
    _gemChanges.Disconnect();
    _waiting = false;
    gameObject().SetActive(false);
}

void UStoreSummonElement::OnRefresh()
{
    _summonTitleText->SetText(LocalizingManager::GetLocalizing(KindOf(SummonType()).titleKey));
    // This overwrites a running countdown, which shares the label; LateUpdate puts it back at the
    // next whole second.
    _bonusSummonText->SetText(BonusTitle());
    _smallSummonText->SetText(LocalizingManager::GetLocalizing(kSmallTitleKey));
    _largeSummonText->SetText(LocalizingManager::GetLocalizing(kLargeTitleKey));
}

std::string UStoreSummonElement::BonusTitle() const
{
    return LocalizingManager::GetLocalizing(kBonusTitleKey, BonusLevel(Player::Data(), SummonType()));
}

bool UStoreSummonElement::IsUnlocked() const
{
    return (Player::Data().GuideBitMask() & KindOf(SummonType()).guideBit) != 0;
}

// Besides answering, this stores the seconds left in _remainingTime, which LateUpdate reads right
// after. With no bonus left it returns before touching that value. The comparison is strict: at
// the exact moment of the bonus time the answer is still false, with 0 seconds left.
bool UStoreSummonElement::IsActiveBonusButton()
{
    const SnapshotData& data = Player::Data();
    if (BonusCount(data, SummonType()) <= 0)
        return false;
    const DateTime now = Now();
    const DateTime at = BonusTime(data, SummonType());
    _remainingTime = std::chrono::duration<double>(at - now).count();
    return at < now;
}

void UStoreSummonElement::Redraw()
{
    const SnapshotData& data = Player::Data();
    const std::int64_t gem = data.Gem();
    _smallRequireAmountText->SetColor(gem >= kSmallCost ? engine::Color::white() : kShortRed);
    _largeRequireAmountText->SetColor(gem >= kLargeCost ? engine::Color::white() : kShortRed);
    const bool bonus = IsActiveBonusButton();
    const bool unlocked = IsUnlocked();
    // The guide bit gates all three buttons, while the cost colours above depend on gems alone: a
    // locked card with enough gems shows white prices on disabled buttons.
    SetButton(unlocked && gem >= kSmallCost, unlocked && gem >= kLargeCost, unlocked && bonus);
    _bonusRequireAmountText->SetText(fmt::format("{}/{}", BonusCount(data, SummonType()), kBonusPerDay));
    _bonusSummonText->SetText(BonusTitle());
    // The title has just replaced any countdown in the label; -1 matches no real second, so the
    // next LateUpdate writes the time again.
    _currentRemainingTime = -1;
    // Also true when no bonus is left today, so LateUpdate keeps testing and notices if the count
    // is filled up again.
    _waiting = !bonus;

    const DrawSummonTable* table = DataManager::Find<DrawSummonTable>();
    const std::int64_t exp = Exp(data, SummonType());
    // Without a table the level is -1 and the rows stay null: the card then shows Lv1, an amount
    // of 0 and a full bar.
    const std::int64_t level = table ? table->GetLevel(exp) : -1;
    const Data::DrawSummonData* row = table ? table->Item(level) : nullptr;
    const Data::DrawSummonData* next = table ? table->Item(level + 1) : nullptr;
    _levelText->SetText(fmt::format("Lv{}", std::max<std::int64_t>(level, 1)));
    if (row != nullptr && next != nullptr)
    {
        // Progress is counted within the level, not in total. With rows at 100 and 250 and an
        // experience of 160 the text is 60/150 and the bar 0.4.
        const std::int64_t step = next->RequireEXP - row->RequireEXP;
        _expText->SetText(fmt::format("{}/{}", exp - row->RequireEXP, step));
        _progressImg->SetFillAmount(static_cast<float>(exp - row->RequireEXP) / static_cast<float>(step));
        return;
    }
    // The top level (whatever the table's last row is): the size of its step, a full bar.
    const Data::DrawSummonData* below = table ? table->Item(level - 1) : nullptr;
    // With the top row at 250 and the one below at 100 this shows 150; without a row below it
    // shows 0.
    _expText->SetText(std::to_string(row && below ? row->RequireEXP - below->RequireEXP : 0));
    _progressImg->SetFillAmount(1.0f);
}

// Each flag drives both the click and the picture, so a button never looks usable while it is
// disabled, or the reverse.
void UStoreSummonElement::SetButton(bool small, bool large, bool bonus)
{
    _smallButton->SetInteractable(small);
    _smallButton->SetImage(small);
    _largeButton->SetInteractable(large);
    _largeButton->SetImage(large);
    _bonusButton->SetInteractable(bonus);
    _bonusButton->SetImage(bonus);
}

// Applies the same rule as Redraw to a single button, using the balance passed in instead of
// reading the save.
void UStoreSummonElement::RecolorCost(SwitchButton& button, engine::ui::Label& cost, std::int64_t price,
                                      std::int64_t gem)
{
    const bool enough = gem >= price;
    cost.SetColor(enough ? engine::Color::white() : kShortRed);
    const bool on = IsUnlocked() && enough;
    button.SetInteractable(on);
    button.SetImage(on);
}

// Only the two gem buttons depend on the balance. The bonus button is left alone, so its countdown
// is not disturbed by a full Redraw.
void UStoreSummonElement::OnChangedGem(std::int64_t gem)
{
    RecolorCost(*_smallButton, *_smallRequireAmountText, kSmallCost, gem);
    RecolorCost(*_largeButton, *_largeRequireAmountText, kLargeCost, gem);
}

std::function<void()> UStoreSummonElement::RedrawAction()
{
    // The result overlay may outlive the card.
    return [card = engine::Ref<UStoreSummonElement>(this)]
    {
        if (UStoreSummonElement* c = card.Get())
            c->Redraw();
    };
}

void UStoreSummonElement::OnClickSummon(std::int64_t cost, int count)
{
    SnapshotDataProperty& owner = Player::SnapshotDataProperty();
    // An empty result ends the click here: nothing is reported, saved or shown. Draw gets the cost
    // along with the count, so no gems are taken in this method.
    const auto results = GemSummon::Draw(owner, SummonType(), cost, count);
    if (!results)
        return;
    owner.Analytics().Summoned(SummonType());
    Redraw();
    StoreSupport::Commit();
    // The result screen is optional; without it the summon still stands and only its display is
    // skipped.
    if (UResultUI* result = StoreSupport::Result())
        result->ViewSummonResult(RedrawAction(), SummonType(), *results, true);
    Player::UpdateCombatPower();
}

void UStoreSummonElement::OnClickBonusGate()
{
    // The callback may come long after the click, so it holds a Ref instead of this and does
    // nothing once the card is gone. OnClickBonus checks the conditions again for the same reason.
    RewardedAdGate::Grant(GetAdEventNameBySummon(SummonType()),
                          [card = engine::Ref<UStoreSummonElement>(this)]
                          {
                              if (UStoreSummonElement* c = card.Get())
                                  c->OnClickBonus();
                          });
}

void UStoreSummonElement::OnClickBonus()
{
    // An ad that pays after the bonus was taken another way (or the day changed) grants nothing.
    if (!IsUnlocked() || !IsActiveBonusButton())
        return;
    SnapshotDataProperty& owner = Player::SnapshotDataProperty();
    SnapshotData& data = owner.Data();
    const eSummonType type = SummonType();
    // Sent before the draw, so the quest event carries the bonus level as it stood when the bonus
    // was claimed.
    owner.SeasonPass().OnBroadcastQuestEvent(GemSummon::Mission(type), BonusLevel(data, type));
    std::vector<SummonResultStruct> results;
    switch (type)
    {
    case eSummonType::Skill:
        results = owner.Skill().DrawFreeSumonSkill();
        break;
    case eSummonType::Partner:
        results = owner.Partner().DrawFreeSumonPartner();
        break;
    default:
        results = owner.Equipment().DrawFreeSumonEquipment();
        break;
    }
    // Runs before Commit, so the drawn items and the used bonus go into the same save. The wait
    // starts from the claim: one taken at 10:00:00 opens the next just after 10:15:00.
    UseBonus(data, type,
             Now() + std::chrono::duration_cast<TimeSpan>(std::chrono::duration<double>(kBonusWaitSeconds)));
    // Saved soon, so a crash does not hand the summon out again.
    StoreSupport::Commit();
    Redraw();
    if (UResultUI* result = StoreSupport::Result())
        result->ViewSummonResult(RedrawAction(), type, results, false);
    Player::UpdateCombatPower();
}

// Runs the wait for the bonus frame by frame. Redraw clears _waiting once the bonus is ready,
// which ends the polling; until then the label is touched only when the whole second changes.
void UStoreSummonElement::LateUpdate()
{
    if (!_waiting)
        return;
    if (IsActiveBonusButton())
    {
        Redraw();
        return;
    }
    // No countdown is shown when none is left, but _waiting stays set so that a refilled count is
    // picked up.
    if (BonusCount(Player::Data(), SummonType()) <= 0)
        return;
    // Rounded down after negative values are raised to 0: 899.6 seconds become 899 and are shown
    // as 14:59.
    const auto whole = static_cast<std::int64_t>(std::floor(std::max(_remainingTime, 0.0)));
    if (whole == _currentRemainingTime)
        return;
    _currentRemainingTime = whole;
    _bonusSummonText->SetText(fmt::format("<color=red>{:02}:{:02}</color>", whole / 60, whole % 60));
}

int UStoreSummonElement::GetLevel_For_PercentageInforamtion_UI() const
{
    const DrawSummonTable* table = DataManager::Find<DrawSummonTable>();
    // The caller hands this -1 on to the odds window unchanged, as the level to open at.
    if (table == nullptr || SummonType() >= eSummonType::End)
        return -1;
    return static_cast<int>(table->GetLevel(Exp(Player::Data(), SummonType())));
}

void UStoreSummonElement::ShowSummonPercentUI()
{
    // Calling an empty std::function would throw, so a card that was never given an opener ignores
    // the click.
    if (Show_Summon_Percent_UI)
        Show_Summon_Percent_UI(GetLevel_For_PercentageInforamtion_UI());
}

std::string UStoreSummonElement::GetAdEventNameBySummon(eSummonType type)
{
    return KindOf(type).placement;
}
