/*
 * Fills and sizes the tooltip of a passive bonus in one of two layers, locked or unlocked. Both
 * entry points follow the same path: refresh the fixed texts, write the stat line, measure the
 * texts, size and place the tooltip, then switch the layers and show it. OnRefresh leaves the
 * sizes of the fixed texts in two members, which the entry points read when they work out the
 * width and height.
 */
#include "ui/hud/UPassiveTooltipUI.h"

#include "core/ClientConst.h"
#include "data/LocalizingManager.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/Label.h"
#include "ui/hud/HudRect.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace
{
constexpr int kStatLineKey = 394;
constexpr int kUnlockKey = 395;
constexpr int kAllCharactersKey = 396;
constexpr float kTextHeight = 60.0f;
// Added to the measured level text: a text 50 wide gets a box 87 wide.
constexpr float kLevelBoxPadding = 37.0f;
} // namespace

void UPassiveTooltipUI::InitReference()
{
    _tooltipRect = &HudRect::Of(*this);
    _lockedLayer = &Child("LockedLayer");
    _lockedAllCharacterText = &Require<engine::ui::Label>("LockedLayer/allCharactertext");
    _statInfoText = &Require<engine::ui::Label>("LockedLayer/statInfoText");
    _lockedDescription = &Require<engine::ui::Label>("LockedLayer/DescriptionRect/DescriptionTxt");
    _levelBox = &HudRect::Of(Child("LockedLayer/DescriptionRect/textRect"));
    _levelText = &Require<engine::ui::Label>("LockedLayer/DescriptionRect/textRect/levelText");
    _unlockedLayer = &Child("UnlockedLayer");
    _unlockedStatText = &Require<engine::ui::Label>("UnlockedLayer/DescriptionTxt");
    _unlockedAllCharacterText = &Require<engine::ui::Label>("UnlockedLayer/allCharactertext");
}

void UPassiveTooltipUI::Enable()
{
    gameObject().SetActive(true);
}

void UPassiveTooltipUI::Disable()
{
    gameObject().SetActive(false);
}

void UPassiveTooltipUI::OnRefresh()
{
    _lockedDescription->SetText(LocalizingManager::GetLocalizing(kUnlockKey));
    // Measured with no limit on the width, so the size is that of the text on a single line.
    preferredDescriptionSize =
        _lockedDescription->GetPreferredValues(engine::ui::Label::kUnlimited, kTextHeight);
    const std::string& all = LocalizingManager::GetLocalizing(kAllCharactersKey);
    _lockedAllCharacterText->SetText(all);
    _unlockedAllCharacterText->SetText(all);
    preferredAllCharacterSize =
        _unlockedAllCharacterText->GetPreferredValues(engine::ui::Label::kUnlimited, kTextHeight);
}

void UPassiveTooltipUI::EnableLockedLayer(eStatusType stat, float value, int level,
                                          const engine::RectTransform& anchor)
{
    // Must come before the sums below, which use the preferred sizes of the fixed texts in the
    // current language.
    Refresh();
    _levelText->SetText(fmt::format("LV{}", level));
    const engine::Vector2 levelSize =
        _levelText->GetPreferredValues(engine::ui::Label::kUnlimited, kTextHeight);
    _levelBox->SetSizeDelta({levelSize.x + kLevelBoxPadding, kTextHeight});
    const std::string line = StatLine(stat, value);
    _statInfoText->SetText(line);
    const engine::Vector2 lineSize =
        _statInfoText->GetPreferredValues(engine::ui::Label::kUnlimited, kTextHeight);
    // The level and the description share a row, so their widths add up; the widest of the three
    // rows counts. With a level of 40, a description of 200, a stat line of 300 and an
    // all-characters text of 260, that is max(240, 300, 260) = 300, and the tooltip becomes 460
    // wide.
    const float width =
        std::max({levelSize.x + preferredDescriptionSize.x, lineSize.x, preferredAllCharacterSize.x});
    Place({width + xAxisGap, levelSize.y + lineSize.y + preferredAllCharacterSize.y + yAxisGap}, anchor);
    _lockedLayer->SetActive(true);
    _unlockedLayer->SetActive(false);
    Enable();
}

void UPassiveTooltipUI::EnableUnlockedLayer(eStatusType stat, float value,
                                            const engine::RectTransform& anchor)
{
    Refresh();
    const std::string line = StatLine(stat, value);
    _unlockedStatText->SetText(line);
    const engine::Vector2 lineSize =
        _unlockedStatText->GetPreferredValues(engine::ui::Label::kUnlimited, kTextHeight);
    // Two rows here against three when locked: at 60 each, the height is 120 + 180 = 300.
    Place({std::max(lineSize.x, preferredAllCharacterSize.x) + xAxisGap,
           lineSize.y + preferredAllCharacterSize.y + yAxisGap},
          anchor);
    _lockedLayer->SetActive(false);
    _unlockedLayer->SetActive(true);
    Enable();
}

std::string UPassiveTooltipUI::StatLine(eStatusType stat, float value)
{
    const auto& keys = ClientConst::StatusToLocalizingKey();
    const auto key = keys.find(stat);
    const std::string name =
        key == keys.end() ? std::string{} : LocalizingManager::GetLocalizing(key->second);
    // Rounds to the nearest whole number, halves away from zero: 1.6 gives 2 and 2.5 gives 3. A
    // stat without a key still gives a line, with an empty name.
    return LocalizingManager::GetLocalizing(kStatLineKey, name, static_cast<int>(std::round(value)));
}

void UPassiveTooltipUI::Place(engine::Vector2 size, const engine::RectTransform& anchor)
{
    _tooltipRect->SetSizeDelta(size);
    _tooltipRect->SetPosition(anchor.position());
}
