/*
 * Fills the rows of one section with a grade sign, a value and the grade's colour, in reverse of
 * the source's order. The stat type picks the source: TraitObtainProbability takes the odds from a
 * constant array, other types take the trait rows of their stat from TraitTable. Initialize writes
 * the rows, while the title is set on each refresh.
 */
#include "ui/screens/character/UTraitPercentInfoUI.h"

#include "core/ClientConst.h"
#include "core/TraitGradeSignAttribute.h"
#include "data/LocalizingManager.h"
#include "data/TraitData.h"
#include "data/TraitTable.h"
#include "data/loader/DataManager.h"
#include "engine/ui/Label.h"
#include "ui/hud/UPercentInfoUIElement.h"

void UTraitPercentInfoUI::Initialize(eStatusType type)
{
    // Must be set before the base Initialize, which runs InitReference: there the type decides
    // whether trait rows are loaded. The rows are filled last, as they need the loaded traits.
    _traitPercentInfoByStatusType = type;
    UBaseSubUI::Initialize();
    SetElementsProperties();
}

void UTraitPercentInfoUI::InitReference()
{
    _titleText = &Require<engine::ui::Label>("titleText");
    if (_traitPercentInfoByStatusType != TraitObtainProbability)
        if (const auto* datas =
                DataManager::Get<TraitTable>().GetDatasByStatus(_traitPercentInfoByStatusType))
            _traitDatas = *datas;
    UPercentInfoUI::InitReference();
}

void UTraitPercentInfoUI::SetElementsProperties()
{
    const auto& signs = ClientConst::GradeSignAttributes();
    if (_traitPercentInfoByStatusType == TraitObtainProbability)
    {
        // SS first, F last.
        for (std::size_t i = 0; i < _percentInfoElements.size() && i < TraitTable::GradeCount; ++i)
        {
            const auto grade = static_cast<eTraitGrade>(TraitTable::GradeCount - 1 - i);
            const TraitGradeSignAttribute& sign = signs.at(grade);
            _percentInfoElements[i]->SetTextsAndGradeColor(
                sign.Name, TraitTable::TraitProbability[static_cast<std::size_t>(grade)], sign.ColorCode);
        }
        return;
    }
    const std::size_t n = _traitDatas.size();
    // Walks the list from its end, so with 7 traits row 0 shows index 6. A stat without data
    // leaves n at 0 and the rows untouched.
    for (std::size_t i = 0; i < _percentInfoElements.size() && i < n; ++i)
    {
        const Data::TraitData& trait = *_traitDatas[n - 1 - i];
        const TraitGradeSignAttribute& sign = signs.at(trait.Grade);
        _percentInfoElements[i]->SetTextsAndGradeColor(sign.Name, trait.InfoKey, sign.ColorCode);
    }
}

void UTraitPercentInfoUI::OnRefresh()
{
    if (_titleText)
        _titleText->SetText(LocalizingManager::GetLocalizing(
            _traitPercentInfoByStatusType == TraitObtainProbability
                ? kOddsTitleKey
                : ClientConst::StatusToLocalizingKey().at(_traitPercentInfoByStatusType)));
    UPercentInfoUI::OnRefresh();
}
