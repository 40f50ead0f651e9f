/*
 * Keeps two sums of stat bonuses in step with the collection levels in the save. SetLevel stores a
 * level and raises the event; the handler bound in the constructor then reads that level back from
 * the save, so the save must be written before the event is raised. Initialize rebuilds the sums
 * by raising the same event for each saved collection. _appliedLevels records which level each sum
 * already contains, letting the handler swap an old bonus for a new one.
 */
#include "player/PlayerEncyclopedia.h"

#include "data/CollectionTable.h"
#include "data/loader/DataManager.h"
#include "engine/Log.h"
#include "player/Player.h"
#include "player/SnapshotData.h"
#include "player/StatRevision.h"

#include <vector>

PlayerEncyclopedia::PlayerEncyclopedia(SnapshotDataProperty& owner) : PlayerData(owner)
{
    OnCollectionLevelChanged.Add(
        engine::Event<std::int64_t, bool>::Handler::Bind<&PlayerEncyclopedia::OnCollectionLevelChangedMethod>(
            *this));
}

void PlayerEncyclopedia::Initialize()
{
    // The sums and _appliedLevels are cleared together. If the old levels stayed, the replay would
    // subtract bonuses that the emptied sums no longer hold.
    PercentPlus_ValueContainer.clear();
    Add_ValueContainer.clear();
    StatRevision::Changed();
    _appliedLevels.clear();
    const CollectionTable& table = DataManager::Get<CollectionTable>();
    // The indexes first: a handler may change the dictionary while the replay runs.
    std::vector<std::int64_t> saved;
    for (const auto& [key, level] : Data().EncyclopediaLevelDictionary())
    {
        (void)level;
        if (const Data::CollectionData* row = table.Item(std::string_view(key)))
            saved.push_back(row->Index);
        else
            engine::Log::Warning("EncyclopediaLevelDictionary: \"{}\" is no collection; it gives nothing",
                                 key);
    }
    for (const std::int64_t index : saved)
        OnCollectionLevelChanged.Raise(index, false);
    Player::UpdateCombatPower();
}

void PlayerEncyclopedia::SetLevel(const Data::CollectionData& data, std::int64_t level,
                                  bool IsCollectionAlreadyExist)
{
    Data().EncyclopediaLevelDictionary().insert_or_assign(data.IndexToString, level);
    OnCollectionLevelChanged.Raise(data.Index, IsCollectionAlreadyExist);
    Player::UpdateCombatPower();
}

void PlayerEncyclopedia::OnCollectionLevelChangedMethod(std::int64_t index, bool existed)
{
    (void)existed;
    const Data::CollectionData* row = DataManager::Get<CollectionTable>().Item(index);
    if (row == nullptr)
    {
        engine::Log::Warning("collection {} is not in the collection table; it gives nothing", index);
        return;
    }
    const auto& levels = Data().EncyclopediaLevelDictionary();
    const auto saved = levels.find(row->IndexToString);
    // Without a saved level the event leaves both sums as they are.
    if (saved == levels.end())
        return;
    const std::int64_t level = saved->second;
    auto& container = row->IsAddMethod ? Add_ValueContainer : PercentPlus_ValueContainer;
    // A stat's first bonus creates its entry here, starting at 0.
    double& entry = container[row->StatusType];
    StatRevision::Changed();
    // Against the level already in the sum rather than the one just below: the collection screen
    // raises a collection straight to the lowest level of its members.
    const auto applied = _appliedLevels.find(index);
    // Going from level 1 to level 4 with coefficients 2 and 8 adds 8 and takes away 2, so the sum
    // grows by 6.
    entry += static_cast<double>(row->GetCoefficient(level));
    if (applied != _appliedLevels.end())
        entry -= static_cast<double>(row->GetCoefficient(applied->second));
    _appliedLevels.insert_or_assign(index, level);
}
