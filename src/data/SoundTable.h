#pragma once

#include "core/Enums.h"
#include "data/SoundData.h"
#include "data/loader/TableBase.h"
#include "engine/OrderedMap.h"

// Every sound by sound index.
class SoundTable final : public TableBase
{
public:
    static constexpr eTableName TableName = eTableName::SoundTable;

    SoundTable() = default;

    // The sound of `index`, or null.
    const Data::SoundData* Item(int32_t index) const;
    const engine::OrderedMap<int32_t, Data::SoundData>& GetDataDic() const { return _soundDataDic; }

    void CheckReferences(std::vector<TableDefect>& defects) const override;

    // Music tracks 1 to 7: title, adventure, opening, then the side modes.
    static constexpr int32_t MusicTracks = 7;
    // The battle sounds the game plays by number, and the interface sounds it uses.
    static constexpr int32_t FirstCodeBattleSound = 10004;
    static constexpr int32_t LastCodeBattleSound = 10013;
    static constexpr int32_t FirstRandomHitSound = 10057;
    static constexpr int32_t LastRandomHitSound = 10064;
    static constexpr int32_t FirstInterfaceSound = 20001;
    static constexpr int32_t LastInterfaceSound = 20052;

protected:
    void OnLoad() override;

private:
    engine::OrderedMap<int32_t, Data::SoundData> _soundDataDic;
};
