#pragma once

#include "core/Enums.h"
#include "core/TSingletonMono.h"
#include "player/QuestLink.h"

#include <cstdint>
#include <functional>
#include <optional>

class QuestViewLink;
class SnapshotData;
namespace Data
{
struct QuestData;
}

// The main quest line: one chain of quests walked by the save's QuestOrder. Each late pass it
// shows a new current quest on the panels and checks its condition until it is met; the panel's
// clear button pays the reward and moves the chain on, skipping the absolute-ring quests.
class QuestManager final : public TSingletonMono<QuestManager>, public QuestLink
{
public:
    // The panels and the quest-guide hand (not owned; null: nothing is shown). A new view is drawn
    // with the current quest on the next late pass.
    void SetView(QuestViewLink* view)
    {
        _view = view;
        _currentOrder = 0;
    }
    // Whether the game runs with its save in place; by default the network manager's game scene
    // with the server data ready.
    void SetReadyCheck(std::function<bool()> ready) { _ready = std::move(ready); }

    // The quest of the save's QuestOrder, or null after the last quest.
    static const Data::QuestData* GetQuestData();
    static std::int64_t GetQuestOrder();
    bool IsClearable() const { return _isClearable; }
    // The current quest's progress by its kind.
    static std::int64_t Progress(const SnapshotData& data, eQuestType type);

    // The clear button: pays, moves the chain on and schedules a commit; nothing unless clearable.
    void ClearQuest();

    // QuestLink
    std::optional<eQuestType> CurrentQuestCondition() const override;
    void RefreshQuestProgress() override;

protected:
    void OnInitialize() override;
    void LateUpdate() override;

private:
    void OnUpdateQuestIndex();
    void OnUpdateQuestState(const Data::QuestData& quest);
    // The charged-attack count of the input manager; 0 without one.
    static std::int64_t ChargingCount();
    // Helps the first charged attack along: the hero's gauge rises while nothing is counted yet.
    static void HelpFirstCharge();
    // The quest-guide hand points at the early quests only.
    static bool HasQuestGuide(std::int64_t order) { return order <= 14 && order != 2; }

    std::int64_t _currentOrder = 0;
    bool _isClearable = false;
    QuestViewLink* _view = nullptr;
    std::function<bool()> _ready;
};
