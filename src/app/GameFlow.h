#pragma once

#include "flow/QuestViewLink.h"

#include <cstdint>
#include <string>

class QuestLink;

namespace app
{

// The tutorial and the main quest line in the running game, until their screens exist: the quest
// line runs on the game's events, and a stand-in for the quest panel taps its clear button as soon
// as a quest is clearable; the tutorial's guides run without an overlay, so their highlights and
// lines pass at once.
class GameFlow final : public QuestViewLink
{
public:
    GameFlow() = default;
    ~GameFlow() override;
    GameFlow(const GameFlow&) = delete;
    GameFlow& operator=(const GameFlow&) = delete;

    // The quest line the player model reports kills and summons to.
    static QuestLink& QuestLine();
    // Once the game scene is set up (it registers this as the quest line's view).
    void Start();
    // Where the quest line stands.
    std::string Summary() const;

    void ShowQuest(const Data::QuestData& quest) override;
    void HideQuest() override;
    void SetClearable(const Data::QuestData& quest) override;
    void QuestGuide(eQuestType, bool) override {}
    void RefreshProgress() override {}

private:
    bool _started = false;
    std::int64_t _cleared = 0;
};

} // namespace app
