#pragma once

#include "app/AppOptions.h"
#include "app/headless/MoveTally.h"
#include "engine/Clock.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app
{

// Days as a player lives them, played headless on a clock of the run's own: each day the same
// sessions of play and the time between them away. Every session is a new start of the game on
// the same data folder, as a player's next launch (the boot chain, the save loaded, the idle time
// and the day's resets it meets), played by the headless player for its length and left through
// the exit popup. A line per day says where the player stands and what each move did that day.
class HeadlessSchedule
{
public:
    // One session of a day, in minutes from 00:00 UTC.
    struct Session
    {
        int begin = 0;
        int end = 0;
    };
    // Where a day stands at its end, and what the moves did in it.
    struct Day
    {
        // The furthest chapter stage reached so far.
        std::int64_t bestStage = 0;
        // The last chapter's last stage has been beaten.
        bool pastTheLastChapter = false;
        // The main quest being played (the last order once the line is done).
        std::int64_t questOrder = 0;
        bool questLineDone = false;
        double gold = 0;
        std::int64_t gems = 0;
        double combatPower = 0;
        // How each session began ("new player", "resumed ... after 660 minutes away").
        std::vector<std::string> starts;
        // The moves' tallies over the day's sessions, in the moves' order.
        std::vector<MoveTally> moves;
    };

    // Two hours a day, in two sessions of an hour.
    static constexpr const char* kDefaultSessions = "08:00-09:00,19:00-20:00";
    static constexpr int kMostDays = 28;
    // The first day of a schedule on a new data folder, so that a seed gives the same week.
    static constexpr auto kFirstDay = std::chrono::sys_days{std::chrono::year{2027} / 1 / 4};

    // "HH:MM-HH:MM,..." in UTC: sessions in order within the day, each at least a minute long and
    // apart from the next; none with the reason otherwise.
    static std::optional<std::vector<Session>> Parse(std::string_view text, std::string& error);

    HeadlessSchedule(std::vector<Session> sessions, int days);

    // Plays the days on the options' data folder, each day's line given to `dayDone` as it ends.
    // False with the reason when a start does not reach the game or a save fails.
    bool Run(const AppOptions& options, const std::function<void(int, const Day&)>& dayDone,
             std::string& error);
    const std::vector<Day>& Days() const { return days_; }
    // The day (from 1) the player first stood past the last chapter's last stage with the main
    // quest line done; 0 while not.
    int ContentEndDay() const { return contentEnd_; }
    double GameSeconds() const { return gameSeconds_; }
    int Sessions() const { return sessionsPlayed_; }

    // "day N: best stage ..., main quest ..., gold ..., gems ..., combat power ...; sessions ...;
    // <each move's tally>".
    static std::string DayLine(int day, const Day& line);

private:
    // One session from `start`; fills the day's line. False with why when it fails.
    bool Play(const AppOptions& options, engine::Clock::TimePoint start, const Session& session, Day& day,
              std::string& error);

    std::vector<Session> sessions_;
    int dayCount_;
    std::vector<Day> days_;
    std::int64_t bestStage_ = 0;
    // When the last session ended; none before the first.
    std::optional<engine::Clock::TimePoint> lastEnd_;
    int contentEnd_ = 0;
    double gameSeconds_ = 0;
    int sessionsPlayed_ = 0;
};

} // namespace app
