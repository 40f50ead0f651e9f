#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace app
{

// `--result NAME`: a run that produces one result the way the game does (a 35-item skill summon,
// a victory, a defeat, a won gold dungeon, a damage-dummy run, a store purchase, a plunder
// collection) a few seconds before it ends, so a screenshot shows its panel and a headless run
// shows its effect on the save.
class ResultPreview
{
public:
    static const std::vector<std::string>& Names();
    // The frames a headless run plays before the result is produced: its panel's time before the
    // end, or ten seconds in on a long run.
    static std::int64_t LeadFrames(const std::string& name, std::int64_t frames);
    // The frames from the result to a picture of its panel: the panel up, its reveal over (the
    // victory banner comes up 1.4 s after the win and stays 2 s).
    static std::int64_t ShownFrames(const std::string& name);
    // False while there is no battle to produce it in.
    static bool Produce(const std::string& name);
};

} // namespace app
