#pragma once

// Every property of the save record, in declaration order: kind, type, name, held field, new-record
// value. The record and its document form are generated from this one list,
// so a property is added or renamed here and nowhere else. The names are the document's field names.
//
//   VALUE(type, name, default)                     plain scalar, text or date
//   COLLECTION(type, name, default)                fixed array, list or map
//   MASKED(masked, plain, name, field, default)    kept masked in memory, stored at construction
//   MASKED_UNSET(masked, plain, name, field)       kept masked, left never set (reads 0)
//
// Defaults are expressions; `now` is the creation time of the record.
// clang-format off
#define IDLERPG_SNAPSHOT_FIELDS(VALUE, COLLECTION, MASKED, MASKED_UNSET) \
    VALUE(bool, IsValid, true) \
    VALUE(bool, IsFirstLogin, true) \
    VALUE(std::int64_t, KillCount, 0) \
    VALUE(Text, LastVersion, (Text{std::string()})) \
    VALUE(float, PlayerTotalTime, 0.0f) \
    VALUE(Text, JoinDate, (Text{std::string()})) \
    VALUE(Text, LastDate, (Text{std::string()})) \
    VALUE(std::uint32_t, ConnectAmount, 0) \
    VALUE(std::uint32_t, ConnectDayAmount, 0) \
    VALUE(std::uint32_t, SleepModeCount, 0) \
    MASKED_UNSET(HashLong, std::int64_t, PublicMesssageIndex, _publicMessageIndex) \
    MASKED(HashLong, std::int64_t, AdvertisementCount, _advertisementCount, 0) \
    COLLECTION(TextMap, PrivateMessageDic, (TextMap{})) \
    VALUE(bool, IsTakeSaturdayMessage, false) \
    VALUE(bool, IsTakeSunDayMessage, false) \
    COLLECTION(LongList, UsedCoupon, (LongList{})) \
    VALUE(std::int64_t, GuideBitMask, 0) \
    VALUE(std::int64_t, GuideBitMask2, 0) \
    VALUE(bool, IsAdvertisementPass, false) \
    VALUE(bool, IsStageClearUpdateReward, false) \
    MASKED(HashDouble, double, Gold, _gold, 100) \
    MASKED(HashLong, std::int64_t, Gem, _gem, 500) \
    MASKED(HashDouble, double, SchoolCredit, _schoolCredit, 0) \
    MASKED(HashDouble, double, TreasureBronze, _treasureBronze, 0) \
    MASKED(HashDouble, double, TreasureSilver, _treasureSilver, 0) \
    MASKED(HashDouble, double, TreasureGold, _treasureGold, 0) \
    MASKED_UNSET(HashLong, std::int64_t, SkillPoint, _skillPoint) \
    MASKED_UNSET(HashLong, std::int64_t, AbilityPoint, _abilityPoint) \
    MASKED(HashLong, std::int64_t, QuestOrder, _questOrder, 1) \
    MASKED(HashLong, std::int64_t, DailyRewardCount, _dailyReward, 4) \
    VALUE(float, DailyBuffTime, 0.0f) \
    VALUE(std::int64_t, CurrentStageIndex, 1) \
    VALUE(std::int64_t, LastRaceStageIndex, 0) \
    VALUE(std::int64_t, LastBossStageIndex, 0) \
    VALUE(Text, TranscationID, (Text{})) \
    VALUE(double, CombatPower, 0.0) \
    VALUE(std::int64_t, AttackDamageBlessLevel, 0) \
    VALUE(std::int64_t, AttackDamageBlessExp, 0) \
    VALUE(double, AttackDamageBlessTime, 0.0) \
    VALUE(std::int64_t, GoldObtainBlessLevel, 0) \
    VALUE(std::int64_t, GoldObtainBlessExp, 0) \
    VALUE(double, GoldObtainBlessTime, 0.0) \
    VALUE(std::int64_t, CooltimeReduceBlessLevel, 0) \
    VALUE(std::int64_t, CooltimeReduceBlessExp, 0) \
    VALUE(double, CooltimeReduceBlessTime, 0.0) \
    VALUE(DateTime, CreateAccountDate, now) \
    VALUE(DateTime, CommitDate, (DateTimeMinValue)) \
    VALUE(DateTime, CommitWeek, (DateTimeMinValue)) \
    VALUE(DateTime, IdleRewardDate, now) \
    VALUE(DateTime, IdleBonusRewardDate, now) \
    VALUE(DateTime, DailyQuestRefreshedDate, now) \
    VALUE(DateTime, ResearchExpectedEndDate, now) \
    VALUE(DateTime, LibraryVoidnessRewardDate, now) \
    VALUE(DateTime, AttendanceLastReceivedDate, (DateTimeMinValue)) \
    VALUE(DateTime, RouletteLastReceivedDate, (DateTimeMinValue)) \
    VALUE(bool, AutoBless, false) \
    VALUE(bool, AutoSkill, false) \
    VALUE(bool, AccelMode, false) \
    VALUE(float, AccelModeTime, 0.0f) \
    VALUE(std::int64_t, MainCharacter, 1) \
    COLLECTION(LongArray<9>, PartnerCharacter, (LongArray<9>{})) \
    COLLECTION(LongMap, CharacterLevelDictionary, (LongMap{{"1", 1}})) \
    COLLECTION(LongMap, CharacterExpDictionary, (LongMap{{"1", 0}})) \
    MASKED_UNSET(HashLong, std::int64_t, MasteryPoint, _masteryPoint) \
    COLLECTION(LongMap, MasteryLevelDictionary, (LongMap{{"1", 0}})) \
    MASKED(HashLong, std::int64_t, ResearchPoint, _researchPoint, 0) \
    COLLECTION(LongMap, ResearchLevelDictionary, (LongMap{})) \
    VALUE(std::int64_t, ResearchingIndex, 0) \
    VALUE(std::int64_t, ResearchDailySkipChance, 4) \
    VALUE(std::int64_t, ResearchCount, 0) \
    MASKED(HashLong, std::int64_t, BossRushBonusKeyCount, _bossRushBonusKeyCount, (RefillCount(eContentsType::BossRush))) \
    MASKED(HashLong, std::int64_t, GoldDungeonBonusKeyCount, _goldDungeonBonusKeyCount, (RefillCount(eContentsType::GoldDungeon))) \
    MASKED(HashLong, std::int64_t, TownOffenseBonusKeyCount, _townOffenseBonusKeyCount, (RefillCount(eContentsType::TownOffense))) \
    MASKED(HashLong, std::int64_t, SBDBonusKeyCount, _sbdBonusKeyCound, (RefillCount(eContentsType::SBD))) \
    MASKED(HashLong, std::int64_t, AbsoluteRingBonusKeyCount, _absoluteRingBonusKeyCount, (RefillCount(eContentsType::AbsoluteRing))) \
    MASKED(HashLong, std::int64_t, DrawSkillBonusCount, _drawSkillBonusCount, 2) \
    VALUE(DateTime, DrawSkillBonusTime, (DateTimeMinValue)) \
    MASKED(HashLong, std::int64_t, DrawEquipBonusCount, _drawEquipBonusCount, 2) \
    VALUE(DateTime, DrawEquipBonusTime, (DateTimeMinValue)) \
    MASKED(HashLong, std::int64_t, DrawPartnerBonusCount, _drawPartnerBonusCount, 2) \
    VALUE(DateTime, DrawPartnerBonusTime, (DateTimeMinValue)) \
    MASKED(HashLong, std::int64_t, BossRushKeyCount, _bossRushKeyCount, (RefillCount(eContentsType::BossRush))) \
    VALUE(std::int64_t, BossRushSelectLevel, 1) \
    VALUE(std::int64_t, BossRushChallengeLevel, 1) \
    MASKED(HashLong, std::int64_t, GoldDungeonKeyCount, _goldDungeonKeyCount, (RefillCount(eContentsType::GoldDungeon))) \
    VALUE(std::int64_t, GoldDungeonSelectLevel, 1) \
    VALUE(std::int64_t, GoldDungeonChallengeLevel, 1) \
    MASKED(HashLong, std::int64_t, TownOffenseKeyCount, _townOffenseKeyCount, (RefillCount(eContentsType::TownOffense))) \
    VALUE(std::int64_t, TownOffenseSelectLevel, 1) \
    VALUE(std::int64_t, TownOffenseChallengeLevel, 1) \
    MASKED(HashLong, std::int64_t, SBDKeyCount, _sbdKeyCount, (RefillCount(eContentsType::SBD))) \
    VALUE(std::int64_t, SBDSelectLevel, 1) \
    VALUE(std::int64_t, SBDChallengeLevel, 1) \
    MASKED(HashLong, std::int64_t, AbsoluteRingKeyCount, _absoluteRingKeyCount, (RefillCount(eContentsType::AbsoluteRing))) \
    VALUE(std::int64_t, AbsoluteRingSelectLevel, 1) \
    VALUE(std::int64_t, AbsoluteRingChallengeLevel, 1) \
    MASKED(HashDouble, double, TraitPoint, _traitPoint, 0) \
    COLLECTION(LongArray<5>, TraitArray, (LongArray<5>{})) \
    COLLECTION(LongArray<5>, TraitSynergy, (LongArray<5>{})) \
    COLLECTION(BoolArray<5>, TraitLock, (BoolArray<5>{})) \
    MASKED(HashLong, std::int64_t, AttackDamage, _attackDamage, 1) \
    MASKED(HashLong, std::int64_t, AttackSpeed, _attackSpeed, 1) \
    MASKED(HashLong, std::int64_t, HP, _hp, 1) \
    MASKED(HashLong, std::int64_t, HPRecovery, _hpRecovery, 1) \
    MASKED(HashLong, std::int64_t, CriticalProbability, _criticalProbability, 1) \
    MASKED(HashLong, std::int64_t, CriticalDamage, _criticalDamage, 1) \
    MASKED(HashLong, std::int64_t, DoubleShot, _doubleShot, 1) \
    MASKED(HashLong, std::int64_t, TripleShot, _tripleShot, 1) \
    MASKED_UNSET(HashLong, std::int64_t, EquipmentDrawEXP, _equipmentDrawExp) \
    VALUE(std::int64_t, EquipWeapon, 0) \
    VALUE(std::int64_t, EquipArmor, 0) \
    MASKED(HashLong, std::int64_t, DrawEquipmentBonusLevel, _drawEquipmentBonusLevel, 35) \
    COLLECTION(LongMap, EquipmentLevelDictionary, (LongMap{{"1", 1}, {"101", 1}})) \
    COLLECTION(LongMap, EquipmentExpDictionary, (LongMap{{"1", 0}, {"101", 0}})) \
    MASKED_UNSET(HashLong, std::int64_t, SkillDrawEXP, _skillDrawExp) \
    COLLECTION(LongArray<6>, SelectSkillArray, (LongArray<6>{})) \
    MASKED(HashLong, std::int64_t, DrawSkillBonusLevel, _drawSkillBonusLevel, 35) \
    COLLECTION(LongMap, SkillLevelDictionary, (LongMap{{"1", 1}})) \
    COLLECTION(LongMap, SkillExpDictionary, (LongMap{{"1", 0}})) \
    MASKED_UNSET(HashLong, std::int64_t, PartnerDrawEXP, _partnerDrawExp) \
    COLLECTION(LongArray<5>, SelectPartnerArray, (LongArray<5>{})) \
    MASKED(HashLong, std::int64_t, DrawPartnerBonusLevel, _drawPartnerBonusLevel, 35) \
    COLLECTION(LongMap, PartnerLevelDictionary, (LongMap{{"1", 1}})) \
    COLLECTION(LongMap, PartnerExpDictionary, (LongMap{{"1", 0}})) \
    COLLECTION(LongArray<7>, SelectRelicArray, (LongArray<7>{})) \
    COLLECTION(LongMap, RelicLevelDictionary, (LongMap{})) \
    COLLECTION(LongArray<6>, SelectTreasureArray, (LongArray<6>{})) \
    COLLECTION(LongMap, TreasureLevelDictionary, (LongMap{})) \
    COLLECTION(LongMap, EncyclopediaLevelDictionary, (LongMap{})) \
    COLLECTION(LongMap, DailyQuestsDictionary, (LongMap{})) \
    COLLECTION(TextList, DailyQuestsReceivedList, (TextList{})) \
    MASKED(HashLong, std::int64_t, VoidnessCount, _voidnessCount, 84) \
    MASKED(HashLong, std::int64_t, VerticalBombCount, _verticalBombCount, 10) \
    MASKED(HashLong, std::int64_t, HorizontalBombCount, _horizontalBombCount, 10) \
    VALUE(bool, LibraryRewardTimerActivated, false) \
    MASKED(HashLong, std::int64_t, LibraryManaStoneCount, _librarymanaStone, 0) \
    VALUE(std::int64_t, CurrentLibraryPatternID, -1) \
    VALUE(std::int64_t, CurrentLibraryStage, 1) \
    VALUE(std::int64_t, CurrentLibraryFloor, 1) \
    COLLECTION(LongArray<8>, LibraryFirstLineHPStates, (LongArray<8>{})) \
    COLLECTION(LongArray<8>, LibrarySecondLineHPStates, (LongArray<8>{})) \
    COLLECTION(LongArray<8>, LibraryThirdLineHPStates, (LongArray<8>{})) \
    COLLECTION(LongArray<8>, LibraryFourthLineHPStates, (LongArray<8>{})) \
    COLLECTION(LongArray<8>, LibraryFifthLineHPStates, (LongArray<8>{})) \
    MASKED(HashLong, std::int64_t, PlunderExpPoint, _plunderExp, 0) \
    MASKED(HashLong, std::int64_t, PlunderPlayerLevel, _plunderLevel, 1) \
    MASKED(HashLong, std::int64_t, PlunderQuestIndex, _plunderQuestIndex, 1) \
    COLLECTION(LongArray<8>, PlunderCharacters, (LongArray<8>{})) \
    COLLECTION(LongMap, PlunderBuildingLevelDictionary, (LongMap{{"1", 1}})) \
    COLLECTION(TextMap, PlunderBuildingLastReceivedDate, (TextMap{})) \
    COLLECTION(DoubleMap, PlunderBuildingAccumulatedAssets, (DoubleMap{{"1", 0}})) \
    COLLECTION(LongMap, PlunderBuildingAccumulatedExp, (LongMap{{"1", 0}})) \
    VALUE(bool, IsPlunderMaxStoragePurchased, false) \
    VALUE(bool, IsPlunderRewardPurchased, false) \
    VALUE(std::int64_t, SelectSeason, 1) \
    VALUE(bool, IsPremiumPass, false) \
    VALUE(std::int64_t, SeasonExp, 0) \
    MASKED(HashLong, std::int64_t, SeasonNormalRewardTakeMask, _seasonNormalRewardTakeMask, 0) \
    MASKED(HashLong, std::int64_t, SeasonPremiumRewardTakeMask, _seasonPremiumRewardTakeMask, 0) \
    COLLECTION(LongArray<5>, SeasonQuestDic, (LongArray<5>{5, 8, 11, 1, 2})) \
    COLLECTION(LongArray<5>, SeasonQuestStateDic, (LongArray<5>{})) \
    COLLECTION(BoolArray<5>, SeasonQuestRewardStateDic, (BoolArray<5>{})) \
    VALUE(std::int64_t, SeasonBonusCount, 0) \
    MASKED(HashLong, std::int64_t, DailyRouletteSpinRemainedCount, _rouletteCount, 5) \
    MASKED(HashLong, std::int64_t, AttendanceReceivedIndex, _attendanceIndex, 0) \
    VALUE(bool, IsGiveFiestPurchaseGift, false) \
    VALUE(bool, IsGivedGem, false) \
    VALUE(std::int32_t, DailyADGemCount, 3) \
    VALUE(Text, DailyADGemTargetTime, (Text{std::string()})) \
    COLLECTION(LongMap, PurchasingState, (LongMap{})) \
    VALUE(bool, Consented, false) \
    VALUE(DateTime, ConsentDateTime, (DateTimeMinValue))
// clang-format on
