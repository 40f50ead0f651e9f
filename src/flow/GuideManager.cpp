/*
 * Locks the buttons of the guides the save does not mark as completed, then looks each late frame
 * for a guide whose start conditions hold. LateUpdate picks it, StartGuide unlocks its buttons,
 * marks it in the save and hands over to ScriptRunner, and OnCompleteGuide takes it off the
 * pending list so that the search can go on. IsDone is the gate between these steps: while it is
 * false, LateUpdate starts nothing. The cached inputs and condition kinds spare the checks on
 * frames where nothing they read has changed, so code that changes the pending list must reset
 * both.
 */
#include "flow/GuideManager.h"

#include "battle/stages/StageManager.h"
#include "data/GuideTable.h"
#include "data/LocalizingManager.h"
#include "data/StageData.h"
#include "data/StageTable.h"
#include "data/loader/DataManager.h"
#include "engine/Log.h"
#include "flow/GuideButtonLink.h"
#include "flow/QuestManager.h"
#include "flow/ScriptRunner.h"
#include "player/NetworkLink.h"
#include "player/Player.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"
#include "player/SoundLink.h"

#include <algorithm>

namespace
{

constexpr std::int32_t RefusedSound = 20008;

// Keys below 100 live in the first mask, the others in the second; the guide table refuses keys
// that would share a bit.
std::uint64_t BitOf(std::int32_t key)
{
    // Keys 0 to 63 and 100 to 163 map straight to bits 0 to 63. Beyond that the bit wraps: 64
    // gives bit 0 again, as does 164, so the callers ask HasOwnCompletionBit before they use the
    // result.
    const std::int32_t bit = key < 100 ? key % 64 : (key - 100) % 64;
    return std::uint64_t{1} << bit;
}

// False for index 0, for a table that is not there and for a stage the table does not hold, so a
// condition on the stage type fails instead of reading a missing row.
bool IsStageOfType(std::int64_t stageIndex, eStageType type)
{
    if (stageIndex == 0)
        return false;
    const auto* stages = DataManager::Find<StageTable>();
    const Data::StageData* stage = stages ? stages->Item(stageIndex) : nullptr;
    return stage && stage->StageType == type;
}

} // namespace

bool GuideManager::HasCompletedGuide(std::int32_t guideKey)
{
    // Without a save no guide counts as completed; HasData is asked first, so Player::Data is read
    // only once a save is there.
    return Player::SnapshotDataProperty().HasData() && HasCompletedGuide(Player::Data(), guideKey);
}

bool GuideManager::HasCompletedGuide(const SnapshotData& data, std::int32_t guideKey)
{
    if (!GuideTable::HasOwnCompletionBit(guideKey))
        return false;
    // The mask is read as unsigned, so bit 63, the sign bit of the stored value, is tested like
    // the others.
    const auto mask = static_cast<std::uint64_t>(guideKey < 100 ? data.GuideBitMask() : data.GuideBitMask2());
    return (mask & BitOf(guideKey)) != 0;
}

void GuideManager::SetCompletedGuide(SnapshotData& data, std::int32_t guideKey)
{
    // A key without a bit of its own is not recorded, so it cannot mark another guide as
    // completed. HasCompletedGuide goes on answering false for it.
    if (!GuideTable::HasOwnCompletionBit(guideKey))
        return;
    const auto bit = static_cast<std::int64_t>(BitOf(guideKey));
    if (guideKey < 100)
        data.SetGuideBitMask(data.GuideBitMask() | bit);
    else
        data.SetGuideBitMask2(data.GuideBitMask2() | bit);
}

GuideManager::StartContext GuideManager::CurrentStartContext()
{
    StartContext context;
    context.guides = DataManager::Find<GuideTable>();
    if (Player::SnapshotDataProperty().HasData())
        context.data = &Player::Data();
    // The stage stays null until a stage manager exists, so a mere check does not bring one into
    // being.
    if (StageManager::HasInstance())
        context.stage = &StageManager::Instance();
    return context;
}

bool GuideManager::IsPossibleGuideStart(std::int32_t guideIndex) const
{
    return IsPossibleGuideStart(CurrentStartContext(), guideIndex);
}

// All conditions must hold, so a guide without conditions may start at once, while a missing
// table, save or row means no start. Condition i pairs with value i, and a missing value counts as
// 0. TraitPoint with value 5, for example, fails at 4 points and holds at 5. A type the switch
// does not name leaves holds at true and does not block the guide. Each value read here must be
// read by CurrentInputs too, or LateUpdate does not notice when it changes.
bool GuideManager::IsPossibleGuideStart(const StartContext& context, std::int32_t guideIndex)
{
    const Data::GuideData* row = context.guides && context.data ? context.guides->Find(guideIndex) : nullptr;
    if (!row)
        return false;
    const Data::GuideData& guide = *row;
    const SnapshotData& data = *context.data;
    const bool staged = context.stage != nullptr;
    const std::int64_t playing = staged ? context.stage->ContentsIndex() : 0;
    for (std::size_t i = 0; i < guide.GuideConditionType.size(); ++i)
    {
        const std::int32_t v = i < guide.GuideConditionValue.size() ? guide.GuideConditionValue[i] : 0;
        bool holds = true;
        switch (guide.GuideConditionType[i])
        {
        // RaceStage and StageEqual look at the content being played, LoopStage and BossStage at
        // the stage index in the save.
        case eGuideConditionType::RaceStage:
            holds = IsStageOfType(playing, eStageType::Race);
            break;
        case eGuideConditionType::LoopStage:
            holds = IsStageOfType(data.CurrentStageIndex(), eStageType::Loop);
            break;
        case eGuideConditionType::BossStage:
            holds = IsStageOfType(data.CurrentStageIndex(), eStageType::Boss);
            break;
        case eGuideConditionType::ContentsType:
            holds = staged && static_cast<std::int32_t>(context.stage->ContentsType()) == v;
            break;
        case eGuideConditionType::QuestOrder:
            holds = data.QuestOrder() == v;
            break;
        case eGuideConditionType::QuestState:
        {
            const bool clearable = QuestManager::HasInstance() && QuestManager::Instance().IsClearable();
            // Value 1 asks for a clearable quest, another value for one that is not: v = 0 with
            // nothing to clear gives false == false and holds.
            holds = (v == 1) == clearable;
            break;
        }
        case eGuideConditionType::StageEqual:
            holds = playing == v;
            break;
        case eGuideConditionType::ManaStone:
            holds = data.LibraryManaStoneCount() >= v;
            break;
        case eGuideConditionType::ResearchingPoint:
            holds = data.ResearchPoint() >= v;
            break;
        case eGuideConditionType::TreasureBronze:
            holds = data.TreasureBronze() >= v;
            break;
        case eGuideConditionType::SchoolCredit:
            holds = data.SchoolCredit() >= v;
            break;
        case eGuideConditionType::TraitPoint:
            holds = data.TraitPoint() >= v;
            break;
        case eGuideConditionType::MasteryPoint:
            holds = data.MasteryPoint() >= v;
            break;
        }
        if (!holds)
            return false;
    }
    return true;
}

void GuideManager::SetCompletedCallbacks(std::int32_t guideType, std::function<void()> callback)
{
    OnCompletedCallbacks[guideType] = std::move(callback);
}

void GuideManager::OnInitialize()
{
    const auto* guides = DataManager::Find<GuideTable>();
    if (!guides || !Player::SnapshotDataProperty().HasData())
    {
        engine::Log::Error("the tutorial starts without {}", guides ? "a save" : "the guide table");
        // IsLoad is set on this path too. _guideHash stays absent, so LateUpdate returns early and
        // no guide starts.
        IsLoad = true;
        return;
    }
    const SnapshotData& data = Player::Data();
    GuideTable& table = *DataManager::Find<GuideTable>();
    for (const auto& [key, guide] : guides->GetGuideData())
    {
        if (HasCompletedGuide(data, key))
            continue;
        if (!_guideHash)
            _guideHash.emplace();
        _guideHash->push_back(key);
        _pendingKinds.reset();
        _checked.reset();
        SelectableGuideKeyToLocalizingKey[key] = guide.LocalKey;
        std::vector<std::string>& locked = _lockedButtons[key];
        // One slot per button path, empty where no button was found.
        auto& buttons = table.GuideActiveUIDictioanry[key];
        auto& triggers = table.GuideTriggerDictioanry[key];
        buttons.assign(guide.ActiveButtonPath.size(), {});
        triggers.assign(guide.ActiveButtonPath.size(), {});
        for (std::size_t i = 0; i < guide.ActiveButtonPath.size(); ++i)
        {
            const std::string& path = guide.ActiveButtonPath[i];
            const std::int32_t guideKey = key;
            // The slot at i stays empty, so both lists keep the indexes of ActiveButtonPath.
            if (path.empty() || !_buttons)
                continue;
            const GuideButtonLink::Locked lock = _buttons->LockButton(
                path, [this, guideKey] { OnPressedDown_NonInteractableButton(guideKey); });
            if (!lock)
                continue;
            locked.push_back(path);
            buttons[i] = lock.Button;
            triggers[i] = lock.Trigger;
        }
        if (locked.empty())
            continue;
        // This uses the same slot as a callback set from outside: a later SetCompletedCallbacks
        // for this key takes the place of restoring the buttons.
        SetCompletedCallbacks(key,
                              [this, key]
                              {
                                  if (_buttons)
                                      for (const std::string& path : _lockedButtons[key])
                                          _buttons->RestoreButton(path);
                              });
    }
    IsLoad = true;
}

// The sound does not depend on the hint and plays even when no line can be shown. The hint may be
// absent, because OnCompleteGuide erases it.
void GuideManager::OnPressedDown_NonInteractableButton(std::int32_t guidekey)
{
    if (SoundLink* sound = Player::SnapshotDataProperty().Context().Sound)
        sound->PlaySFXMusic(RefusedSound);
    const auto hint = SelectableGuideKeyToLocalizingKey.find(guidekey);
    if (_buttons && hint != SelectableGuideKeyToLocalizingKey.end() && _buttons->CanShowNotice())
        _buttons->ShowNotice(LocalizingManager::GetLocalizing(hint->second));
}

// A key without a row adds nothing. bitset::set throws when the position is out of range, so the
// condition types must stay below the 13 bits of ConditionKinds.
GuideManager::ConditionKinds GuideManager::PendingConditionKinds(const GuideTable& guides) const
{
    ConditionKinds kinds;
    if (_guideHash)
        for (const std::int32_t key : *_guideHash)
            if (const Data::GuideData* guide = guides.Find(key))
                for (const eGuideConditionType type : guide->GuideConditionType)
                    kinds.set(static_cast<std::size_t>(type));
    return kinds;
}

// Fills in only what the pending guides ask for; the other fields keep their defaults, so a change
// in them causes no new check. If the pending guides name only QuestOrder, for example, earning
// trait points leaves the result equal. A save or stage that appears or goes away still shows
// through hasData and staged.
GuideManager::Inputs GuideManager::CurrentInputs(const StartContext& context, ConditionKinds kinds)
{
    using enum eGuideConditionType;
    const auto uses = [&](eGuideConditionType type) { return kinds.test(static_cast<std::size_t>(type)); };
    Inputs in;
    in.hasData = context.data != nullptr;
    in.staged = context.stage != nullptr;
    if (in.staged && (uses(RaceStage) || uses(StageEqual)))
        in.playing = context.stage->ContentsIndex();
    if (in.staged && uses(ContentsType))
        in.contents = static_cast<std::int32_t>(context.stage->ContentsType());
    if (uses(QuestState))
        in.clearable = QuestManager::HasInstance() && QuestManager::Instance().IsClearable();
    if (!context.data)
        return in;
    const SnapshotData& data = *context.data;
    if (uses(LoopStage) || uses(BossStage))
        in.stage = data.CurrentStageIndex();
    if (uses(QuestOrder))
        in.questOrder = data.QuestOrder();
    if (uses(ManaStone))
        in.manaStone = data.LibraryManaStoneCount();
    if (uses(ResearchingPoint))
        in.researchPoint = data.ResearchPoint();
    if (uses(TreasureBronze))
        in.treasureBronze = data.TreasureBronze();
    if (uses(SchoolCredit))
        in.schoolCredit = data.SchoolCredit();
    if (uses(TraitPoint))
        in.traitPoint = data.TraitPoint();
    if (uses(MasteryPoint))
        in.masteryPoint = data.MasteryPoint();
    return in;
}

void GuideManager::LateUpdate()
{
    // Forgetting the last inputs here makes the first frame after IsDone is set again check anew,
    // even when the values are the same.
    if (!IsDone || !_guideHash)
    {
        _checked.reset();
        return;
    }
    // The checks only read; what they read is looked up once for all the pending guides.
    const StartContext context = CurrentStartContext();
    if (!context.guides)
        return;
    if (!_pendingKinds)
        _pendingKinds = PendingConditionKinds(*context.guides);
    const Inputs inputs = CurrentInputs(context, *_pendingKinds);
    // An empty _checked equals no inputs, so the first round after a reset runs in full.
    if (_checked == inputs)
        return;
    // The first guide in list order wins. The return after StartGuide also protects the loop:
    // OnCompleteGuide erases from this same vector, so the iteration must not go on afterwards.
    for (const std::int32_t key : *_guideHash)
    {
        if (!IsPossibleGuideStart(context, key))
            continue;
        _checked.reset();
        StartGuide(key);
        return;
    }
    // Stored only after a round that started nothing. Points going from 3 to 4 under a condition
    // of 5 cost one fruitless round, and the following frames stop at the comparison above.
    _checked = inputs;
}

void GuideManager::StartGuide(std::int32_t key)
{
    IsDone = false;
    _running = key;
    if (_buttons)
        for (const std::string& path : _lockedButtons[key])
            _buttons->UnlockButton(path);
    // The hooks are off once the guide has started.
    if (auto* table = DataManager::Find<GuideTable>())
        table->GuideTriggerDictioanry.erase(key);
    // The bit is set before the script runs, so the guide counts as completed from here on. The
    // commit is asked for later, in OnCompleteGuide.
    SetCompletedGuide(Player::Data(), key);
    Data::GuideData& guide = DataManager::Find<GuideTable>()->Item(key);
    ScriptRunner::StartExtensionFunction(
        guide.GuideFunction, [this, key] { OnCompleteGuide(key); }, *this);
}

void GuideManager::OnCompleteGuide(std::int32_t index)
{
    IsDone = true;
    _running.reset();
    _checked.reset();
    // The kinds go with the list: the completed guide may have been the only one to name a kind.
    _pendingKinds.reset();
    if (_guideHash)
        std::erase(*_guideHash, index);
    SelectableGuideKeyToLocalizingKey.erase(index);
    if (auto* table = DataManager::Find<GuideTable>())
        table->GuideActiveUIDictioanry.erase(index);
    // The callback set in OnInitialize reads _lockedButtons, which is why that entry is not erased
    // here along with the others.
    if (const auto callback = OnCompletedCallbacks.find(index); callback != OnCompletedCallbacks.end())
        callback->second();
    if (NetworkLink* network = Player::SnapshotDataProperty().Context().Network)
        network->CommitPlayerData(1.0f);
}

// The running guide is still in the list, as it leaves only in OnCompleteGuide. The result is a
// copy and stays valid while guides complete.
std::vector<std::int32_t> GuideManager::PendingGuides() const
{
    return _guideHash ? *_guideHash : std::vector<std::int32_t>{};
}
