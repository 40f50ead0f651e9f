/*
 * Plays the shelf on a working copy of one pattern from the list. A touch goes to the selected
 * tool, which spends a charge and lowers HP; a block that reaches 0 passes through BreakBlock,
 * which pays the reward and moves to the next floor when no block is left. Charges and rewards
 * change the player's data at once, while block HP stays in the working copy until
 * WritePatternData or a new pattern stores it. Initialize has to run before touches count, and the
 * screen follows through events.
 */
#include "battle/stages/library/LibraryPatternSequencer.h"

#include "battle/effects/EffectManager.h"
#include "battle/presentation/SoundManager.h"
#include "battle/stages/library/LibraryFieldUILink.h"
#include "core/ClientConst.h"
#include "data/loader/DataManager.h"
#include "data/EquipmentTable.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "player/NetworkLink.h"
#include "player/Player.h"
#include "player/PlayerEquipment.h"
#include "player/PlayerResearch.h"
#include "player/PlayerSeasonPass.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"

#include <cmath>
#include <utility>

namespace
{

constexpr int kVoidnessSound = 20005;
constexpr int kHorizontalBombSound = 20027;
constexpr int kVerticalBombSound = 20028;
constexpr int kNextFloorSound = 20007;
constexpr int kHitEffect = 60;
constexpr float kHitEffectLifetime = 2.0f;
constexpr float kCommitDelay = 1.5f;
// A normal block pays one voidness with this chance.
constexpr float kNormalVoidnessChance = 0.25f;
constexpr std::int64_t kMagazineGems = 50;
constexpr double kBeginnerResearchPoint = 50.0;
constexpr double kMiddleResearchPoint = 100.0;
constexpr double kAdvancedResearchPoint = 300.0;
// Must match the Diary switch in GrantReward: cases 0 to 4 plus the default. A larger count would
// send the extra draws to the default, making equipment more likely.
constexpr int kDiaryRewardCount = 6;

using Line = LibraryPatternProperty::Line;
constexpr int kBoxCount = LibraryPatternProperty::BoxCount;
constexpr int kLineCount = LibraryPatternProperty::LineCount;

// Returns a reference into the save, so assigning to the result writes the line there. Any line
// above 3 means the fifth.
Line& SavedHPStates(SnapshotData& data, int line)
{
    switch (line)
    {
    case 0:
        return data.LibraryFirstLineHPStates();
    case 1:
        return data.LibrarySecondLineHPStates();
    case 2:
        return data.LibraryThirdLineHPStates();
    case 3:
        return data.LibraryFourthLineHPStates();
    default:
        return data.LibraryFifthLineHPStates();
    }
}

int BlockNumber(int line, int position)
{
    return line * kBoxCount + position;
}

bool IsOnShelf(int line, int position)
{
    return line >= 0 && line < kLineCount && position >= 0 && position < kBoxCount;
}

} // namespace

std::unique_ptr<LibraryPatternSequencer> LibraryPatternSequencer::FromJson(const nlohmann::json& document)
{
    // A document that is not an object has no members to find, so it takes end() here and is
    // rejected by the next test.
    const auto list = document.is_object() ? document.find("LibraryPatterns") : document.end();
    if (!document.is_object() || list == document.end() || !list->is_array())
        throw LibraryPatternError("library patterns: no \"LibraryPatterns\" array");
    if (list->size() < static_cast<std::size_t>(FirstFloorsPatternCount))
        throw LibraryPatternError("library patterns: " + std::to_string(list->size()) +
                                  " patterns, the first floors need " +
                                  std::to_string(FirstFloorsPatternCount));
    std::vector<LibraryPatternProperty> patterns;
    patterns.reserve(list->size());
    // The list index is passed as the ID the entry must carry, which is what allows patterns to be
    // looked up by ID later. One bad entry rejects the whole list.
    for (std::size_t i = 0; i < list->size(); ++i)
        patterns.push_back(LibraryPatternProperty::FromJson((*list)[i], static_cast<int>(i)));
    return std::make_unique<LibraryPatternSequencer>(std::move(patterns));
}

// A read failure arrives as a message in the result and a bad pattern as an exception; both end as
// a null pointer with text in error. On success error is left untouched.
std::unique_ptr<LibraryPatternSequencer> LibraryPatternSequencer::Load(std::string& error)
{
    const auto json = engine::Resources::LoadJson(ClientConst::PathToLibraryPatternData);
    if (!json)
    {
        error = json.message;
        return nullptr;
    }
    try
    {
        return FromJson(json.value);
    }
    catch (const LibraryPatternError& e)
    {
        error = json.file + ": " + e.what();
        return nullptr;
    }
}

LibraryPatternSequencer::LibraryPatternSequencer(std::vector<LibraryPatternProperty> patterns)
    : _libraryPatterns(std::move(patterns))
{
}

// ---- play ---------------------------------------------------------------------------------------

void LibraryPatternSequencer::Initialize()
{
    ReadPatternData();
}

void LibraryPatternSequencer::OnBlockTouched(int line, int position)
{
    // A refused touch returns before the tool runs and before CheckPopUpEvent. A touch that the
    // tool itself turns down, for example for lack of charges, still raises that event.
    if (!_currentPattern || !IsOnShelf(line, position))
    {
        engine::Log::Warning("library: touch at line {} position {} ignored, no such block", line, position);
        return;
    }
    switch (_destroyType)
    {
    case eLibraryDestroyType::Voidness:
        HitByVoidness(line, position);
        break;
    case eLibraryDestroyType::HorizontalBomb:
        HitByHorizontalBomb(line);
        break;
    case eLibraryDestroyType::VerticalBomb:
        HitByVerticalBomb(position);
        break;
    }
    CheckPopUpEvent.Raise();
}

void LibraryPatternSequencer::SetCurrentDestroyType(eLibraryDestroyType type)
{
    _destroyType = type;
    OnDestroyTypeChangedEvent.Raise(type);
}

// The floor is raised before CreatePattern because the draw depends on it: going from floor 6 to 7
// already opens the whole list. The screen event comes last, when the new board can be read.
void LibraryPatternSequencer::ReCreatePattern()
{
    SnapshotData& data = Data();
    data.SetCurrentLibraryStage(1);
    data.SetCurrentLibraryFloor(data.CurrentLibraryFloor() + 1);
    PlaySound(kNextFloorSound);
    CreatePattern();
    OnReInitializePatternUIEvent.Raise();
}

void LibraryPatternSequencer::WritePatternData()
{
    if (!_currentPattern)
        return;
    SnapshotData& data = Data();
    data.SetCurrentLibraryPatternID(_currentPattern->ID);
    for (int line = 0; line < kLineCount; ++line)
    {
        Line states{};
        const Line& codes = _currentPattern->Codes(line);
        for (int p = 0; p < kBoxCount; ++p)
        {
            const auto at = static_cast<std::size_t>(p);
            // A broken block is stored as 0 HP, which ReadPatternData turns back into BrokenCode.
            // The codes need no saving, since the pattern ID restores them.
            states[at] = codes[at] == LibraryPatternProperty::BrokenCode
                             ? 0
                             : _currentPattern->BlockHPDatas[static_cast<std::size_t>(BlockNumber(line, p))];
        }
        SavedHPStates(data, line) = states;
    }
    CommitPlayerData();
}

// ---- board and save -------------------------------------------------------------------------------

void LibraryPatternSequencer::ReadPatternData()
{
    SnapshotData& data = Data();
    const std::int64_t id = data.CurrentLibraryPatternID();
    // An ID of -1 means that no board has been saved yet.
    if (id == -1)
    {
        CreatePattern();
        return;
    }
    if (id < 0 || id >= static_cast<std::int64_t>(_libraryPatterns.size()))
    {
        // The shipped list no longer has the saved pattern: start a fresh one rather than play a
        // board that does not exist.
        engine::Log::Warning("library: saved pattern {} is not among the {} patterns; a new one is drawn", id,
                             _libraryPatterns.size());
        CreatePattern();
        return;
    }
    // This copies the list entry, so marking broken blocks below leaves the list intact for later
    // draws.
    _currentPattern = _libraryPatterns[static_cast<std::size_t>(id)];
    LibraryPatternProperty& pattern = *_currentPattern;
    pattern.BlockHPDatas.clear();
    pattern.CurrentAliveBlocksCount = 0;
    for (int line = 0; line < kLineCount; ++line)
    {
        const Line& saved = SavedHPStates(data, line);
        Line& codes = pattern.Codes(line);
        for (int p = 0; p < kBoxCount; ++p)
        {
            // Both branches append exactly one HP, which keeps the index in BlockHPDatas equal to
            // the block number. Saved HP of 2, 0, 1 gives HP 2, 0, 1, two living blocks and
            // BrokenCode in the middle.
            const auto at = static_cast<std::size_t>(p);
            // A damaged save's negative HP counts as broken, so the shelf can still be finished.
            if (saved[at] > 0)
            {
                pattern.BlockHPDatas.push_back(saved[at]);
                ++pattern.CurrentAliveBlocksCount;
            }
            else
            {
                codes[at] = LibraryPatternProperty::BrokenCode;
                pattern.BlockHPDatas.push_back(0);
            }
        }
    }
}

// Draws a pattern, gives it full HP and stores its ID and HP together, so the save never pairs the
// new ID with the old board's HP. Floor 6 draws among the first 16 patterns, floor 7 among all of
// them.
void LibraryPatternSequencer::CreatePattern()
{
    SnapshotData& data = Data();
    const int count = data.CurrentLibraryFloor() < AllPatternsFloor
                          ? FirstFloorsPatternCount
                          : static_cast<int>(_libraryPatterns.size());
    int id = _random.Range(0, count);
    // Draws again until the ID differs from the board just played. This ends only if there are at
    // least two candidates, which the minimum checked in FromJson guarantees for loaded lists.
    while (_currentPattern && id == _currentPattern->ID)
        id = _random.Range(0, count);
    _currentPattern = _libraryPatterns[static_cast<std::size_t>(id)];
    _currentPattern->ResetHP();
    data.SetCurrentLibraryPatternID(id);
    StoreHPStates(_currentPattern->BlockHPDatas);
    CommitPlayerData();
}

// ---- tools ----------------------------------------------------------------------------------------

void LibraryPatternSequencer::HitByVoidness(int line, int position)
{
    SnapshotData& data = Data();
    const auto block = static_cast<std::size_t>(BlockNumber(line, position));
    // The screen disables broken blocks; a stray touch on one must not pay its reward again.
    if (_currentPattern->BlockHPDatas[block] <= 0)
        return;
    // Tested after the broken-block check, so touching a broken block shows no notice even when no
    // voidness is left.
    if (data.VoidnessCount() <= 0)
    {
        if (_fieldUI)
            _fieldUI->NotifyLackOfAsset(eAssetType::Voidness);
        return;
    }
    PlaySound(kVoidnessSound);
    data.SetVoidnessCount(data.VoidnessCount() - 1);
    // This reference points into the current pattern, which BreakBlock may replace, so hp must not
    // be read after that call. An AdvancedClassBook starts at 3 and takes three touches, each
    // costing one voidness.
    std::int64_t& hp = _currentPattern->BlockHPDatas[block];
    hp -= 1;
    SpawnHitEffect(static_cast<int>(block));
    if (hp <= 0)
        BreakBlock(line, position, true);
    // When the hit finished the shelf, this is raised after the new board is already in place.
    OnBlockTouchedEvent.Raise(line, position);
}

void LibraryPatternSequencer::HitByHorizontalBomb(int line)
{
    SnapshotData& data = Data();
    // With no bomb left the tool falls back to voidness and the touch hits nothing; the player has
    // to touch again.
    if (data.HorizontalBombCount() <= 0)
    {
        SetCurrentDestroyType(eLibraryDestroyType::Voidness);
        return;
    }
    PlaySound(kHorizontalBombSound);
    data.SetHorizontalBombCount(data.HorizontalBombCount() - 1);
    const auto hpAt = [this, line](int p) -> std::int64_t&
    { return _currentPattern->BlockHPDatas[static_cast<std::size_t>(BlockNumber(line, p))]; };
    // Finds the last living block so that only its break asks for a redraw. With living blocks at
    // 1, 4 and 6, last is 6 and the breaks at 1 and 4 stay quiet.
    int last = 0;
    for (int p = 0; p < kBoxCount; ++p)
        if (hpAt(p) > 0)
            last = p;
    for (int p = 0; p < kBoxCount; ++p)
    {
        if (hpAt(p) <= 0)
            continue;
        // A bomb ignores how much HP is left: a block with 3 goes straight to 0. It is zeroed here
        // because BreakBlock adjusts the alive count and the code but not the HP.
        hpAt(p) = 0;
        const bool completed = BreakBlock(line, p, p == last);
        OnBlockTouchedEvent.Raise(line, p);
        // Once the shelf is complete hpAt reads the new pattern, so going on would break blocks of
        // the next floor with the same bomb.
        if (completed)
            break;
    }
}

// Works as the horizontal bomb does, but down a column: position 3 covers blocks 3, 11, 19, 27 and
// 35. It also stops at completion so the fresh board stays untouched.
void LibraryPatternSequencer::HitByVerticalBomb(int position)
{
    SnapshotData& data = Data();
    if (data.VerticalBombCount() <= 0)
    {
        SetCurrentDestroyType(eLibraryDestroyType::Voidness);
        return;
    }
    data.SetVerticalBombCount(data.VerticalBombCount() - 1);
    PlaySound(kVerticalBombSound);
    const auto hpAt = [this, position](int l) -> std::int64_t&
    { return _currentPattern->BlockHPDatas[static_cast<std::size_t>(BlockNumber(l, position))]; };
    int last = 0;
    for (int l = 0; l < kLineCount; ++l)
        if (hpAt(l) > 0)
            last = l;
    for (int l = 0; l < kLineCount; ++l)
    {
        if (hpAt(l) <= 0)
            continue;
        hpAt(l) = 0;
        const bool completed = BreakBlock(l, position, l == last);
        OnBlockTouchedEvent.Raise(l, position);
        if (completed)
            break;
    }
}

// Expects a living block whose HP the caller has just brought to 0; a second call for the same
// block would count it down twice.
bool LibraryPatternSequencer::BreakBlock(int line, int position, bool redraw)
{
    SnapshotDataProperty& owner = Player::SnapshotDataProperty();
    owner.SeasonPass().OnBroadcastQuestEvent(eSeasonQuestMissionType::LibraryTileCrash, 1);
    LibraryPatternProperty& pattern = *_currentPattern;
    pattern.CurrentAliveBlocksCount -= 1;
    const int block = BlockNumber(line, position);
    std::int64_t& code = pattern.Codes(line)[static_cast<std::size_t>(position)];
    // The reward is read from the code, so it must be paid before BrokenCode overwrites it. It
    // also precedes the change of floor, after which the reference would show the new board's
    // code.
    GrantReward(LibraryPatternProperty::GetBlockType(code), block);
    code = LibraryPatternProperty::BrokenCode;
    // HitByVoidness spawns its effect on each hit, including the last, so only bomb breaks need
    // one here.
    if (_destroyType != eLibraryDestroyType::Voidness)
        SpawnHitEffect(block);
    if (pattern.IsCompleted())
    {
        // ReCreatePattern raises its own screen event, so the redraw request is skipped. The true
        // result tells the bomb loops to stop.
        ReCreatePattern();
        return true;
    }
    if (redraw)
        OnBlockBrokenUIEvent.Raise();
    return false;
}

// ---- rewards --------------------------------------------------------------------------------------

void LibraryPatternSequencer::GrantReward(eLibraryBlockType type, int block)
{
    SnapshotData& data = Data();
    switch (type)
    {
    case eLibraryBlockType::NormalOne:
    case eLibraryBlockType::NormalTwo:
    case eLibraryBlockType::NormalThree:
        // Normal blocks pay nothing in about three breaks out of four, and no notice is shown
        // then.
        if (_random.Value() <= kNormalVoidnessChance)
            GrantVoidness(1, block);
        break;
    case eLibraryBlockType::BeginnerClassBook:
        GrantResearchPoint(kBeginnerResearchPoint, block);
        break;
    case eLibraryBlockType::MiddleClassBook:
        GrantResearchPoint(kMiddleResearchPoint, block);
        break;
    case eLibraryBlockType::AdvancedClassBook:
        GrantResearchPoint(kAdvancedResearchPoint, block);
        break;
    case eLibraryBlockType::Magazine:
        data.SetGem(data.Gem() + kMagazineGems);
        NotifyObtained(block, eAssetType::Gem, kMagazineGems);
        break;
    case eLibraryBlockType::Diary:
        // A second draw picks one of six outcomes: three sizes of research points, 1 or 3
        // voidness, or a piece of equipment. The inner breaks leave only this switch.
        switch (_random.Range(0, kDiaryRewardCount))
        {
        case 0:
            GrantResearchPoint(kBeginnerResearchPoint, block);
            break;
        case 1:
            GrantResearchPoint(kMiddleResearchPoint, block);
            break;
        case 2:
            GrantResearchPoint(kAdvancedResearchPoint, block);
            break;
        case 3:
            GrantVoidness(1, block);
            break;
        case 4:
            GrantVoidness(3, block);
            break;
        default:
        {
            SnapshotDataProperty& owner = Player::SnapshotDataProperty();
            const SummonResultStruct item =
                owner.Equipment().DrawSummonEquipment(eGradeType::Uncommon, false);
            // The combat power is updated after the draw so it can take the new equipment into
            // account. The pickup below is display only; a missing row or transform hides it
            // without undoing the draw.
            Player::UpdateCombatPower();
            const Data::EquipmentData* row = DataManager::Get<EquipmentTable>().Item(item.Index);
            engine::Transform* from = BlockTransform(block);
            if (_fieldUI && from && row)
                _fieldUI->NotifyObtainedResource(*from, row->IconPath, 1);
            break;
        }
        }
        break;
    case eLibraryBlockType::GrandMagicBook:
        data.SetLibraryManaStoneCount(data.LibraryManaStoneCount() + 1);
        NotifyObtained(block, eAssetType::ManaStone, 1);
        break;
    case eLibraryBlockType::VerticalBomb:
        data.SetVerticalBombCount(data.VerticalBombCount() + 1);
        NotifyObtained(block, eAssetType::VerticalBomb, 1);
        break;
    case eLibraryBlockType::HorizontalBomb:
        data.SetHorizontalBombCount(data.HorizontalBombCount() + 1);
        NotifyObtained(block, eAssetType::HorizonBomb, 1);
        break;
    // These kinds pay nothing, yet the block still counted as a break in BreakBlock.
    case eLibraryBlockType::Empty:
    case eLibraryBlockType::END:
        break;
    }
}

void LibraryPatternSequencer::GrantResearchPoint(double base, int block)
{
    const float bonus = Player::SnapshotDataProperty().Research().GetStatus(eStatusType::ResearchPoint);
    // The bonus is a percentage and fractions are dropped: a base of 50 with a bonus of 25 is 62.5
    // and pays 62. The notice shows this final amount.
    const auto points = static_cast<std::int64_t>(std::trunc(base * (1.0 + bonus * 0.01)));
    SnapshotData& data = Data();
    data.SetResearchPoint(data.ResearchPoint() + points);
    NotifyObtained(block, eAssetType::ResearchingPoint, points);
}

void LibraryPatternSequencer::GrantVoidness(std::int64_t count, int block)
{
    SnapshotData& data = Data();
    data.SetVoidnessCount(data.VoidnessCount() + count);
    NotifyObtained(block, eAssetType::Voidness, count);
}

void LibraryPatternSequencer::NotifyObtained(int block, eAssetType asset, std::int64_t amount)
{
    // The amount is already in the player's data at this point, so without a screen link or a
    // drawn block only the flying pickup is lost.
    engine::Transform* from = BlockTransform(block);
    if (_fieldUI && from)
        _fieldUI->NotifyObtainedAsset(*from, asset, static_cast<int>(amount));
}

// ---- presentation and links -----------------------------------------------------------------------

void LibraryPatternSequencer::SpawnHitEffect(int block)
{
    engine::Transform* at = BlockTransform(block);
    if (!at)
        return;
    // One unit nearer the camera than the shelf, so the burst draws over the block.
    EffectManager::Instance().SpawnEffect(kHitEffect, at->position() + engine::Vector3{0.0f, 0.0f, 1.0f},
                                          kHitEffectLifetime);
}

engine::Transform* LibraryPatternSequencer::BlockTransform(int block) const
{
    // Calling an empty std::function throws, so an unset callback is answered with null, which
    // callers take as a block that is not drawn.
    return OnTransferedIndexToTransformEvent ? OnTransferedIndexToTransformEvent(block) : nullptr;
}

// Splits the flat list into the five saved lines: entries 0 to 7 go to the first, 32 to 39 to the
// fifth. It needs a full list of 40, as ResetHP builds it.
void LibraryPatternSequencer::StoreHPStates(const std::vector<std::int64_t>& hp)
{
    SnapshotData& data = Data();
    for (int line = 0; line < kLineCount; ++line)
    {
        Line states{};
        for (int p = 0; p < kBoxCount; ++p)
            states[static_cast<std::size_t>(p)] = hp[static_cast<std::size_t>(BlockNumber(line, p))];
        SavedHPStates(data, line) = states;
    }
}

void LibraryPatternSequencer::CommitPlayerData()
{
    // Without a network link nothing is scheduled and the changes simply stay in the player's
    // data.
    if (NetworkLink* network = Player::SnapshotDataProperty().Context().Network)
        network->CommitPlayerData(kCommitDelay);
}

void LibraryPatternSequencer::PlaySound(int soundIndex)
{
    SoundManager::Instance().PlaySFXMusic(soundIndex);
}

SnapshotData& LibraryPatternSequencer::Data()
{
    return Player::Data();
}
