/*
 * Fills one save card with its account type, combat power, stage and date, and toggles its
 * selection marks. The constructor looks up all the parts by path and throws if one is missing, so
 * the other methods use the stored pointers without checks. Those pointers are not owned, and the
 * card must outlive this object.
 */
#include "ui/screens/account/SnapshotDataViewerReference.h"

#include "core/DigitExtension.h"
#include "data/LocalizingManager.h"
#include "data/StageData.h"
#include "data/StageTable.h"
#include "data/loader/DataManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Label.h"
#include "player/SnapshotData.h"

#include <chrono>
#include <fmt/format.h>
#include <stdexcept>

namespace
{
constexpr std::int32_t kLinkedKey = 208;
constexpr std::int32_t kGuestKey = 9912;

// Fails with the card's name and the path, so a renamed child shows up when the card is built and
// not at its first use.
engine::Transform& Part(engine::Transform& card, const char* path)
{
    if (engine::Transform* t = card.Find(path))
        return *t;
    throw std::runtime_error(fmt::format("save card '{}' has no child '{}'", card.gameObject().name(), path));
}

engine::ui::Label& LabelOf(engine::Transform& card, const char* path)
{
    if (auto* label = Part(card, path).gameObject().GetComponent<engine::ui::Label>())
        return *label;
    throw std::runtime_error(
        fmt::format("save card '{}': '{}' is not a label", card.gameObject().name(), path));
}
} // namespace

SnapshotDataViewerReference::SnapshotDataViewerReference(engine::Transform& card)
    : _selectMask(&Part(card, kSelectMask).gameObject()), _selectIcon(&Part(card, kSelectIcon).gameObject()),
      _typeText(&LabelOf(card, kSignType)), _stageText(&LabelOf(card, kStage)),
      _powerText(&LabelOf(card, kCombatPower)), _dateText(&LabelOf(card, kCommitDate))
{
}

std::string SnapshotDataViewerReference::StageText(const SnapshotData& data)
{
    // A stage index without a table row gives an empty text, not an error.
    const Data::StageData* row = DataManager::Get<StageTable>().Item(data.CurrentStageIndex());
    return row ? StageTable::ShownName(*row) : std::string();
}

void SnapshotDataViewerReference::ViewData(eSignProvider providerType, const SnapshotData& data)
{
    // Any provider other than None reads as linked; the choice layer passes None for the save
    // being played.
    _typeText->SetText(
        LocalizingManager::GetLocalizing(providerType != eSignProvider::None ? kLinkedKey : kGuestKey));
    _powerText->SetText(DigitExtension::ToCurrencyString(data.CombatPower()));
    _stageText->SetText(StageText(data));
    // Flooring to whole days drops the time of day, with no time zone conversion. Month and day
    // are not padded: 23:59 on 5 March 2024 shows as 2024-3-5.
    const std::chrono::year_month_day day{std::chrono::floor<std::chrono::days>(data.CommitDate())};
    _dateText->SetText(fmt::format("{}-{}-{}", static_cast<int>(day.year()),
                                   static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day())));
}

void SnapshotDataViewerReference::Select(bool isSelect)
{
    _selectMask->SetActive(isSelect);
    _selectIcon->SetActive(isSelect);
}
