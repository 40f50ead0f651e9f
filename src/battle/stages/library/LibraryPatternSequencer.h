#pragma once

#include "battle/stages/library/LibraryPatternProperty.h"
#include "battle/stages/library/eLibraryDestroyType.h"
#include "engine/Event.h"
#include "engine/Random.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class LibraryFieldUILink;
class SnapshotData;

namespace engine
{
class Transform;
}

// The rules of the library shelf: the pattern list, the pattern being played with the HP of each
// block, the three tools, the rewards of broken blocks, the floors and the board kept in the save.
// The library screen owns it, draws from its events and forwards the touches; it plays on the live
// save of the Player hub.
class LibraryPatternSequencer
{
public:
    // Floors below this draw only among the first FirstFloorsPatternCount patterns.
    static constexpr std::int64_t AllPatternsFloor = 7;
    static constexpr int FirstFloorsPatternCount = 16;

    // The pattern list of a pattern file (a "LibraryPatterns" array of at least 16 entries); a bad
    // file throws LibraryPatternError naming the entry and member.
    static std::unique_ptr<LibraryPatternSequencer> FromJson(const nlohmann::json& document);
    // The packaged pattern file; none, with the reason in `error`, when it is missing or bad.
    static std::unique_ptr<LibraryPatternSequencer> Load(std::string& error);

    explicit LibraryPatternSequencer(std::vector<LibraryPatternProperty> patterns);

    // ---- play ----
    // Restores the saved board, or makes the first pattern when there is none.
    void Initialize();
    // A touch on a block with the current tool, then CheckPopUpEvent.
    void OnBlockTouched(int line, int position);
    eLibraryDestroyType CurrentDestroyType() const { return _destroyType; }
    // Selects the tool and raises OnDestroyTypeChangedEvent.
    void SetCurrentDestroyType(eLibraryDestroyType type);
    // The next floor with a new pattern.
    void ReCreatePattern();
    // Stores the board in the save and schedules an upload; nothing without a current pattern.
    void WritePatternData();

    // ---- reading ----
    const LibraryPatternProperty& GetCurrentPattern() const { return *_currentPattern; }
    bool HasCurrentPattern() const { return _currentPattern.has_value(); }
    const std::vector<LibraryPatternProperty>& LibraryPatterns() const { return _libraryPatterns; }

    // ---- screen ----
    // The notices and pickups; not owned, may be null.
    void SetFieldUI(LibraryFieldUILink* fieldUI) { _fieldUI = fieldUI; }
    // The sequencer's own draws (block rewards, the next pattern).
    engine::Random& Random() { return _random; }

    // (line, position) after every hit of a block by a touch or a bomb.
    engine::Event<int, int> OnBlockTouchedEvent;
    // After a break that left the pattern incomplete, when the break asks for a redraw.
    engine::Event<> OnBlockBrokenUIEvent;
    // After a new pattern replaced the old one.
    engine::Event<> OnReInitializePatternUIEvent;
    // The screen transform of a block number, where break effects and pickups start; null or unset
    // when the block is not drawn.
    std::function<engine::Transform*(int)> OnTransferedIndexToTransformEvent;
    engine::Event<eLibraryDestroyType> OnDestroyTypeChangedEvent;
    // After every touch.
    engine::Event<> CheckPopUpEvent;

private:
    void ReadPatternData();
    // Steps of a new pattern shared by the first pattern and the next floor.
    void CreatePattern();
    void HitByVoidness(int line, int position);
    void HitByHorizontalBomb(int line);
    void HitByVerticalBomb(int position);
    // Breaks a block; true when that completed the pattern, which is then already replaced.
    bool BreakBlock(int line, int position, bool redraw);
    void GrantReward(eLibraryBlockType type, int block);
    void GrantResearchPoint(double base, int block);
    void GrantVoidness(std::int64_t count, int block);
    void NotifyObtained(int block, eAssetType asset, std::int64_t amount);
    void SpawnHitEffect(int block);
    engine::Transform* BlockTransform(int block) const;
    void StoreHPStates(const std::vector<std::int64_t>& hp);
    static void CommitPlayerData();
    static void PlaySound(int soundIndex);
    static SnapshotData& Data();

    eLibraryDestroyType _destroyType = eLibraryDestroyType::Voidness;
    std::vector<LibraryPatternProperty> _libraryPatterns;
    std::optional<LibraryPatternProperty> _currentPattern;
    LibraryFieldUILink* _fieldUI = nullptr;
    engine::Random _random;
};
