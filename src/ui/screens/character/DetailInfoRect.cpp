/*
 * Fills a panel of stat lines, where one enum value picks the child object, the name's text key
 * and the formula of a line. InitReference looks up the labels once and keeps plain pointers to
 * them, so it has to run before OnRefresh or Enable, which use them unchecked. OnRefresh writes
 * the title and the names from the localizing table, while Enable computes the values through
 * Value and then shows the panel. The values are a snapshot: nothing here rewrites them while the
 * panel stays open.
 */
#include "ui/screens/character/DetailInfoRect.h"

#include "core/DigitExtension.h"
#include "data/LocalizingTable.h"
#include "data/loader/DataManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "player/Player.h"
#include "player/PlayerResearch.h"
#include "player/SnapshotDataProperty.h"

#include <fmt/format.h>
#include <stdexcept>

namespace
{
using Line = DetailInfoRect::eDetailInformation;
constexpr std::int32_t kTitleKey = 384;
// In the order of eDetailInformation, as is kNameKeys below; a new line needs an entry at the same
// position in both. A surplus entry does not compile, but a lacking one leaves a null name at the
// end, from which InitReference would build a string.
constexpr std::array<const char*, DetailInfoRect::kLineCount> kNames{
    "TotalDamage",        "HP",          "HPRecovery", "AttackSpeed", "CriticalProbability",
    "CriticalDamage",     "Cooltime",    "Dodge",      "Range",       "PartnerDamage",
    "PartnerAttackSpeed", "SkillDamage", "BossDamage", "GoldObtain",  "IdleCompensation",
    "ResearchSpeed"};
constexpr std::array<std::int32_t, DetailInfoRect::kLineCount> kNameKeys{
    1009, 1010, 1011, 1012, 1013, 1014, 381, 379, 380, 1018, 1019, 1015, 382, 1017, 383, 210};

std::string F2(double value)
{
    return fmt::format("{:.2f}", value);
}

} // namespace

// The line must be below End, since the array is indexed without a check.
const char* DetailInfoRect::LineName(eDetailInformation line)
{
    return kNames[static_cast<std::size_t>(line)];
}

void DetailInfoRect::InitReference()
{
    auto* list = gameObject().GetComponentInChildren<engine::ui::VerticalLayoutGroup>(true);
    if (!list)
        throw std::runtime_error("screen 'DetailInfoRect': no vertical list below it");
    engine::Transform& rows = list->transform();
    // Throws with the path when the child or its label is lacking, so a wrong template fails at
    // set-up and the stored pointers are never null afterwards.
    const auto label = [&](const std::string& path) -> engine::ui::Label&
    {
        engine::Transform* t = rows.Find(path);
        engine::ui::Label* l = t ? t->gameObject().GetComponent<engine::ui::Label>() : nullptr;
        if (!l)
            throw std::runtime_error(fmt::format("screen 'DetailInfoRect': '{}' lacks its label", path));
        return *l;
    };
    _detailSubject = &label("Text_Subject");
    for (std::size_t i = 0; i < kLineCount; ++i)
    {
        _nameTextDictionary[i] = &label(std::string(kNames[i]) + "/Text_PropertyName");
        _variableTextDictionary[i] = &label(std::string(kNames[i]) + "/Text_PropertyValue");
    }
}

void DetailInfoRect::OnRefresh()
{
    const auto* table = DataManager::Find<LocalizingTable>();
    // A missing table or key gives an empty text, so the panel still draws, with that name blank.
    const auto text = [&](std::int32_t key)
    {
        const std::string* found = table ? table->Item(key) : nullptr;
        return found ? *found : std::string{};
    };
    _detailSubject->SetText(text(kTitleKey));
    for (std::size_t i = 0; i < kLineCount; ++i)
        _nameTextDictionary[i]->SetText(text(kNameKeys[i]));
}

// The switch has no default, so a compiler that warns about unhandled enum values can point out a
// line added without a formula.
std::string DetailInfoRect::Value(eDetailInformation line)
{
    switch (line)
    {
    case Line::TotalDamage:
        // The relic bonus is added after the rate and is not multiplied by it: damage 100, rate
        // 1.5 and bonus 20 give 100 * 1.5 + 20 = 170.
        return DigitExtension::ToCurrencyString(Player::GetAttackDamage() * Player::GetAttackDamageRate() +
                                                Player::GetRelicPlayerAttackDamagePlus());
    case Line::HP:
        return DigitExtension::ToCurrencyString(Player::GetHP() * Player::GetHPRate());
    case Line::HPRecovery:
        return DigitExtension::ToCurrencyString(Player::GetHPRecovery());
    // The stats of the status screen read as there: the speed with two decimals, the critical
    // chance and damage in percent points (a 1.5 multiplier is the status screen's 50.0).
    case Line::AttackSpeed:
        return F2(Player::GetAttackSpeed());
    case Line::CriticalProbability:
        // A fraction turned into percent points: 0.25 prints "25.00".
        return F2(Player::GetCriticalProbability() * 100.0);
    case Line::CriticalDamage:
        return DigitExtension::ToCurrencyString((Player::GetCriticalDamage() - 1.0) * 100.0);
    case Line::Cooltime:
        return F2(Player::GetCooltimeReduce());
    case Line::Dodge:
        return F2(Player::GetDodge());
    // Every other rate with two decimals, so no line reads "1" beside another's "1.00".
    case Line::Range:
        return F2(Player::GetAttackRange());
    case Line::PartnerDamage:
        return F2(Player::GetPartnerDamageRate());
    case Line::PartnerAttackSpeed:
        return F2(Player::GetPartnerAttackSpeed());
    case Line::SkillDamage:
        // A multiplier shown as the gain over 1: 1.25 prints "25.00", and 1.0 prints "0.00".
        return F2((Player::GetSkillDamage() - 1.0) * 100.0);
    case Line::BossDamage:
        return F2(Player::GetAttackDamageToBoss());
    case Line::GoldObtain:
        return F2(Player::GetGoldObtain());
    case Line::IdleCompensation:
        return F2(Player::GetIdleReward());
    case Line::ResearchSpeed:
        return F2(Player::SnapshotDataProperty().Research().GetStatus(eStatusType::ResearchSpeed));
    // End is the count and not a line; it leaves the switch and gives an empty text.
    case Line::End:
        break;
    }
    return {};
}

void DetailInfoRect::Enable()
{
    // Without the player's modules the values are skipped and the labels keep their earlier text,
    // but the panel still opens.
    if (Player::SnapshotDataProperty().HasModules())
        for (std::size_t i = 0; i < kLineCount; ++i)
            _variableTextDictionary[i]->SetText(Value(static_cast<eDetailInformation>(i)));
    gameObject().SetActive(true);
}

void DetailInfoRect::Disable()
{
    gameObject().SetActive(false);
}
