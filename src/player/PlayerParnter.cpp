#include "player/PlayerParnter.h"

#include "core/Utility.h"
#include "data/DataManager.h"
#include "data/DrawSummonTable.h"
#include "data/PartnerTable.h"
#include "engine/Log.h"
#include "player/SnapshotDataProperty.h"
#include "player/SummonItems.h"

#include <algorithm>

PlayerParnter::PlayerParnter(SnapshotDataProperty& owner) : PlayerData(owner) {}

// ---- summons --------------------------------------------------------------------------------------

std::vector<SummonResultStruct> PlayerParnter::DrawSummonPartner(int count, bool isExpValid)
{
    SnapshotData& data = Data();
    std::vector<SummonResultStruct> results;
    const Data::DrawSummonData* odds =
        DataManager::Get<DrawSummonTable>().GetDataToExp(data.PartnerDrawEXP());
    if (odds == nullptr)
    {
        engine::Log::Warning("partner summon skipped: the summon table has no levels");
        return results;
    }
    // Partners count before they are drawn, and stop counting at the top summon level; skills and
    // equipment count after, always.
    if (isExpValid && odds->Level != TopDrawLevel)
        data.SetPartnerDrawEXP(data.PartnerDrawEXP() + count);
    PartnerTable& partners = DataManager::Get<PartnerTable>();
    bool levelUp = false;
    results.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int draw = 0; draw < count; ++draw)
    {
        const std::int64_t index = partners.DrawIndex(odds->DrawGrade());
        const bool isNew =
            SummonItems::AddDrawnCopy(data.PartnerLevelDictionary(), data.PartnerExpDictionary(), index);
        if (!isNew)
        {
            // An empty slot holds 0, so any copy is worth a look then.
            const auto& selected = data.SelectPartnerArray();
            if (std::ranges::any_of(selected, [index](std::int64_t slot) { return index >= slot; }))
                SummonItems::Raise(Context(), eAttentionType::PartnerAuto);
            levelUp = levelUp || IsPossiblePartnerLevelUpper(index);
        }
        results.emplace_back(eSummonType::Partner, index, isNew);
    }
    if (levelUp)
        SummonItems::Raise(Context(), eAttentionType::Partner);
    SummonItems::RefreshQuest(Context(), eQuestType::SummonPartner);
    return results;
}

std::vector<SummonResultStruct> PlayerParnter::DrawFreeSumonPartner()
{
    const std::int64_t size = Data().DrawPartnerBonusLevel();
    std::vector<SummonResultStruct> results = DrawSummonPartner(static_cast<int>(size), true);
    Data().SetDrawPartnerBonusLevel(SummonItems::NextFreeDrawSize(size));
    return results;
}

void PlayerParnter::AddExp(std::int64_t index, std::int64_t exp)
{
    if (DataManager::Get<PartnerTable>().Item(index) == nullptr)
    {
        engine::Log::Warning("grant of partner {} refused: there is no such partner", index);
        return;
    }
    SnapshotData& data = Data();
    if (SummonItems::AddExp(data.PartnerLevelDictionary(), data.PartnerExpDictionary(), index, exp) &&
        IsPossiblePartnerLevelUpper(index))
        SummonItems::Raise(Context(), eAttentionType::Partner);
}

// ---- level-ups ------------------------------------------------------------------------------------

bool PlayerParnter::IsPossiblePartnerLevelUpper(std::int64_t index) const
{
    return Utility::IsPossibleSummonItemLevelUpper(Data().PartnerExpDictionary(),
                                                   Data().PartnerLevelDictionary(), index,
                                                   DataManager::Get<PartnerTable>().KeyArray());
}

bool PlayerParnter::PartnerLevelUpper(std::int64_t index)
{
    return Utility::SummonItemLevelUpper(Data().PartnerExpDictionary(), Data().PartnerLevelDictionary(),
                                         index, DataManager::Get<PartnerTable>().KeyArray());
}

std::vector<UpgradeResultStruct> PlayerParnter::AutoLevelUpperPartner()
{
    return Utility::AllLevelUpperSummonContents(
        eSummonType::Partner, DataManager::Get<PartnerTable>().KeyArray(), Data().PartnerExpDictionary(),
        Data().PartnerLevelDictionary(), SummonLevelRagneStruct::Null);
}
