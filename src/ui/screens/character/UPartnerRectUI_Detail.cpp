/*
 * Fills the partner-specific part of the detail panel: damage, attack speed, and the type and
 * ancestry tags. BindKind finds the labels and tag rects that the other hooks then write to, so it
 * must come first. The value and text hooks look the partner up by index in the partner table and
 * leave the panel as it was when the table or row is missing. The type tag's place depends on
 * whether an ancestry tag is shown before it.
 */
#include "ui/screens/character/UPartnerRectUI_Detail.h"

#include "core/ClientConst.h"
#include "core/DigitExtension.h"
#include "data/LocalizingManager.h"
#include "data/PartnerTable.h"
#include "data/loader/DataManager.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/Label.h"
#include "player/Player.h"

#include <fmt/format.h>
#include <stdexcept>

namespace
{
constexpr std::int32_t kDamageKey = 1018;
constexpr std::int32_t kSpeedKey = 1019;
// The ancestry text is measured on one line of this height.
constexpr float kTagTextHeight = 80.0f;
constexpr float kTagGap = 74.0f;

// The tag is the text's direct parent. A layout without that rect fails here, at binding, instead
// of giving DrawKindTexts a null pointer to move.
engine::RectTransform& TagOf(const engine::ui::Label& text)
{
    auto* tag = text.transform().parent() ? dynamic_cast<engine::RectTransform*>(text.transform().parent()) : nullptr;
    if (!tag)
        throw std::runtime_error("a partner tag's text needs the tag's rect as its parent");
    return *tag;
}

const std::string& TypeName(ePartnerType type)
{
    // Returned for a type without a key. It is static because the function returns a reference,
    // which would dangle if it named a local string.
    static const std::string none;
    const auto& keys = ClientConst::PartnerTypeToLocalizingKey();
    const auto key = keys.find(type);
    return key != keys.end() ? LocalizingManager::GetLocalizing(key->second) : none;
}
} // namespace

bool UPartnerRectUI_Detail::IsAncestryExist_Out_Text(ePartnerType type, ePartnerType& group)
{
    const auto bits = static_cast<std::int32_t>(type);
    // A group matches when masking out its bits leaves nothing of the type. With a group of binary
    // 0111, type 0010 leaves 0 and matches, while 1010 leaves 1000 and does not. A type of zero
    // would pass this test for the first group, so it is ruled out separately.
    for (ePartnerType candidate : {ePartnerType::Mammalia, ePartnerType::Bird, ePartnerType::Insect, ePartnerType::Fish})
        if (bits != 0 && (bits & ~static_cast<std::int32_t>(candidate)) == 0)
        {
            group = candidate;
            return true;
        }
    group = ePartnerType::End;
    return false;
}

void UPartnerRectUI_Detail::BindKind()
{
    _damageCaption = &Require<engine::ui::Label>("DamageRow/Text_PartnerDamage");
    _damageText = &Require<engine::ui::Label>("DamageRow/Text_PartnerDamageVariable");
    _speedCaption = &Require<engine::ui::Label>("SpeedRow/Text_PartnerAttackSpeed");
    _speedText = &Require<engine::ui::Label>("SpeedRow/Text_PartnerAttackSpeedVariable");
    _partner_ancestryText = &Require<engine::ui::Label>("AncestryTag/ancestrytext");
    _ancestryTagRect = &TagOf(*_partner_ancestryText);
    _partner_typeText = &Require<engine::ui::Label>("TypeTag/typeText");
    _typeTagRect = &TagOf(*_partner_typeText);
}

void UPartnerRectUI_Detail::RefreshKind()
{
    _damageCaption->SetText(LocalizingManager::GetLocalizing(kDamageKey));
    _speedCaption->SetText(LocalizingManager::GetLocalizing(kSpeedKey));
}

void UPartnerRectUI_Detail::DrawKindValues(std::int64_t index, std::int64_t level)
{
    const PartnerTable* table = DataManager::Find<PartnerTable>();
    const Data::PartnerData* row = table ? table->Item(index) : nullptr;
    if (!row)
        return;
    // The row's damage is a percentage of the player's own: a row value of 250 with player damage
    // 1000 and rate 1.2 gives 250 * 0.01 * 1000 * 1.2 = 3000.
    _damageText->SetText(DigitExtension::ToCurrencyString(row->GetAttackDamage(level) * 0.01 *
                                                          Player::GetAttackDamage() * Player::GetAttackDamageRate()));
    _speedText->SetText(fmt::format("{:.2f}", row->AttackSpeed));
}

void UPartnerRectUI_Detail::DrawKindTexts(std::int64_t index)
{
    const PartnerTable* table = DataManager::Find<PartnerTable>();
    const Data::PartnerData* row = table ? table->Item(index) : nullptr;
    if (!row)
        return;
    _partner_typeText->SetText(TypeName(row->PartnerType));
    ePartnerType group = ePartnerType::End;
    if (IsAncestryExist_Out_Text(row->PartnerType, group))
    {
        const std::string& name = TypeName(group);
        _partner_ancestryText->SetText(name);
        _ancestryTagRect->gameObject().SetActive(true);
        const engine::Vector2 at = _ancestryTagRect->anchoredPosition();
        const float width = _partner_ancestryText->GetPreferredValues(name, engine::ui::Label::kUnlimited,
                                                                      kTagTextHeight)
                                .x;
        // The type tag starts after the measured ancestry name, so longer names push it right:
        // with the ancestry tag at x 20 and a name 100 wide, it goes to 20 + 100 + 74 = 194. The
        // ancestry tag itself is not moved, so repeated draws do not drift.
        _typeTagRect->SetAnchoredPosition({at.x + width + kTagGap, at.y});
    }
    else
    {
        // Without an ancestry the type tag takes over the hidden tag's place, which also undoes
        // the offset left by an earlier partner.
        _typeTagRect->SetAnchoredPosition(_ancestryTagRect->anchoredPosition());
        _ancestryTagRect->gameObject().SetActive(false);
    }
}
