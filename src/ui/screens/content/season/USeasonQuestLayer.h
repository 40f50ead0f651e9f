#pragma once

#include "engine/Connection.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "ui/framework/UBaseSubUI.h"

#include <cstdint>
#include <deque>
#include <map>
#include <vector>

namespace engine::ui
{
class Label;
}
class SeasonQuestContents;

// The season pass's quest tab: the three daily and two weekly quests with the time to their
// resets, and a burst of experience sparks flying from a claimed row to the experience icon. The
// sparks are pooled: a claim reuses the images the last one left.
class USeasonQuestLayer : public UBaseSubUI
{
public:
    static constexpr const char* kExpImagePath = "Img_Exp";
    // Row i is "Rows/Quest<i>".
    static constexpr const char* kRowsPath = "Rows";
    static constexpr int kDailySparks = 7;
    static constexpr int kWeeklySparks = 21;

    void InitReference() override;
    void Enable() override;
    void Disable() override;

    const std::vector<SeasonQuestContents*>& Rows() const { return _questElementArr; }
    // Sparks in flight, and idle images in the pool.
    std::size_t Flying() const { return _spawnedDictionary.size(); }
    std::size_t Pooled() const { return _cachedAssetQueue.size(); }
    // Images made so far (flying or pooled).
    std::size_t Made() const { return _made; }

protected:
    void OnRefresh() override;

private:
    void OnChangedQuestContents(std::int64_t slot);
    engine::Routine IESpawningExp(int slot);

    engine::GameObject* _expImgResource = nullptr;
    engine::ui::Label* dailyText = nullptr;
    engine::ui::Label* weeklyText = nullptr;
    engine::ui::Label* dailyPeriodText = nullptr;
    engine::ui::Label* weeklyPeriodText = nullptr;
    std::deque<engine::GameObject*> _cachedAssetQueue;
    std::map<std::uint32_t, engine::GameObject*> _spawnedDictionary;
    std::uint32_t _currentSpawnID = 0;
    std::size_t _made = 0;
    std::vector<SeasonQuestContents*> _questElementArr;
    engine::Connection _questState;
    engine::Random _random;
};
