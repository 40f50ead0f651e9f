/*
 * Draws one relic in two steps, a kind and then a relic of that kind, and only then writes to the
 * save. The choices read the drawable view behind _DrawableRelicDatasConfig. Invoke fetches that
 * view before it draws, while DrawRandomRelic called alone uses the view as it was last fetched.
 * The helpers below DrawType use the pointer without a null test, so the view must be set before
 * any call with a kind other than End.
 */
#include "ui/screens/character/RelicDrawProcessor.h"

#include "data/DrawableRelicDatasConfiguration.h"
#include "data/RelicTable.h"
#include "data/loader/DataManager.h"
#include "engine/Random.h"
#include "player/NetworkLink.h"
#include "player/Player.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{
constexpr float kCommitDelay = 1.5f;
constexpr std::int64_t kFirstRelic = 1;

// The sum can land on a value that has no drawable list, so callers pass it through
// DrawableOrFirst before using it as a kind.
eRelicType Above(eRelicType type, int notches)
{
    return static_cast<eRelicType>(static_cast<int>(type) + notches);
}
} // namespace

RelicDrawProcessor::RelicDrawProcessor()
    : _rolls{[] { return engine::Random::Shared().Value(); },
             [](int count) { return engine::Random::Shared().Range(0, count); }}
{
}

void RelicDrawProcessor::SetRolls(Rolls rolls)
{
    _rolls = std::move(rolls);
}

void RelicDrawProcessor::RefreshDrawableDatasState()
{
    // Without the table the pointer keeps its value; while it is still null, DrawRandomRelic
    // returns 0.
    if (RelicTable* table = DataManager::Find<RelicTable>())
        _DrawableRelicDatasConfig = &table->DrawableRelicDatasConfiguration();
}

std::int64_t RelicDrawProcessor::Invoke(double requiredCredits)
{
    RefreshDrawableDatasState();
    return DrawRandomRelic(requiredCredits);
}

std::int64_t RelicDrawProcessor::DrawRandomRelic(double requiredCredits)
{
    if (!_DrawableRelicDatasConfig)
        return 0;
    const DrawableRelicDatasConfiguration& drawable = *_DrawableRelicDatasConfig;
    const eRelicType type = DrawType(drawable.HighestType_Among_Holdings);
    std::int64_t index = 0;
    // End means that nothing is owned: DrawType has then used no roll, and the lists are not
    // consulted.
    if (drawable.HighestType_Among_Holdings == eRelicType::End)
        index = kFirstRelic;
    else if (const auto rows = drawable.DrawableDatasByType.find(type); rows != drawable.DrawableDatasByType.end() &&
                                                                        !rows->second.empty())
    {
        const auto& list = rows->second;
        const int pick = _rolls.below(static_cast<int>(list.size()));
        // SetRolls can install any source, so the pick is clamped before it indexes the list: with
        // three relics, a pick of 3 becomes 2.
        index = list[static_cast<std::size_t>(std::clamp(pick, 0, static_cast<int>(list.size()) - 1))]->Index;
    }
    if (index == 0)
        return 0;
    SnapshotDataProperty& owner = Player::SnapshotDataProperty();
    SnapshotData& data = owner.Data();
    data.SetSchoolCredit(data.SchoolCredit() - requiredCredits);
    // The key is the index in decimal. An existing entry would go back to level 1, so the drawable
    // lists must hold only relics not owned.
    data.RelicLevelDictionary().insert_or_assign(std::to_string(index), 1);
    if (NetworkLink* network = owner.Context().Network)
        network->CommitPlayerData(kCommitDelay);
    // Comes after the store, so the save already holds the new relic.
    Player::UpdateCombatPower();
    return index;
}

eRelicType RelicDrawProcessor::DrawType(eRelicType standard)
{
    if (standard == eRelicType::End)
        return eRelicType::End;
    const float r = _rolls.unit();
    // The shares are stacked into upper bounds, by default about 0.89, 0.99 and 1. A roll of 0.5
    // stays at the standard, 0.95 goes one kind up and 0.995 two.
    const float standardTop = drawStandardType_Percent;
    const float oneNotchTop = standardTop + draw_OneNotchType_Higher_than_Standard_Percent;
    const float twoNotchTop = oneNotchTop + draw_TwoNotchType_Higher_than_Standard_Percent;
    if (r < standardTop)
        return ReturnStandarad_RandomGrade(standard);
    if (r < oneNotchTop)
        return ReturnOneNotchHigher_RandomGrade(standard);
    if (r < twoNotchTop)
        return ReturnTwoNotchHigher_RandomGrade(standard);
    // Only the very top of the range: the highest kind owned, while it has a relic left.
    return DrawableOrFirst(standard);
}

// Picks evenly among the kinds up to the highest owned, not among their relics: with three such
// kinds each has one chance in three, however many relics it has left.
eRelicType RelicDrawProcessor::ReturnStandarad_RandomGrade(eRelicType highest)
{
    std::vector<eRelicType> candidates;
    for (const auto& [type, rows] : _DrawableRelicDatasConfig->DrawableDatasByType)
        if (type <= highest)
            candidates.push_back(type);
    if (candidates.empty())
        return DrawableOrFirst(eRelicType::End);
    const int pick = _rolls.below(static_cast<int>(candidates.size()));
    return candidates[static_cast<std::size_t>(std::clamp(pick, 0, static_cast<int>(candidates.size()) - 1))];
}

eRelicType RelicDrawProcessor::ReturnOneNotchHigher_RandomGrade(eRelicType highest) const
{
    return DrawableOrFirst(Above(highest, 1));
}

eRelicType RelicDrawProcessor::ReturnTwoNotchHigher_RandomGrade(eRelicType highest) const
{
    return DrawableOrFirst(Above(highest, 2));
}

eRelicType RelicDrawProcessor::DrawableOrFirst(eRelicType type) const
{
    const auto& byType = _DrawableRelicDatasConfig->DrawableDatasByType;
    // Only the key is tested here; DrawRandomRelic handles a kind whose list is empty.
    if (byType.contains(type))
        return type;
    return byType.empty() ? eRelicType::End : byType.begin()->first;
}
