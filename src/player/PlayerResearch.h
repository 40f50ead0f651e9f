#pragma once

#include "core/Enums.h"
#include "engine/Event.h"
#include "player/PlayerData.h"

#include <cstdint>
#include <map>
#include <optional>

namespace Data
{
class ResearchData;
}

// Research: the stat bonuses of the levels reached, the two library-tool values research changes
// (the tool cap and the refill time), and the one research that may run at a time, whose start and
// end the save keeps (ResearchingIndex, ResearchExpectedEndDate) so it goes on while the game is
// closed. The research screen drives it.
class PlayerResearch : public PlayerData
{
public:
    static constexpr std::int64_t DefaultMaxVoidnessCount = 84;
    static constexpr double DefaultVoidnessRefillTime = 900.0;
    // Finishing at once costs this while fewer than FlatPriceSeconds are left, else per started minute.
    static constexpr std::int64_t FlatCompletePrice = 200;
    static constexpr double FlatPriceSeconds = 1200.0;
    static constexpr std::int64_t CompletePricePerMinute = 10;
    // A skip finishes a research with less than this left, and otherwise takes it off the end.
    static constexpr double SkipSeconds = 1800.0;
    static constexpr std::int64_t DailySkipChances = 4;

    explicit PlayerResearch(SnapshotDataProperty& owner);

    // ---- levels and bonuses ----
    // The research bonus of a stat, 0 when no research gives it.
    float GetStatus(eStatusType type) const;
    // The saved level of a research, 0 when never researched.
    std::int64_t GetLevel(std::int64_t researchIndex) const;
    // The level the next research of it reaches: saved level + 1, or 1.
    std::int64_t GetNextLevel(std::int64_t researchIndex) const;
    // Enough research points for the next level; false for a research the table lacks.
    bool IsValidResearchPoint(std::int64_t researchIndex) const;
    // Every research it requires stands at its maximum level (a 0 ends the list of requirements).
    bool IsRequirementMet(std::int64_t researchIndex) const;
    // Raises a research by one level (to 1 when new) and schedules an upload in 1.5 s; 0 and
    // indexes the table lacks are ignored.
    void ResearchLevelup(std::int64_t researchIndex);

    // ---- the running research ----
    // Seconds the next level takes, shortened by the research-speed bonus.
    double GetResearchDuration(std::int64_t researchIndex) const;
    // Pays the next level and starts it, ending after GetResearchDuration; refused (false, nothing
    // changed) while a research runs, or when the research is locked, at its maximum, or not
    // affordable.
    bool StartResearch(std::int64_t researchIndex);
    bool IsResearching() const;
    // Seconds left of the running research (negative once it is over); 0 when none runs.
    double GetRemainedSeconds() const;
    // Finishes the running research: it gains its level and ResearchCount one more. Returns the
    // research finished; none when no research runs. Sounds and the result panel are the screen's.
    std::optional<std::int64_t> CompleteResearch();
    // Gems that finish the running research at once with `remainedSeconds` left.
    static std::int64_t GetCompletePrice(double remainedSeconds);
    // Pays those gems and finishes; false (nothing changed) when none runs or the gems fall short.
    bool CompleteNow();
    // The reward of a daily skip asked for `researchIndex`: one chance used, and the research
    // finished when less than 30 minutes are left, else its end brought 30 minutes nearer (with an
    // upload in 1.5 s). False, spending nothing, when that research no longer runs (an ad that
    // ended after the research did) or no chance is left.
    bool SkipResearchTime(std::int64_t researchIndex);

    // The library tool cap; 84 until research raises it.
    std::int64_t MaxVoidnessCount() const { return _maxVoidnessCount; }
    // Seconds per library tool refilled; 900 until research lowers it.
    double VoidnessRefillTime() const { return _voidnessRefillTime; }

    // Summed research bonus of each stat, in percent.
    std::map<eStatusType, float> ResearchStatusCache;
    // (research, new level) after a level-up; the module's own handler runs first.
    engine::Event<std::int64_t, std::int64_t> OnChangedResearch;

private:
    void OnChangedResearchStatus(std::int64_t researchIndex, std::int64_t level);
    // The tool cap and refill time from the cache, when `type` is one of their stats.
    void ApplyToolRule(eStatusType type);
    const Data::ResearchData* Row(std::int64_t researchIndex) const;

    std::int64_t _maxVoidnessCount = DefaultMaxVoidnessCount;
    double _voidnessRefillTime = DefaultVoidnessRefillTime;
};
