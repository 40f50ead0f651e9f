/*
 * Takes the quest line's callbacks without a panel: showing and hiding are only logged, while a
 * clearable quest is counted and cleared on the spot. Summary combines that count with the
 * player's quest order and the pending guides.
 */
#include "app/GameFlow.h"

#include "data/QuestData.h"
#include "engine/Log.h"
#include "flow/GuideManager.h"
#include "flow/QuestManager.h"
#include "player/Player.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"

#include <fmt/format.h>

namespace app
{

GameFlow::~GameFlow() = default;

QuestLink& GameFlow::QuestLine()
{
    return QuestManager::Instance();
}

void GameFlow::Start()
{
    // The game scene's set-up has made this the quest line's view.
    _started = true;
}

std::string GameFlow::Summary() const
{
    const std::int64_t order = Player::Data().QuestOrder();
    const int guides =
        GuideManager::HasInstance() ? static_cast<int>(GuideManager::Instance().PendingGuides().size()) : 0;
    return fmt::format("main quest {} after {} cleared, {} guides pending", order, _cleared, guides);
}

void GameFlow::ShowQuest(const Data::QuestData& quest)
{
    engine::Log::Info("main quest {}", quest.Order);
}

void GameFlow::HideQuest()
{
    engine::Log::Info("main quest line complete");
}

void GameFlow::SetClearable(const Data::QuestData&)
{
    // The panel's clear button, tapped at once.
    ++_cleared;
    // This runs inside the callback, before SetClearable returns. The count is raised first, so
    // anything ClearQuest triggers already sees this quest included.
    QuestManager::Instance().ClearQuest();
}

} // namespace app
