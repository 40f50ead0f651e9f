/*
 * Sells a batch of draws for gems. Draw checks the price and the kind, takes the gems, lets the
 * matching player module do the drawing, then reports the requested count to the season pass under
 * the mission that Mission picks. Both switches send unlisted kinds to equipment, so Draw's
 * opening test is what keeps them out.
 */
#include "player/GemSummon.h"

#include "player/PlayerEquipment.h"
#include "player/PlayerParnter.h"
#include "player/PlayerSeasonPass.h"
#include "player/PlayerSkill.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"

std::optional<std::vector<SummonResultStruct>> GemSummon::Draw(SnapshotDataProperty& owner, eSummonType type,
                                                               std::int64_t cost, int count)
{
    SnapshotData& data = owner.Data();
    // Runs before the gems are touched, so a refused call leaves the record as it was. A balance
    // equal to the cost passes: 300 gems pay for 300.
    if (data.Gem() < cost ||
        (type != eSummonType::Skill && type != eSummonType::Partner && type != eSummonType::Equip))
        return std::nullopt;
    data.SetGem(data.Gem() - cost);
    std::vector<SummonResultStruct> results;
    switch (type)
    {
    case eSummonType::Skill:
        results = owner.Skill().DrawSummonSkill(count, true);
        break;
    case eSummonType::Partner:
        results = owner.Partner().DrawSummonPartner(count, true);
        break;
    default:
        results = owner.Equipment().DrawSummonEquipment(count, true);
        break;
    }
    owner.SeasonPass().OnBroadcastQuestEvent(Mission(type), count);
    return results;
}

eSeasonQuestMissionType GemSummon::Mission(eSummonType type)
{
    switch (type)
    {
    case eSummonType::Skill:
        return eSeasonQuestMissionType::SummonSkill;
    case eSummonType::Partner:
        return eSeasonQuestMissionType::SummonPartner;
    default:
        return eSeasonQuestMissionType::SummonEquip;
    }
}
