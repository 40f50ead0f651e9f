#pragma once

#include <cstdint>
#include <string>

namespace app
{

// The player the screen previews show: some days into the game, at stage 5-2, with something at
// several levels on every screen (items, skills, partners, heroes, relics, treasures, research with
// one running, mastery, traits, plunder buildings, blessings, the season pass, mail and quests in
// every state), so that what a screen draws of a level, a count or an owned item is there to see.
// Given to a new player's fresh record through the game's own modules, before its first write;
// never to a player whose save was read.
class PlayedSave
{
public:
    // The stage the played player stands at.
    static constexpr std::int64_t kStage = 42;

    // Plays the live record's player this far. The data tables are loaded and the modules built.
    static void Give();
    // A tap on the first relic kind's slot, turned to the slot of the first kind the live record's
    // player has found (a kind not found shows no detail, only that it is locked); false when the
    // player has found none. Any other tap is left as it is.
    static bool ToAFoundRelic(std::string& tap);
};

} // namespace app
