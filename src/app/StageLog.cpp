#include "app/StageLog.h"

#include "battle/stages/StageManager.h"
#include "engine/Log.h"
#include "flow/AnalyticsManager.h"
#include "flow/GuideManager.h"
#include "player/Player.h"
#include "player/SnapshotData.h"

void StageLog::SetStageUI(eStageType type)
{
    engine::Log::Info("stage panel {}", static_cast<int>(type));
}

void StageLog::SetContentUI(eContentsType type)
{
    engine::Log::Info("content panel {}", static_cast<int>(type));
}

void StageLog::SetMenusActive(bool active)
{
    engine::Log::Info("menus {}", active ? "shown" : "hidden");
}

void StageLog::SetTagPanelActive(bool active)
{
    engine::Log::Info("tag panel {}", active ? "shown" : "hidden");
}

engine::Routine StageLog::IEStartBossAppearAnimation()
{
    engine::Log::Info("boss banner");
    co_return;
}

engine::Routine StageLog::IEStartNewChapterAnimation()
{
    engine::Log::Info("new chapter banner");
    co_return;
}

void StageLog::ViewVictory()
{
    engine::Log::Info("victory");
}

void StageLog::ViewDefeat()
{
    engine::Log::Info("defeat");
}

void StageLog::ViewDungeonClear(eAssetType type, double value)
{
    engine::Log::Info("dungeon clear: {} of asset {}", value, static_cast<int>(type));
}

void StageLog::ViewSBDResult(const std::vector<ItemRewardStruct>& items, double rewardPoint,
                             double totalDamage)
{
    engine::Log::Info("damage dummy result: {} rewards, {} points, {} damage", items.size(), rewardPoint,
                      totalDamage);
    // Its close button would take the player back to the normal stage.
    StageManager::Instance().SetupStage(eContentsType::Normal, Player::Data().CurrentStageIndex());
}

void StageLog::OpenReviewPopup()
{
    engine::Log::Info("review request");
}

void StageLog::OpenLevelUpOffer(std::int64_t characterIndex)
{
    engine::Log::Info("level-up offer for character {}", characterIndex);
}

void StageLog::SetGuideDone(bool done)
{
    engine::Log::Info("guides {}", done ? "may start" : "held");
    if (GuideManager::HasInstance())
        GuideManager::Instance().IsDone = done;
}

void StageLog::WriteAllDataAndFlush()
{
    if (AnalyticsManager::HasInstance())
        AnalyticsManager::Instance().WriteAllDataAndFlush();
}
