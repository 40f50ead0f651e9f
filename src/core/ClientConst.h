#pragma once

#include "core/AssetData.h"
#include "core/Color32.h"
#include "core/DateTime.h"
#include "core/Enums.h"
#include "core/TraitGradeSignAttribute.h"
#include "engine/OrderedMap.h"
#include "engine/Vector3.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The game's fixed numbers, resource paths and small lookup tables that live outside the data
// tables. The tables are filled on first use; Initialize, run once at start before any table or
// save is read, prepares the cache folder and the enumeration name maps.
class ClientConst
{
public:
    // ---- Fixed numbers ----
    static constexpr int RaceStageCount = 5;
    static constexpr float NormalBossTimeAmount = 60.0f; // seconds
    static constexpr int MaxLevel = 10;
    static constexpr int LibraryBoxCountInLine = 8;
    static constexpr int PlunderSlotCount = 8;
    static constexpr int SkillSlotCount = 6;
    static constexpr int PartnerSlotCount = 5;
    static constexpr int TraitOwnCount = 5;
    static constexpr int RelicOwnCount = 7;
    static constexpr int TreasureOwnCount = 6;
    static constexpr int SpinWheelRewardCount = 8;
    static constexpr int AttendanceDays = 7;
    static constexpr float SpawnDistanceIntervalSqr = 225.0f; // squared: 15 units
    static constexpr int IdleRewardEquipBlockIndex = 8;
    static constexpr int IdleRewardTraitBlockIndex = 14;
    static constexpr float TagSpawnPoint = 20.0f;
    static constexpr float TagRunSpeedCoefficient = 2.5f;
    static constexpr float TagCoolTime = 5.0f;             // seconds
    static constexpr float NarrationTargetMinTime = 10.0f; // seconds
    static constexpr float NarrationTargetMaxTime = 15.0f; // seconds
    static constexpr float NarrationEnemyTargetMinTime = 1.0f;
    static constexpr float NarrationEnemyTargetMaxTime = 5.0f;
    static constexpr float NarrationShowTime = 5.0f;
    static constexpr int UniqueSkillActiveLevel = 3;
    // Character levels at which passives 1 to 5 become active.
    static constexpr std::array<std::int64_t, 5> PassiveActiveLevelArr{25, 35, 50, 75, 100};

    // ---- Resource paths and names ----
    static constexpr std::string_view PathToLibraryPatternData = "Database/Json/Library/LibraryPatterns";
    static constexpr std::string_view PathToLibraryElementResource = "UI/ContentsElement/ShelfElement";
    static constexpr std::string_view PathToPlunderCharacterElementResource =
        "UI/ContentsElement/PlunderCharacterElement";
    static constexpr std::string_view PathToPlunderLevelRewardElementResource =
        "UI/ContentsElement/PlunderLevelRewardElement";
    static constexpr std::string_view MASTER_VOLUME_PARAMETER = "MasterVolume";
    static constexpr std::string_view BGM_VOLUME_PARAMETER = "BGMVolume";
    static constexpr std::string_view SFX_VOLUME_PARAMETER = "SFXVolume";

    // ---- Start-up ----
    // Creates "Cache/" in the run's data folder (the local settings live there), fills the
    // number caches and the enumeration name maps. False, with an error logged, when the folder
    // cannot be made.
    static bool Initialize(const std::filesystem::path& dataFolder);
    // The data folder followed by "/Cache/"; empty before Initialize.
    static const std::string& CacheDirectoryPath();

    // ---- Deployment settings ----
    struct DeploymentSettings
    {
        std::string PrivacyPolicyURL;
        std::string TermsOfUseURL;
        std::string SupportMailAddress;
    };
    static void SetDeploymentSettings(DeploymentSettings settings);
    static const std::string& GetPrivacyPolicyURL();
    static const std::string& GetTermsOfUse();
    static const std::string& GetSupportMailAddress();

    // ---- Number texts, the keys of the save's per-item maps (1 to 200) ----
    static constexpr std::int64_t NumberCacheSize = 200;
    // The decimal text of n; throws std::out_of_range outside 1..200.
    static const std::string& LongToString(std::int64_t n);
    // The number of a text "1".."200"; throws std::out_of_range for any other text.
    static std::int64_t StringToLong(std::string_view text);
    static bool HasLongToString(std::int64_t n) { return n >= 1 && n <= NumberCacheSize; }
    static std::optional<std::int64_t> TryStringToLong(std::string_view text);

    // ---- Summon items, events, camera ----
    // Copies that raise an item from a level (the index) to the next; at the top level 100 the
    // copies that make one copy of the next item.
    static const std::array<std::int64_t, 101>& RequireSummonItemLevelEXP();
    static DateTime AttendanceEventStartedDate();
    static DateTime AttendanceEventEndDate();
    // The camera's offset from what it follows; the camera sets its x when it starts.
    static engine::Vector3& ViewOffset();
    // Where a background segment stands relative to its left edge.
    static engine::Vector3 BackgroudnOffset() { return {0.0f, 3.0f, 0.0f}; }
    // Positions of the partners around the hero, in slot order.
    static const std::array<engine::Vector3, 8>& PartnerOffset();

    // ---- Animation parameter ids ----
    static int TriggerPressHash();
    static int TriggerNormalHash();
    static int TriggerSelectedHash();
    static int TriggerSelectingHash();
    static int AttackTriggerHash();
    // The id the sprite animator gives a parameter name.
    static int AnimatorParameterId(std::string_view name);

    // ---- Lookup tables ----
    static const engine::OrderedMap<eAssetType, ::AssetData>& AssetData();
    static const engine::OrderedMap<eGradeType, Color32>& GradeGlowColorCode();
    static const engine::OrderedMap<eGradeType, int>& GradeToLocalizingKey();
    static const engine::OrderedMap<eTraitGrade, TraitGradeSignAttribute>& GradeSignAttributes();
    static const engine::OrderedMap<eTraitGrade, std::string>& TraitGradeSpriteCode();
    static const engine::OrderedMap<eLibraryBlockType, std::string>& LibraryBlockSpritePath();
    // The picture of a stat (passive buttons and stat rows) and its grey, locked copy; every stat a
    // table can name has both. Empty for End.
    static std::string StatusSpritePath(eStatusType type, bool grey = false);
    static const engine::OrderedMap<int, int>& SkillSlotToUnlockLocalizingKey();
    static const engine::OrderedMap<int, int>& PartnerSlotToUnlockLocalizingKey();
    // Skill slot s and partner slot s open once the stage number is above entry s; slot 0 is
    // always open.
    static constexpr std::array<std::int64_t, 6> SkillSlotOpenStage{0, 10, 20, 40, 70, 110};
    static constexpr std::array<std::int64_t, 5> PartnerSlotOpenStage{0, 15, 30, 54, 90};
    static const engine::OrderedMap<ePartnerType, int>& PartnerTypeToLocalizingKey();
    // The daily key allowance of each content mode.
    static const engine::OrderedMap<eContentsType, int>& ContentsKeyRefillCount();
    // The timed boss mode's reward count: weight, then the count range (minimum included,
    // maximum excluded), walked in this order.
    struct RewardCountRange
    {
        float Weight = 0.0f;
        int Min = 0;
        int Max = 0;
    };
    static const std::vector<RewardCountRange>& SBDRwardProbability();
    static const engine::OrderedMap<eStatusType, int>& StatusToLocalizingKey();
    static const engine::OrderedMap<eRelicType, int>& RelicToLocalizingKey();
    static const engine::OrderedMap<eSynergyType, std::vector<int>>& SynergyTypeToLocalizingArray();
    static const engine::OrderedMap<ePlunderBonusType, int>& PlunderBonusTypeLocalizingKey();

    // ---- Stage name for analytics ----
    // Where the current stage comes from: the save's stage index and the stage table's suffix
    // name. Registered by the layers that own them.
    static void SetStageNameSource(std::function<std::int64_t()> currentStageIndex,
                                   std::function<std::string(std::int64_t)> suffixName);
    // A difficulty prefix by the current stage index ("보통 " for 1 to 100 ... "지옥 2 " for 701
    // to 800) and the stage's suffix name; the empty text for 0, above 800 or without a source.
    static std::string GetCurrentStageToFullNameString();

    // ==== Enumeration name maps (table loading) ====
    // The name-to-value maps of the enumerations that table cells name, and their set-up.
    // Owned by the table loader; keep this section to its declarations.
    // Every member name (closing members such as End and Length included) to its value; lookups
    // are exact and case-sensitive, and take a string_view.
    struct EnumNameHash
    {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    template <typename E>
    using EnumNameMap = std::unordered_map<std::string, E, EnumNameHash, std::equal_to<>>;
    // Builds all 19 maps (they are also built on first use).
    static void InitializeEnumConverter();
    static const EnumNameMap<eStatusType>& StringToStatusType();
    static const EnumNameMap<ePartnerType>& StringToPartnerType();
    static const EnumNameMap<eBackground>& StringToBackgroundType();
    static const EnumNameMap<eEffectChainCondition>& EffectChainType();
    static const EnumNameMap<eQuestType>& QuestType();
    static const EnumNameMap<eDailyQuestType>& DailyQuestType();
    static const EnumNameMap<eAssetType>& AssetType();
    static const EnumNameMap<eGuideConditionType>& GuideConditionType();
    static const EnumNameMap<eContentsType>& ContentsType();
    static const EnumNameMap<eBlessType>& BlessType();
    static const EnumNameMap<eTraitGrade>& TraitGradeType();
    static const EnumNameMap<eEncyclopedia_CollectionType>& StringToEncyclopediaType();
    static const EnumNameMap<ePlunderRewardType>& StringToPlunderRewardType();
    static const EnumNameMap<ePlunderQuestType>& StringToPlunderQuestType();
    static const EnumNameMap<ePurchasingType>& PurchasingType();
    static const EnumNameMap<eSeasonQuestType>& SeasonQuestType();
    static const EnumNameMap<eSeasonQuestMissionType>& SeasonQuestMissionType();
    static const EnumNameMap<eSeasonPassType>& SeasonPassType();
    static const EnumNameMap<eMissilePostEffectType>& MissilePostEffectType();
    // ==== end of enumeration name maps ====
};
