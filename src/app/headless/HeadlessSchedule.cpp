/*
 * Turns a text of daily sessions into minutes of the day and plays them for a number of days, each
 * session in a HeadlessGame of its own. Parse checks the text, Run places the sessions on the
 * calendar, and Play boots the game, runs its frames, reads the player's standing and exits.
 * Sessions share the data folder, and through this object the best stage and the end of the last
 * session, so they must run in time order. A failure ends the run with a reason, and the
 * unfinished day is not added to days_.
 */
#include "app/headless/HeadlessSchedule.h"

#include "app/headless/HeadlessClock.h"
#include "app/headless/HeadlessGame.h"
#include "data/StageTable.h"
#include "data/loader/DataManager.h"
#include "engine/DataFolder.h"
#include "flow/QuestManager.h"
#include "player/Player.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace app
{

namespace
{
constexpr int kMinutesADay = 24 * 60;
// Chapter stages are numbered below the boss and loop stages.
constexpr std::int64_t kFirstSpecialStage = 1000;
// Frames between two looks at the stage the player stands on.
constexpr std::int64_t kLookFrames = 60;

// "HH:MM" as minutes of the day; none when it is not one.
std::optional<int> MinuteOfDay(std::string_view text)
{
    if (text.size() != 5 || text[2] != ':')
        return std::nullopt;
    for (const std::size_t i : {0u, 1u, 3u, 4u})
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
    const int hours = (text[0] - '0') * 10 + (text[1] - '0');
    const int minutes = (text[3] - '0') * 10 + (text[4] - '0');
    // 24:00 is accepted as minute 1440 so that a session can end at midnight; 24:01 and 12:60 are
    // refused.
    if (minutes > 59 || hours > 24 || (hours == 24 && minutes != 0))
        return std::nullopt;
    return hours * 60 + minutes;
}

// The stage the player stands on once the last chapter's last stage is beaten: where the last
// boss of the stage table leads.
std::int64_t StageAfterTheLastChapter()
{
    const auto* stages = DataManager::Find<StageTable>();
    std::int64_t lastBoss = 0;
    std::int64_t after = 0;
    // The highest boss index is searched for, so the result does not depend on the order in which
    // the table is walked.
    if (stages)
        for (const auto& [index, stage] : stages->GetDataDic())
            if (stage.StageType == eStageType::Boss && index > lastBoss)
            {
                lastBoss = index;
                after = stage.SuccessIndex;
            }
    return after;
}

std::string TimeOfDay(int minuteOfDay)
{
    return fmt::format("{:02}:{:02}", minuteOfDay / 60, minuteOfDay % 60);
}
} // namespace

std::optional<std::vector<HeadlessSchedule::Session>> HeadlessSchedule::Parse(std::string_view text,
                                                                              std::string& error)
{
    std::vector<Session> sessions;
    // Below any minute of the day, so that the first session may begin at 00:00.
    int previousEnd = -1;
    while (true)
    {
        const std::size_t comma = text.find(',');
        // Without a comma the count is npos and the part is all the remaining text. An empty text
        // or a trailing comma gives an empty part, which is refused below.
        const std::string_view part = text.substr(0, comma);
        const std::size_t dash = part.find('-');
        const auto begin = dash == std::string_view::npos ? std::nullopt : MinuteOfDay(part.substr(0, dash));
        const auto end = dash == std::string_view::npos ? std::nullopt : MinuteOfDay(part.substr(dash + 1));
        if (!begin || !end)
        {
            error = fmt::format("a session is HH:MM-HH:MM in UTC, not \"{}\"", part);
            return std::nullopt;
        }
        // Touching sessions are refused as well: in "08:00-09:00,09:00-10:00" the second begins at
        // 540, which is not above the previous end of 540.
        if (*end <= *begin || *begin <= previousEnd || *end > kMinutesADay)
        {
            error = fmt::format("the sessions follow each other within the day, each at least a minute long "
                                "and apart from the next (\"{}\")",
                                part);
            return std::nullopt;
        }
        sessions.push_back({*begin, *end});
        previousEnd = *end;
        if (comma == std::string_view::npos)
            break;
        text.remove_prefix(comma + 1);
    }
    // The last session of a day and the first of the next need time away between them too.
    if (sessions.back().end == kMinutesADay && sessions.front().begin == 0)
    {
        // At least one session has been stored by now, so front and back exist. A single
        // 00:00-24:00 session ends up here too, since it would leave no time away before its own
        // next start.
        error = "the day's last session ends where the next day's first begins";
        return std::nullopt;
    }
    return sessions;
}

HeadlessSchedule::HeadlessSchedule(std::vector<Session> sessions, int days)
    : sessions_(std::move(sessions)), dayCount_(days)
{
}

bool HeadlessSchedule::Run(const AppOptions& options, const std::function<void(int, const Day&)>& dayDone,
                           std::string& error)
{
    const auto folder = engine::DataFolder::Resolve(options.dataDir);
    if (!folder.Ok())
    {
        error = folder.Error();
        return false;
    }
    // Day one begins at a midnight: the fixed first day, or the one after the folder's last play.
    const auto first = std::chrono::ceil<std::chrono::days>(HeadlessClock::AfterFolder(
        std::chrono::time_point_cast<engine::Clock::TimePoint::duration>(engine::Clock::TimePoint{kFirstDay}),
        folder.Path()));
    for (int day = 0; day < dayCount_; ++day)
    {
        Day line;
        for (const Session& session : sessions_)
        {
            // For the second day and a session at 19:00 this is the first midnight plus one day
            // plus 1140 minutes.
            const auto start = first + std::chrono::days{day} + std::chrono::minutes{session.begin};
            if (!Play(options, start, session, line, error))
            {
                error =
                    fmt::format("day {}, the session at {}: {}", day + 1, TimeOfDay(session.begin), error);
                return false;
            }
        }
        // Set once, on the first day that meets both conditions; later days leave it alone.
        if (contentEnd_ == 0 && line.questLineDone && line.pastTheLastChapter)
            contentEnd_ = day + 1;
        // The line is moved from here, so the callback gets the stored copy instead.
        days_.push_back(std::move(line));
        if (dayDone)
            dayDone(day + 1, days_.back());
    }
    return true;
}

bool HeadlessSchedule::Play(const AppOptions& options, engine::Clock::TimePoint start, const Session& session,
                            Day& day, std::string& error)
{
    HeadlessGame game(false, start);
    if (!game.Boot(options, error))
        return false;
    // A save that exists while lastEnd_ is empty comes from before this run, so the time away is
    // unknown. Otherwise it is the gap between sessions: with the default ones, 600 minutes before
    // 19:00 and 720 before the next 08:00.
    if (game.NewPlayer())
        day.starts.push_back(TimeOfDay(session.begin) + " new player");
    else if (!lastEnd_)
        day.starts.push_back(TimeOfDay(session.begin) + " resumed");
    else
        day.starts.push_back(
            fmt::format("{} after {} min away", TimeOfDay(session.begin),
                        std::chrono::duration_cast<std::chrono::minutes>(start - *lastEnd_).count()));
    // Rounded to the nearest frame, because the division may land just under a whole number and
    // truncating would lose one.
    const std::int64_t frames =
        std::llround((session.end - session.begin) * 60.0 / HeadlessGame::kFrameDelta);
    for (std::int64_t played = 0; played < frames; played += kLookFrames)
    {
        // The last slice may be shorter: 150 frames run as 60, 60 and 30.
        game.RunFrames(std::min(kLookFrames, frames - played));
        // Boss and loop stages have higher numbers and would pass for progress, so they are left
        // out of the maximum. It carries over from session to session.
        if (const std::int64_t stage = Player::Data().CurrentStageIndex(); stage < kFirstSpecialStage)
            bestStage_ = std::max(bestStage_, stage);
    }
    gameSeconds_ += static_cast<double>(frames) * HeadlessGame::kFrameDelta;
    ++sessionsPlayed_;
    // Taken from the planned length, not from a clock, so the next session's time away is exact in
    // minutes.
    lastEnd_ = start + std::chrono::minutes{session.end - session.begin};
    const SnapshotData& data = Player::Data();
    // These values are overwritten by each session, so the day keeps those of its last one, while
    // the starts and tallies accumulate.
    day.bestStage = bestStage_;
    // Read while the game's tables are loaded.
    day.pastTheLastChapter = bestStage_ >= StageAfterTheLastChapter();
    day.questLineDone = QuestManager::GetQuestData() == nullptr;
    day.questOrder = QuestManager::GetQuestOrder();
    day.gold = data.Gold();
    day.gems = static_cast<std::int64_t>(data.Gem());
    day.combatPower = Player::GetCombatPower();
    const std::vector<MoveTally> tallies = game.player().Tallies();
    // The tallies are merged by position, which relies on every session's player having its moves
    // in the same order. From the second session on the size is unchanged and the earlier counts
    // stay.
    day.moves.resize(tallies.size());
    for (std::size_t i = 0; i < tallies.size(); ++i)
        day.moves[i].Merge(tallies[i]);
    // An empty string means the exit went well; any other text is the reason it failed.
    const std::string unsaved = game.Exit();
    if (!unsaved.empty())
    {
        error = unsaved;
        return false;
    }
    return true;
}

std::string HeadlessSchedule::DayLine(int day, const Day& line)
{
    // Once the line is done the order stands one past the quests cleared: an order of 101 prints
    // "line done (100 cleared)".
    std::string text = fmt::format(
        "day {}: best stage {}, main quest {}, gold {:.0f}, gems {}, combat power {:.0f}; sessions ", day,
        line.bestStage,
        line.questLineDone ? fmt::format("line done ({} cleared)", line.questOrder - 1)
                           : std::to_string(line.questOrder),
        line.gold, line.gems, line.combatPower);
    for (std::size_t i = 0; i < line.starts.size(); ++i)
        text += (i == 0 ? "" : ", ") + line.starts[i];
    for (const MoveTally& move : line.moves)
        if (!move.Empty())
            text += "; " + move.Text();
    return text;
}

} // namespace app
