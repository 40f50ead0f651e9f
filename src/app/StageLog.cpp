/*
 * Writes each panel, menu and banner request to the log, and passes guide and analytics calls on
 * only when their manager exists. The two banner routines finish without waiting, so a caller that
 * waits on one goes straight on.
 */
#include "app/StageLog.h"

#include "engine/Log.h"
#include "flow/AnalyticsManager.h"
#include "flow/GuideManager.h"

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

void StageLog::SetGuideDone(bool done)
{
    engine::Log::Info("guides {}", done ? "may start" : "held");
    // Without a guide manager the request is only logged; nothing is kept to apply to a manager
    // made later.
    if (GuideManager::HasInstance())
        GuideManager::Instance().IsDone = done;
}

void StageLog::WriteAllDataAndFlush()
{
    if (AnalyticsManager::HasInstance())
        AnalyticsManager::Instance().WriteAllDataAndFlush();
}
