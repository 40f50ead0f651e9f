#pragma once

// Every property of the save record, in declaration order: kind, type, name, held field, range,
// new-record value. The record and its document form are generated from this one list,
// so a property is added or renamed here and nowhere else. The names are the document's field names.
//
//   VALUE(type, name, range, default)                     plain scalar, text or date
//   COLLECTION(type, name, range, default)                fixed array, list or map
//   MASKED(masked, plain, name, field, range, default)    kept masked in memory, stored at construction
//   MASKED_UNSET(masked, plain, name, field, range)       kept masked, left never set (reads 0)
//
// The range names a SnapshotRange (Any, Amount, Level, ...): what a number, or each number of a
// collection, may be. Defaults are expressions; `now` is the creation time of the record.
// clang-format off
#define IDLERPG_SNAPSHOT_FIELDS(VALUE, COLLECTION, MASKED, MASKED_UNSET) \
    VALUE(bool, IsValid, Any, true) \
    VALUE(bool, IsFirstLogin, Any, true) \
    VALUE(std::int64_t, KillCount, Amount, 0) \
    VALUE(Text, LastVersion, Any, (Text{std::string()})) \
    VALUE(float, PlayerTotalTime, Amount, 0.0f) \
    VALUE(Text, JoinDate, Any, (Text{std::string()})) \
    VALUE(Text, LastDate, Any, (Text{std::string()})) \
    VALUE(std::uint32_t, ConnectAmount, Amount, 0) \
    VALUE(std::uint32_t, ConnectDayAmount, Amount, 0) \
    VALUE(std::uint32_t, SleepModeCount, Amount, 0) \
    MASKED_UNSET(HashLong, std::int64_t, PublicMesssageIndex, _publicMessageIndex, Amount) \
    MASKED(HashLong, std::int64_t, AdvertisementCount, _advertisementCount, Amount, 0) \
    COLLECTION(TextMap, PrivateMessageDic, Any, (TextMap{})) \
    VALUE(bool, IsTakeSaturdayMessage, Any, false) \
    VALUE(bool, IsTakeSunDayMessage, Any, false) \
    COLLECTION(LongList, UsedCoupon, Amount, (LongList{})) \
    VALUE(std::int64_t, GuideBitMask, Any, 0) \
    VALUE(std::int64_t, GuideBitMask2, Any, 0) \
    VALUE(bool, IsAdvertisementPass, Any, false) \
    VALUE(bool, IsStageClearUpdateReward, Any, false) \
    MASKED(HashDouble, double, Gold, _gold, Amount, 100) \
    MASKED(HashLong, std::int64_t, Gem, _gem, Amount, 500) \
    MASKED(HashDouble, double, SchoolCredit, _schoolCredit, Amount, 0) \
    MASKED(HashDouble, double, TreasureBronze, _treasureBronze, Amount, 0) \
    MASKED(HashDouble, double, TreasureSilver, _treasureSilver, Amount, 0) \
    MASKED(HashDouble, double, TreasureGold, _treasureGold, Amount, 0) \
    MASKED_UNSET(HashLong, std::int64_t, SkillPoint, _skillPoint, Amount) \
    MASKED_UNSET(HashLong, std::int64_t, AbilityPoint, _abilityPoint, Amount) \
    MASKED(HashLong, std::int64_t, QuestOrder, _questOrder, Level, 1) \
    MASKED(HashLong, std::int64_t, DailyRewardCount, _dailyReward, Amount, 4) \
    VALUE(float, DailyBuffTime, Amount, 0.0f) \
    VALUE(std::int64_t, CurrentStageIndex, StageId, 1) \
    VALUE(std::int64_t, LastRaceStageIndex, Amount, 0) \
    VALUE(std::int64_t, LastBossStageIndex, Amount, 0) \
    VALUE(Text, TranscationID, Any, (Text{})) \
    VALUE(double, CombatPower, Amount, 0.0) \
    VALUE(std::int64_t, AttackDamageBlessLevel, Amount, 0) \
    VALUE(std::int64_t, AttackDamageBlessExp, Amount, 0) \
    VALUE(double, AttackDamageBlessTime, Amount, 0.0) \
    VALUE(std::int64_t, GoldObtainBlessLevel, Amount, 0) \
    VALUE(std::int64_t, GoldObtainBlessExp, Amount, 0) \
    VALUE(double, GoldObtainBlessTime, Amount, 0.0) \
    VALUE(std::int64_t, CooltimeReduceBlessLevel, Amount, 0) \
    VALUE(std::int64_t, CooltimeReduceBlessExp, Amount, 0) \
    VALUE(double, CooltimeReduceBlessTime, Amount, 0.0) \
    VALUE(DateTime, CreateAccountDate, Any, now) \
    VALUE(DateTime, CommitDate, Any, (DateTimeMinValue)) \
    VALUE(DateTime, CommitWeek, Any, (DateTimeMinValue)) \
    VALUE(DateTime, IdleRewardDate, Any, now) \
    VALUE(DateTime, IdleBonusRewardDate, Any, now) \
    VALUE(DateTime, DailyQuestRefreshedDate, Any, now) \
    VALUE(DateTime, ResearchExpectedEndDate, Any, now) \
    VALUE(DateTime, LibraryVoidnessRewardDate, Any, now) \
    VALUE(DateTime, AttendanceLastReceivedDate, Any, (DateTimeMinValue)) \
    VALUE(DateTime, RouletteLastReceivedDate, Any, (DateTimeMinValue)) \
    VALUE(bool, AutoBless, Any, false) \
    VALUE(bool, AutoSkill, Any, false) \
    VALUE(bool, AccelMode, Any, false) \
    VALUE(float, AccelModeTime, Amount, 0.0f) \
    VALUE(std::int64_t, MainCharacter, HeroId, 1) \
    COLLECTION(LongArray<9>, PartnerCharacter, Any, (LongArray<9>{})) \
    COLLECTION(LongMap, CharacterLevelDictionary, Level, (LongMap{{"1", 1}})) \
    COLLECTION(LongMap, CharacterExpDictionary, Amount, (LongMap{{"1", 0}})) \
    MASKED_UNSET(HashLong, std::int64_t, MasteryPoint, _masteryPoint, Amount) \
    COLLECTION(LongMap, MasteryLevelDictionary, Amount, (LongMap{{"1", 0}})) \
    MASKED(HashLong, std::int64_t, ResearchPoint, _researchPoint, Amount, 0) \
    COLLECTION(LongMap, ResearchLevelDictionary, Amount, (LongMap{})) \
    VALUE(std::int64_t, ResearchingIndex, ResearchRun, 0) \
    VALUE(std::int64_t, ResearchDailySkipChance, Amount, 4) \
    VALUE(std::int64_t, ResearchCount, Amount, 0) \
    MASKED(HashLong, std::int64_t, BossRushBonusKeyCount, _bossRushBonusKeyCount, Amount, (RefillCount(eContentsType::BossRush))) \
    MASKED(HashLong, std::int64_t, GoldDungeonBonusKeyCount, _goldDungeonBonusKeyCount, Amount, (RefillCount(eContentsType::GoldDungeon))) \
    MASKED(HashLong, std::int64_t, TownOffenseBonusKeyCount, _townOffenseBonusKeyCount, Amount, (RefillCount(eContentsType::TownOffense))) \
    MASKED(HashLong, std::int64_t, SBDBonusKeyCount, _sbdBonusKeyCound, Amount, (RefillCount(eContentsType::SBD))) \
    MASKED(HashLong, std::int64_t, AbsoluteRingBonusKeyCount, _absoluteRingBonusKeyCount, Amount, (RefillCount(eContentsType::AbsoluteRing))) \
    MASKED(HashLong, std::int64_t, DrawSkillBonusCount, _drawSkillBonusCount, Amount, 2) \
    VALUE(DateTime, DrawSkillBonusTime, Any, (DateTimeMinValue)) \
    MASKED(HashLong, std::int64_t, DrawEquipBonusCount, _drawEquipBonusCount, Amount, 2) \
    VALUE(DateTime, DrawEquipBonusTime, Any, (DateTimeMinValue)) \
    MASKED(HashLong, std::int64_t, DrawPartnerBonusCount, _drawPartnerBonusCount, Amount, 2) \
    VALUE(DateTime, DrawPartnerBonusTime, Any, (DateTimeMinValue)) \
    MASKED(HashLong, std::int64_t, BossRushKeyCount, _bossRushKeyCount, Amount, (RefillCount(eContentsType::BossRush))) \
    VALUE(std::int64_t, BossRushSelectLevel, Level, 1) \
    VALUE(std::int64_t, BossRushChallengeLevel, Level, 1) \
    MASKED(HashLong, std::int64_t, GoldDungeonKeyCount, _goldDungeonKeyCount, Amount, (RefillCount(eContentsType::GoldDungeon))) \
    VALUE(std::int64_t, GoldDungeonSelectLevel, Level, 1) \
    VALUE(std::int64_t, GoldDungeonChallengeLevel, Level, 1) \
    MASKED(HashLong, std::int64_t, TownOffenseKeyCount, _townOffenseKeyCount, Amount, (RefillCount(eContentsType::TownOffense))) \
    VALUE(std::int64_t, TownOffenseSelectLevel, Level, 1) \
    VALUE(std::int64_t, TownOffenseChallengeLevel, Level, 1) \
    MASKED(HashLong, std::int64_t, SBDKeyCount, _sbdKeyCount, Amount, (RefillCount(eContentsType::SBD))) \
    VALUE(std::int64_t, SBDSelectLevel, Level, 1) \
    VALUE(std::int64_t, SBDChallengeLevel, Level, 1) \
    MASKED(HashLong, std::int64_t, AbsoluteRingKeyCount, _absoluteRingKeyCount, Amount, (RefillCount(eContentsType::AbsoluteRing))) \
    VALUE(std::int64_t, AbsoluteRingSelectLevel, Level, 1) \
    VALUE(std::int64_t, AbsoluteRingChallengeLevel, Level, 1) \
    MASKED(HashDouble, double, TraitPoint, _traitPoint, Amount, 0) \
    COLLECTION(LongArray<5>, TraitArray, Amount, (LongArray<5>{})) \
    COLLECTION(LongArray<5>, TraitSynergy, Amount, (LongArray<5>{})) \
    COLLECTION(BoolArray<5>, TraitLock, Any, (BoolArray<5>{})) \
    MASKED(HashLong, std::int64_t, AttackDamage, _attackDamage, Level, 1) \
    MASKED(HashLong, std::int64_t, AttackSpeed, _attackSpeed, Level, 1) \
    MASKED(HashLong, std::int64_t, HP, _hp, Level, 1) \
    MASKED(HashLong, std::int64_t, HPRecovery, _hpRecovery, Level, 1) \
    MASKED(HashLong, std::int64_t, CriticalProbability, _criticalProbability, Level, 1) \
    MASKED(HashLong, std::int64_t, CriticalDamage, _criticalDamage, Level, 1) \
    MASKED(HashLong, std::int64_t, DoubleShot, _doubleShot, Level, 1) \
    MASKED(HashLong, std::int64_t, TripleShot, _tripleShot, Level, 1) \
    MASKED_UNSET(HashLong, std::int64_t, EquipmentDrawEXP, _equipmentDrawExp, Amount) \
    VALUE(std::int64_t, EquipWeapon, Amount, 0) \
    VALUE(std::int64_t, EquipArmor, Amount, 0) \
    MASKED(HashLong, std::int64_t, DrawEquipmentBonusLevel, _drawEquipmentBonusLevel, Amount, 35) \
    COLLECTION(LongMap, EquipmentLevelDictionary, Level, (LongMap{{"1", 1}, {"101", 1}})) \
    COLLECTION(LongMap, EquipmentExpDictionary, Amount, (LongMap{{"1", 0}, {"101", 0}})) \
    MASKED_UNSET(HashLong, std::int64_t, SkillDrawEXP, _skillDrawExp, Amount) \
    COLLECTION(LongArray<6>, SelectSkillArray, Amount, (LongArray<6>{})) \
    MASKED(HashLong, std::int64_t, DrawSkillBonusLevel, _drawSkillBonusLevel, Amount, 35) \
    COLLECTION(LongMap, SkillLevelDictionary, Level, (LongMap{{"1", 1}})) \
    COLLECTION(LongMap, SkillExpDictionary, Amount, (LongMap{{"1", 0}})) \
    MASKED_UNSET(HashLong, std::int64_t, PartnerDrawEXP, _partnerDrawExp, Amount) \
    COLLECTION(LongArray<5>, SelectPartnerArray, Amount, (LongArray<5>{})) \
    MASKED(HashLong, std::int64_t, DrawPartnerBonusLevel, _drawPartnerBonusLevel, Amount, 35) \
    COLLECTION(LongMap, PartnerLevelDictionary, Level, (LongMap{{"1", 1}})) \
    COLLECTION(LongMap, PartnerExpDictionary, Amount, (LongMap{{"1", 0}})) \
    COLLECTION(LongArray<7>, SelectRelicArray, Amount, (LongArray<7>{})) \
    COLLECTION(LongMap, RelicLevelDictionary, Amount, (LongMap{})) \
    COLLECTION(LongArray<6>, SelectTreasureArray, Amount, (LongArray<6>{})) \
    COLLECTION(LongMap, TreasureLevelDictionary, Amount, (LongMap{})) \
    COLLECTION(LongMap, EncyclopediaLevelDictionary, Amount, (LongMap{})) \
    COLLECTION(LongMap, DailyQuestsDictionary, Amount, (LongMap{})) \
    COLLECTION(TextList, DailyQuestsReceivedList, Any, (TextList{})) \
    MASKED(HashLong, std::int64_t, VoidnessCount, _voidnessCount, Amount, 84) \
    MASKED(HashLong, std::int64_t, VerticalBombCount, _verticalBombCount, Amount, 10) \
    MASKED(HashLong, std::int64_t, HorizontalBombCount, _horizontalBombCount, Amount, 10) \
    VALUE(bool, LibraryRewardTimerActivated, Any, false) \
    MASKED(HashLong, std::int64_t, LibraryManaStoneCount, _librarymanaStone, Amount, 0) \
    VALUE(std::int64_t, CurrentLibraryPatternID, PatternId, -1) \
    VALUE(std::int64_t, CurrentLibraryStage, Level, 1) \
    VALUE(std::int64_t, CurrentLibraryFloor, Level, 1) \
    COLLECTION(LongArray<8>, LibraryFirstLineHPStates, Amount, (LongArray<8>{})) \
    COLLECTION(LongArray<8>, LibrarySecondLineHPStates, Amount, (LongArray<8>{})) \
    COLLECTION(LongArray<8>, LibraryThirdLineHPStates, Amount, (LongArray<8>{})) \
    COLLECTION(LongArray<8>, LibraryFourthLineHPStates, Amount, (LongArray<8>{})) \
    COLLECTION(LongArray<8>, LibraryFifthLineHPStates, Amount, (LongArray<8>{})) \
    MASKED(HashLong, std::int64_t, PlunderExpPoint, _plunderExp, Amount, 0) \
    MASKED(HashLong, std::int64_t, PlunderPlayerLevel, _plunderLevel, Level, 1) \
    MASKED(HashLong, std::int64_t, PlunderQuestIndex, _plunderQuestIndex, Level, 1) \
    COLLECTION(LongArray<8>, PlunderCharacters, Amount, (LongArray<8>{})) \
    COLLECTION(LongMap, PlunderBuildingLevelDictionary, Level, (LongMap{{"1", 1}})) \
    COLLECTION(TextMap, PlunderBuildingLastReceivedDate, Any, (TextMap{})) \
    COLLECTION(DoubleMap, PlunderBuildingAccumulatedAssets, Amount, (DoubleMap{{"1", 0}})) \
    COLLECTION(LongMap, PlunderBuildingAccumulatedExp, Amount, (LongMap{{"1", 0}})) \
    VALUE(bool, IsPlunderMaxStoragePurchased, Any, false) \
    VALUE(bool, IsPlunderRewardPurchased, Any, false) \
    VALUE(std::int64_t, SelectSeason, Level, 1) \
    VALUE(bool, IsPremiumPass, Any, false) \
    VALUE(std::int64_t, SeasonExp, Amount, 0) \
    MASKED(HashLong, std::int64_t, SeasonNormalRewardTakeMask, _seasonNormalRewardTakeMask, Any, 0) \
    MASKED(HashLong, std::int64_t, SeasonPremiumRewardTakeMask, _seasonPremiumRewardTakeMask, Any, 0) \
    COLLECTION(LongArray<5>, SeasonQuestDic, Amount, (LongArray<5>{5, 8, 11, 1, 2})) \
    COLLECTION(LongArray<5>, SeasonQuestStateDic, Amount, (LongArray<5>{})) \
    COLLECTION(BoolArray<5>, SeasonQuestRewardStateDic, Any, (BoolArray<5>{})) \
    VALUE(std::int64_t, SeasonBonusCount, Amount, 0) \
    MASKED(HashLong, std::int64_t, DailyRouletteSpinRemainedCount, _rouletteCount, Amount, 5) \
    MASKED(HashLong, std::int64_t, AttendanceReceivedIndex, _attendanceIndex, Amount, 0) \
    VALUE(bool, IsGiveFiestPurchaseGift, Any, false) \
    VALUE(bool, IsGivedGem, Any, false) \
    VALUE(std::int32_t, DailyADGemCount, Amount, 3) \
    VALUE(Text, DailyADGemTargetTime, Any, (Text{std::string()})) \
    COLLECTION(LongMap, PurchasingState, Amount, (LongMap{})) \
    VALUE(bool, Consented, Any, false) \
    VALUE(DateTime, ConsentDateTime, Any, (DateTimeMinValue))
// clang-format on
