#pragma once

#include "core/TSingletonMono.h"

#include <bitset>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class GuideButtonLink;
class GuideTable;
class SnapshotData;
class StageManager;

// The tutorial: every guide of the guide table waits, its buttons locked, until its start
// conditions hold; then it unlocks them, is recorded as completed in the save and runs its script.
// One guide runs at a time, and none during a stage change.
class GuideManager final : public TSingletonMono<GuideManager>
{
public:
    // The game UI's buttons and hint line (not owned; set before the manager is first used).
    static void SetButtons(GuideButtonLink* buttons) { _buttons = buttons; }

    // A new guide may start now; also cleared and set by the stage changes.
    bool IsDone = false;

    // The guide's bit is set in the save (already while its script runs).
    static bool HasCompletedGuide(std::int32_t guideKey);
    static bool HasCompletedGuide(const SnapshotData& data, std::int32_t guideKey);
    static void SetCompletedGuide(SnapshotData& data, std::int32_t guideKey);
    // Every start condition of the guide holds.
    bool IsPossibleGuideStart(std::int32_t guideIndex) const;
    // What to run when the guide completes; replaces an earlier one.
    void SetCompletedCallbacks(std::int32_t guideType, std::function<void()> callback);
    // The script's after-action: the guide is done, its buttons restored, a commit scheduled.
    void OnCompleteGuide(std::int32_t index);
    // A press on a button the guide still locks: a refusal sound and the guide's hint.
    void OnPressedDown_NonInteractableButton(std::int32_t guidekey);

    // The guides not yet completed, in table order.
    std::vector<std::int32_t> PendingGuides() const;
    // The guide whose script runs now, if any.
    std::optional<std::int32_t> RunningGuide() const { return _running; }

protected:
    void OnInitialize() override;
    void LateUpdate() override;

private:
    // What the start conditions read, found once per check round (null where absent).
    struct StartContext
    {
        const GuideTable* guides = nullptr;
        const SnapshotData* data = nullptr;
        const StageManager* stage = nullptr;
    };
    static StartContext CurrentStartContext();
    static bool IsPossibleGuideStart(const StartContext& context, std::int32_t guideIndex);

    // What the pending guides' start conditions read, of the kinds they name; the conditions are
    // checked again only when this changes (or the pending guides do).
    struct Inputs
    {
        bool hasData = false;
        bool staged = false;
        std::int64_t playing = 0;
        std::int32_t contents = 0;
        std::int64_t stage = 0;
        std::int64_t questOrder = 0;
        bool clearable = false;
        std::int64_t manaStone = 0;
        std::int64_t researchPoint = 0;
        double treasureBronze = 0.0;
        double schoolCredit = 0.0;
        double traitPoint = 0.0;
        std::int64_t masteryPoint = 0;
        bool operator==(const Inputs&) const = default;
    };
    using ConditionKinds = std::bitset<13>;
    static Inputs CurrentInputs(const StartContext& context, ConditionKinds kinds);
    ConditionKinds PendingConditionKinds(const GuideTable& guides) const;

    void StartGuide(std::int32_t key);

    static inline GuideButtonLink* _buttons = nullptr;

    // Absent when every guide was completed at the start.
    std::optional<std::vector<std::int32_t>> _guideHash;
    std::map<std::int32_t, std::function<void()>> OnCompletedCallbacks;
    std::map<std::int32_t, std::int32_t> SelectableGuideKeyToLocalizingKey;
    // Per guide, the paths of the buttons it locked.
    std::map<std::int32_t, std::vector<std::string>> _lockedButtons;
    std::optional<std::int32_t> _running;
    // The inputs of the last check that started nothing; none when the next frame checks anew.
    std::optional<Inputs> _checked;
    std::optional<ConditionKinds> _pendingKinds;
};
