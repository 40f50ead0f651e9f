#include "app/GameFlow.h"

#include "core/TimeManager.h"
#include "data/QuestData.h"
#include "engine/Log.h"
#include "flow/ConnectionRecord.h"
#include "flow/GuideManager.h"
#include "flow/QuestManager.h"
#include "player/Player.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"

#include <fmt/format.h>

namespace app
{

GameFlow::~GameFlow()
{
    if (_started && QuestManager::HasInstance())
    {
        QuestManager::Instance().SetView(nullptr);
        QuestManager::Instance().SetReadyCheck({});
    }
}

QuestLink& GameFlow::QuestLine()
{
    return QuestManager::Instance();
}

void GameFlow::Start()
{
    _started = true;
    QuestManager& quests = QuestManager::Instance();
    quests.SetView(this);
    // The run is the game scene from its first frame, online or not.
    quests.SetReadyCheck(
        []
        {
            const SnapshotDataProperty& owner = Player::SnapshotDataProperty();
            return owner.HasData() && owner.HasModules();
        });
    GuideManager::Instance();
    // Every start counts as a connection, as the title's start-up does.
    ConnectionRecord::Record(Player::Data(), TimeManager::UtcNow());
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
    QuestManager::Instance().ClearQuest();
}

} // namespace app
