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
    // The frames before the result is produced, so it is on screen at the run's last frame.
    static std::int64_t LeadFrames(const std::string& name, std::int64_t frames);
    // False while there is no battle to produce it in.
    static bool Produce(const std::string& name);
};

} // namespace app
