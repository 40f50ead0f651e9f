#pragma once

#include "core/Enums.h"

#include <optional>

// The main quest line, as far as the player model follows it.
class QuestLink
{
public:
    virtual ~QuestLink() = default;

    // What the current main quest counts; none after the last quest.
    virtual std::optional<eQuestType> CurrentQuestCondition() const = 0;
    // Redraws the main-quest progress on the player panel and on the main panel.
    virtual void RefreshQuestProgress() = 0;
};
