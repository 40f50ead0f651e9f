/*
 * Shows one synergy type: its name, the player's level and a line per threshold. Initialize ties
 * the element to a table row, Redraw reads the player's count and works out the level, and
 * RedrawTexts writes the texts from the stored fields. OnRefresh reuses the stored level, so after
 * a trait change Redraw has to be called for the new count to show.
 */
#include "ui/screens/character/UTraitSynergyEffectElement.h"

#include "core/ClientConst.h"
#include "core/StringExtension.h"
#include "data/LocalizingManager.h"
#include "data/TraitSynergyData.h"
#include "data/TraitSynergyTable.h"
#include "data/loader/DataManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "player/Player.h"
#include "player/PlayerTrait.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/SynergyImage.h"

#include <fmt/format.h>
#include <stdexcept>

UTraitSynergyEffectElement& UTraitSynergyEffectElement::Initialize(eSynergyType type)
{
    _synergyType = type;
    _traitSynergyData = DataManager::Get<TraitSynergyTable>().Item(static_cast<std::int64_t>(type));
    // The row pointer is used without a check later on, so a missing row stops the setup here.
    if (!_traitSynergyData)
        throw std::runtime_error(fmt::format("synergy popup: no synergy row {}", static_cast<int>(type)));
    _requiredCounts = _traitSynergyData->GetRequireCounts();
    _localIndexArray = ClientConst::SynergyTypeToLocalizingArray().at(type);
    // Runs InitReference, which finds _synergyImage; the gem can only be set after it.
    UBaseSubUI::Initialize();
    _synergyImage->SetSynergyType(type);
    return *this;
}

void UTraitSynergyEffectElement::InitReference()
{
    _traitName = &Require<engine::ui::Label>("Text_TraitName");
    _traitInformation = &Require<engine::ui::Label>("Text_Information");
    _traitLevel = &Require<engine::ui::Label>("Text_Level");
    _synergyImage = &Require<SynergyImage>("Img_Synergy");
}

void UTraitSynergyEffectElement::Enable()
{
    gameObject().SetActive(true);
}

void UTraitSynergyEffectElement::Disable()
{
    gameObject().SetActive(false);
}

void UTraitSynergyEffectElement::OnRefresh()
{
    _traitName->SetText(LocalizingManager::GetLocalizing(_traitSynergyData->NameKey));
    RedrawTexts();
}

void UTraitSynergyEffectElement::ReCalculateSynergyLevel()
{
    const auto& counts = Player::SnapshotDataProperty().Trait().GetTraiySynergyDic();
    const auto found = counts.find(static_cast<std::int64_t>(_synergyType));
    // A gem missing from the dictionary counts as 0. Both fields are cleared, or the level of an
    // earlier trait set would stay on show.
    if (found == counts.end())
    {
        _currentTraitCount = 0;
        _currentSynergyLevel = 0;
        return;
    }
    _currentTraitCount = found->second;
    _currentSynergyLevel = std::max(_traitSynergyData->GetLevel(found->second), 0);
}

void UTraitSynergyEffectElement::RedrawTexts()
{
    _traitLevel->SetText(fmt::format("Lv.{}", _currentSynergyLevel));
    _traitInformation->SetText(DialogueBuilderRefresh());
}

void UTraitSynergyEffectElement::Redraw()
{
    ReCalculateSynergyLevel();
    RedrawTexts();
}

int UTraitSynergyEffectElement::GetLocalizingIndexBy_TypeAndCount(std::size_t count) const
{
    return count < _localIndexArray.size() ? _localIndexArray[count] : -1;
}

std::string UTraitSynergyEffectElement::DialogueBuilderRefresh() const
{
    // Index of the line to highlight, -1 for none. It counts the thresholds reached and takes one
    // off: with thresholds 2, 3, 5 and a count of 3, highest goes 0, 1, 2 and ends at 1, the
    // second line. This relies on the thresholds being in rising order.
    int highest = -1;
    if (_currentSynergyLevel > 0)
    {
        highest = 0;
        for (const std::int32_t threshold : _requiredCounts)
            if (_currentTraitCount >= threshold)
                ++highest;
        --highest;
    }
    std::string text;
    for (std::size_t k = 0; k < _requiredCounts.size(); ++k)
    {
        std::string line = LocalizingManager::GetLocalizing(GetLocalizingIndexBy_TypeAndCount(k));
        // Bold and yellow: the labels draw no font switch, which the outline tag is.
        if (static_cast<int>(k) == highest)
            line = StringExtension::ToYellow(StringExtension::ToBold(line));
        text += line;
        text += '\n';
    }
    return text;
}
