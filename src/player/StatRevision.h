#pragma once

#include "player/SnapshotField.h"

#include <cstdint>

// Counts the changes of what the player's derived stats are worked out from: the save's levels,
// slots, equipment, relics, traits, research, treasures, collection and blessings, the modules'
// sums of them, and the tables. Player keeps each derived stat until the count moves.
class StatRevision
{
public:
    static std::uint64_t Current() { return value_; }
    static void Changed() { ++value_; }

    // How a save field feeds the stats: not at all, by its value, or only by whether it is above 0
    // (a blessing's or buff's seconds left, counted down every frame while it runs).
    enum class eInput : std::uint8_t
    {
        None,
        Value,
        Running,
    };
    static constexpr eInput InputOf(SnapshotField field);

private:
    static inline std::uint64_t value_ = 1;
};

// Fields written or handed out in play that no stat reads, and those that only the modules' sums
// read (the modules tell when their sums change); every other field counts, so a field added later
// counts until it is listed here.
constexpr StatRevision::eInput StatRevision::InputOf(SnapshotField field)
{
    using enum SnapshotField;
    switch (field)
    {
    case AttackDamageBlessTime:
    case GoldObtainBlessTime:
    case CooltimeReduceBlessTime:
    case DailyBuffTime:
        return eInput::Running;
    case IsValid:
    case IsFirstLogin:
    case KillCount:
    case LastVersion:
    case PlayerTotalTime:
    case JoinDate:
    case LastDate:
    case ConnectAmount:
    case ConnectDayAmount:
    case SleepModeCount:
    case PublicMesssageIndex:
    case PrivateMessageDic:
    case IsTakeSaturdayMessage:
    case IsTakeSunDayMessage:
    case UsedCoupon:
    case GuideBitMask:
    case GuideBitMask2:
    case IsStageClearUpdateReward:
    case Gold:
    case Gem:
    case SchoolCredit:
    case TreasureBronze:
    case TreasureSilver:
    case TreasureGold:
    case SkillPoint:
    case AbilityPoint:
    case QuestOrder:
    case DailyRewardCount:
    case CurrentStageIndex:
    case LastRaceStageIndex:
    case LastBossStageIndex:
    case TranscationID:
    case CombatPower:
    case AttackDamageBlessExp:
    case GoldObtainBlessExp:
    case CooltimeReduceBlessExp:
    case CreateAccountDate:
    case CommitDate:
    case CommitWeek:
    case IdleRewardDate:
    case IdleBonusRewardDate:
    case DailyQuestRefreshedDate:
    case ResearchExpectedEndDate:
    case LibraryVoidnessRewardDate:
    case AttendanceLastReceivedDate:
    case RouletteLastReceivedDate:
    case AutoBless:
    case AutoSkill:
    case AccelModeTime:
    case CharacterLevelDictionary:
    case CharacterExpDictionary:
    case MasteryPoint:
    case MasteryLevelDictionary:
    case ResearchPoint:
    case ResearchLevelDictionary:
    case ResearchDailySkipChance:
    case BossRushBonusKeyCount:
    case GoldDungeonBonusKeyCount:
    case TownOffenseBonusKeyCount:
    case SBDBonusKeyCount:
    case AbsoluteRingBonusKeyCount:
    case DrawSkillBonusCount:
    case DrawSkillBonusTime:
    case DrawEquipBonusCount:
    case DrawEquipBonusTime:
    case DrawPartnerBonusCount:
    case DrawPartnerBonusTime:
    case BossRushKeyCount:
    case BossRushSelectLevel:
    case BossRushChallengeLevel:
    case GoldDungeonKeyCount:
    case GoldDungeonSelectLevel:
    case GoldDungeonChallengeLevel:
    case TownOffenseKeyCount:
    case TownOffenseSelectLevel:
    case TownOffenseChallengeLevel:
    case SBDKeyCount:
    case SBDSelectLevel:
    case SBDChallengeLevel:
    case AbsoluteRingKeyCount:
    case AbsoluteRingSelectLevel:
    case AbsoluteRingChallengeLevel:
    case TraitPoint:
    case TraitLock:
    case EquipmentDrawEXP:
    case DrawEquipmentBonusLevel:
    case EquipmentExpDictionary:
    case SkillDrawEXP:
    case SelectSkillArray:
    case DrawSkillBonusLevel:
    case SkillExpDictionary:
    case PartnerDrawEXP:
    case DrawPartnerBonusLevel:
    case PartnerExpDictionary:
    case EncyclopediaLevelDictionary:
    case DailyQuestsDictionary:
    case DailyQuestsReceivedList:
    case VoidnessCount:
    case VerticalBombCount:
    case HorizontalBombCount:
    case LibraryRewardTimerActivated:
    case LibraryManaStoneCount:
    case CurrentLibraryPatternID:
    case CurrentLibraryStage:
    case CurrentLibraryFloor:
    case LibraryFirstLineHPStates:
    case LibrarySecondLineHPStates:
    case LibraryThirdLineHPStates:
    case LibraryFourthLineHPStates:
    case LibraryFifthLineHPStates:
    case PlunderExpPoint:
    case PlunderPlayerLevel:
    case PlunderCharacters:
    case PlunderBuildingLevelDictionary:
    case PlunderQuestIndex:
    case PlunderBuildingLastReceivedDate:
    case PlunderBuildingAccumulatedAssets:
    case PlunderBuildingAccumulatedExp:
    case SeasonExp:
    case SeasonNormalRewardTakeMask:
    case SeasonPremiumRewardTakeMask:
    case SeasonQuestDic:
    case SeasonQuestStateDic:
    case SeasonQuestRewardStateDic:
    case SeasonBonusCount:
    case DailyRouletteSpinRemainedCount:
    case AttendanceReceivedIndex:
    case IsGiveFiestPurchaseGift:
    case IsGivedGem:
    case DailyADGemCount:
    case DailyADGemTargetTime:
    case PurchasingState:
    case Consented:
    case ConsentDateTime:
        return eInput::None;
    default:
        return eInput::Value;
    }
}
