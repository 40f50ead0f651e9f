#pragma once

#include <cstdint>

// Game-wide enumerations, with the values the data tables and save documents depend on.

// ---- Table loading, name maps and localisation ----

// The static data tables; each name is its table class's name.
enum class eTableName : int32_t
{
    CharacterTable = 1,
    MonsterTable = 2,
    PartnerTable = 3,
    StageTable = 4,
    ResearchTable = 5,
    TraitTable = 7,
    StatusTable = 8,
    RouletteTable = 9,
    AttendanceTable = 11,
    CharacterSkillTable = 13,
    StoryTable = 15,
    SoundTable = 16,
    DungeonTable = 17,
    OpeningTable = 19,
    LocalizingTable = 32,
    EffectTable = 64,
    SkillTable = 128,
    DrawSummonTable = 256,
    SeasonTable = 512,
    PlunderQuestTable = 1024,
    EquipmentTable = 2048,
    TraitSynergyTable = 4096,
    ContentsTable = 8192,
    QuestTable = 16384,
    DialogueTable = 32768,
    GuideTable = 65536,
    UIMaskTable = 131072,
    IdleRewardTable = 262144,
    RelicTable = 524288,
    RelicEnhanceTable = 1048576,
    BlessTable = 2097152,
    MasteryTable = 4194304,
    CollectionTable = 8388608,
    TreasureTable = 16777216,
    DailyQuestTable = 33554432,
    CouponTable = 67108864,
    PlunderTable = 134217728,
    PlunderLevelTable = 268435456,
    PurchasingTable = 536870912,
    SeasonRewardTable = 1073741824,
    SeasonQuestTable = -2147483647 - 1,
    All = -1,
};

// The languages of the localised texts.
enum class eLanguage : int32_t
{
    None = 0,
    Korean = 1,
    English = 2,
    Japan = 3,
    China1 = 4,
    China2 = 5,
    End = 6,
};

// The upgradable and derived stats.
enum class eStatusType : int32_t
{
    AttackDamage = 0,
    AttackSpeed = 1,
    HP = 2,
    HPRecovery = 3,
    CriticalProbability = 4,
    CriticalDamage = 5,
    DoubleShot = 6,
    TripleShot = 7,
    AttackDamageRate = 8,
    PartnerDamageRate = 9,
    SkillDamage = 10,
    GoldObtain = 11,
    Multishot = 12,
    HPRate = 13,
    Cooltime = 14,
    MeleeAttackDamage = 15,
    PartnerAttackSpeed = 16,
    CharacterExp = 17,
    Dodge = 18,
    IdleReward = 19,
    BattleTime = 20,
    MoveSpeed = 21,
    AttackRange = 22,
    SpeciaAttackRange = 23,
    BossDamage = 24,
    ResearchSpeed = 25,
    ResearchPoint = 26,
    ResearchToolRefilTime = 27,
    MaxResearchTool = 28,
    End = 29,
};

// Partner kinds as flag bits; the group members combine the bits of their kinds.
enum class ePartnerType : int32_t
{
    Raven = 1,
    Duck = 2,
    Cat = 4,
    Bat = 8,
    Owl = 16,
    Skeleton = 32,
    Snake = 64,
    Butterfly = 128,
    Goldfish = 256,
    Seahorse = 512,
    Scorpion = 1024,
    Ghost = 2048,
    Mammalia = 12,
    Bird = 19,
    Insect = 1152,
    Fish = 768,
    End = 769,
};

// The stage backgrounds.
enum class eBackground : int32_t
{
    Boss_Dungeon = 0,
    CombatPower_Dungeon = 1,
    Experiment_Dungeon = 2,
    Gold_Dungeon = 3,
    Casino_Afternoon = 4,
    Casino_Night = 5,
    Company_Afternoon = 6,
    Company_Night = 7,
    Construction_Afternoon = 8,
    Construction_Night = 9,
    Fighting_Afternoon = 10,
    Fighting_Night = 11,
    Harlem_Afternoon = 12,
    Harlem_Night = 13,
    Japan_Afternoon = 14,
    Japan_Night = 15,
    Jungle_Afternoon = 16,
    Jungle_Night = 17,
    Prison_Afternoon = 18,
    Prison_Night = 19,
    Stadium_Afternoon = 20,
    Stadium_Night = 21,
    Temple_Afternoon = 22,
    Temple_Night = 23,
    Desert_Afternoon = 24,
    Desert_Night = 25,
    Forest_Afternoon = 26,
    Forest_Night = 27,
    Garden_Afternoon = 28,
    Garden_Night = 29,
    Under_Dungeon = 30,
    Palace_Afternoon = 31,
    Palace_Night = 32,
    End = 33,
};

// When an effect starts its chained effect.
enum class eEffectChainCondition : int32_t
{
    None = 0,
    Enable = 1,
    Disable = 2,
    Overlap = 3,
};

// What a main quest counts.
enum class eQuestType : int32_t
{
    AttackDamage = 0,
    HP = 1,
    HPRecovery = 2,
    AttackSpeed = 3,
    CriticalProbability = 4,
    CriticalDamage = 5,
    DoubleShotProbability = 6,
    TripleshotProbability = 7,
    StageClear = 8,
    StageReach = 9,
    SummonEquip = 10,
    SummonPartner = 11,
    SummonSkill = 12,
    BossRush = 13,
    GoldDungeon = 14,
    TownOffense = 15,
    AbsoluteRing = 16,
    Kill = 17,
    ChargingKill = 18,
};

// What a daily quest counts.
enum class eDailyQuestType : int32_t
{
    Kill = 0,
    AnyStageClear = 1,
    BossRushClearCount = 2,
    GoldDungeonClearCount = 3,
    AnySummon = 4,
    AdCount = 5,
    DailyQuestClear = 6,
};

// The currencies and goods.
enum class eAssetType : int32_t
{
    Coin = 0,
    Gem = 1,
    TraitPoint = 2,
    SchoolCredit = 3,
    TreasureBronze = 4,
    TreasureSilver = 5,
    TreasureGold = 6,
    ResearchingPoint = 7,
    Voidness = 8,
    ManaStone = 9,
    HorizonBomb = 10,
    VerticalBomb = 11,
    BossRushKey = 12,
    GoldDungeonKey = 13,
    SBDKey = 14,
    TownOffenseKey = 15,
    MasteryPoint = 16,
    RewardBox1 = 17,
    RewardBox2 = 18,
    RewardBox3 = 19,
    Character = 20,
    Equipment = 21,
    Partner = 22,
    Skill = 23,
    PlunderMaxStorage = 24,
    PlunderRewardCycle = 25,
    ManyGem = 26,
    Length = 27,
};

// The conditions that start a tutorial guide.
enum class eGuideConditionType : int32_t
{
    RaceStage = 0,
    LoopStage = 1,
    BossStage = 2,
    ContentsType = 3,
    QuestOrder = 4,
    QuestState = 5,
    StageEqual = 6,
    ManaStone = 7,
    ResearchingPoint = 8,
    TreasureBronze = 9,
    SchoolCredit = 10,
    TraitPoint = 11,
    MasteryPoint = 12,
};

// The content modes.
enum class eContentsType : int32_t
{
    Normal = 1,
    BossRush = 3,
    GoldDungeon = 4,
    TownOffense = 5,
    SBD = 6,
    AbsoluteRing = 7,
    End = 8,
};

// The blessings.
enum class eBlessType : int32_t
{
    GoldObtain = 0,
    AttackDamage = 1,
    Cooltime = 2,
};

// Character and trait grades.
enum class eTraitGrade : int32_t
{
    F = 0,
    E = 1,
    D = 2,
    C = 3,
    B = 4,
    A = 5,
    S = 6,
    SS = 7,
};

// The kinds of collection entries.
enum class eEncyclopedia_CollectionType : int32_t
{
    Equipment = 1,
    Skill = 2,
    Partner = 3,
    End = 4,
};

// Rewards of plunder levels and plunder quests.
enum class ePlunderRewardType : int32_t
{
    Plunder = 0,
    Bronze = 1,
    Silver = 2,
    Gold = 3,
    Gem = 4,
    ResearchTool = 5,
    RewardBox1 = 6,
    RewardBox2 = 7,
    RewardBox3 = 8,
};

// What a plunder quest asks: a building's level (1 to 8) or the plunder level.
enum class ePlunderQuestType : int32_t
{
    Plunder1 = 0,
    Plunder2 = 1,
    Plunder3 = 2,
    Plunder4 = 3,
    Plunder5 = 4,
    Plunder6 = 5,
    Plunder7 = 6,
    Plunder8 = 7,
    PlunderLevel = 8,
};

// Kinds of store products.
enum class ePurchasingType : int32_t
{
    Summon = 0,
    Package = 1,
    Periodic = 2,
    Daily = 3,
    Weekly = 4,
    Currency = 5,
};

// Season quests by period.
enum class eSeasonQuestType : int32_t
{
    Weekly = 0,
    Daily = 1,
};

// What a season quest counts.
enum class eSeasonQuestMissionType : int32_t
{
    IdleReward = 0,
    WeeklyAttendance = 1,
    SBDClear = 2,
    LibraryTileCrash = 3,
    SummonEquip = 4,
    SummonPartner = 5,
    SummonSkill = 6,
    GoldRushClear = 7,
    BossRushClear = 8,
    TownOffenseClear = 9,
    AbsoluteRingClear = 10,
    Kill = 11,
};

// The two tracks of the season pass.
enum class eSeasonPassType : int32_t
{
    Normal = 0,
    Premium = 1,
};

// What a missile does on hit besides damage.
enum class eMissilePostEffectType : int32_t
{
    None = 0,
    KnockBack = 1,
    Poison = 2,
    DecreaseAttackSpeed = 3,
    DecreaseAttackDamage = 4,
    Ricochet = 5,
    Stun = 6,
};

// ---- end of table loading, name maps and localisation ----

// ---- Client constants, summon items and result records ----

// Grades of equipment, skills and partners; Unnoticeable rows are never drawn.
enum class eGradeType : std::int32_t
{
    Unnoticeable = -1,
    Common = 0,
    Uncommon = 1,
    Rare = 2,
    Epic = 3,
    Legendary = 4,
    Mystic = 5,
    Exotic = 6,
};

// Kinds of blocks of the library mode.
enum class eLibraryBlockType : std::uint8_t
{
    Empty = 0,
    NormalOne = 1,
    NormalTwo = 2,
    NormalThree = 3,
    BeginnerClassBook = 4,
    MiddleClassBook = 5,
    AdvancedClassBook = 6,
    Magazine = 7,
    Diary = 8,
    GrandMagicBook = 9,
    VerticalBomb = 10,
    HorizontalBomb = 11,
    END = 255,
};

// Relic kinds; the kind is also its equip slot.
enum class eRelicType : std::int32_t
{
    broomstick = 1,
    crystalball = 2,
    shoes = 3,
    elixir = 4,
    necklace = 5,
    mask = 6,
    magicbook = 7,
    End = 8,
};

// Trait synergy gems.
enum class eSynergyType : std::int32_t
{
    Opal = 1,
    Garnet = 2,
    Sapphire = 3,
    Ruby = 4,
    Emerald = 5,
    End = 6,
};

// Plunder buildings a character boosts.
enum class ePlunderBonusType : std::int32_t
{
    Dark = 1,
    Light = 2,
    Forest = 3,
    Battle = 4,
};

// Categories of summoned items.
enum class eSummonType : std::int32_t
{
    Skill = 0,
    Partner = 1,
    Equip = 2,
    End = 3,
};

// ---- end of client constants, summon items and result records ----

// ---- player hub, goods, summons and characters ----

// The red-dot features; the values are fixed. Several travel on one event of the screens.
enum class eAttentionType : std::int32_t
{
    Weapon = 0,
    WeaponAuto = 1,
    Armor = 2,
    ArmorAuto = 3,
    Skill = 4,
    Skill_Unlock = 5,
    Partner = 6,
    PartnerAuto = 7,
    Partner_Unlock = 8,
    Post = 9,
    Encyclopedia = 10,
    DailyQuest = 11,
    Attendance = 12,
    SeasonPass = 13,
    SeasonPass_Quest = 14,
    SeasonPass_Reward = 15,
    Roulette = 16,
    Battle = 17,
    Extension = 18,
    Store = 19,
    Store2 = 20,
    Store3 = 21,
    Relic = 22,
    Mastery = 23,
    Trait = 24,
    BreakingTraining = 25,
    Plunder = 26,
    Consolidate = 27,
};

// ---- end of player hub, goods, summons and characters ----

// ---- save owner and mail ----

// Whether a content mode can be entered: with an entry key, after turning a bonus key, or not at all.
enum class eContentsKeyState : std::int32_t
{
    None = 0,
    Accept = 1,
    RequestBonus = 2,
};

// Kinds of mail.
enum class eCloudMessageType : std::int64_t
{
    Default = 0,
    Notice = 1,
};

// ---- coupons, store and season pass ----

// The outcome of an entered coupon code.
enum class eCouponResult : std::int32_t
{
    Empty = 0,
    Used = 1,
    DateException = 2,
    Possible = 3,
    // The coupon service could not be reached: the code was not looked up there, nothing changed.
    Unavailable = 4,
};

// Whether a season-pass reward row can be claimed.
enum class eSeasonPassRewardState : std::int32_t
{
    Taked = 0,
    PossibleTake = 1,
    ImpossibleTake = 2,
};

// Where a season quest stands.
enum class eSeasonQuestState : std::int32_t
{
    NonePremiumPass = 0,
    Progressing = 1,
    PossibleComplete = 2,
    Completed = 3,
};

// ---- end of coupons, store and season pass ----

// ---- Tutorial and opening scripts ----

// Whether a script step lets the next one start at once or waits until it has finished.
enum class eSequenceConfigure : int32_t
{
    Async = 0,
    Await = 1,
};

// The kinds of script steps.
enum class eMethodConfigure : int32_t
{
    SetGuideMask = 0,
    Dialogue = 1,
    Wait = 2,
    CloseUIMask = 3,
    CloseDialogue = 4,
    SetPosition = 5,
    ActiveTimeFlow = 6,
    ClosePopupUI = 7,
};

// ---- end of tutorial and opening scripts ----

// ---- Battle data tables ----

// The three ways a normal stage is played.
enum class eStageType : int32_t
{
    Race = 0,
    Loop = 1,
    Boss = 2,
};

// ---- end of battle data tables ----

// ---- Relic, treasure, plunder, research, trait, mastery and collection tables ----

// Treasure kinds; the kind is also its equip slot.
enum class eTreasureType : std::int32_t
{
    Doll = 1,
    Hairpin = 2,
    Bracelet = 3,
    Earing = 4,
    Mushroom = 5,
    Hat = 6,
    End = 7,
};

// Whether a skill object casts for a relic, for a treasure or for neither.
enum class eContentsBasedSkillType : std::int32_t
{
    None = 0,
    Relic = 1,
    Treasure = 2,
};

// The state of a skill, and of a skill slot on the quick-slot bar (Locked and Blank are slots
// that are locked or empty; skills move between Possible, Using and Cooltime).
enum class eSkillState : std::int32_t
{
    None = 0,
    Locked = 1,
    Blank = 2,
    Possible = 3,
    Using = 4,
    Cooltime = 5,
};

// ---- end of relic, treasure, plunder, research, trait, mastery and collection tables ----

// ---- blessings, daily quests and the floating reward ----

// What a floating reward box holds; End means no box is on screen.
enum class eDailyBuff : std::int32_t
{
    Coin = 0,
    Gem = 1,
    CooltimeBuff = 2,
    End = 3,
};

// Which part of the app runs.
enum class eSceneState : std::int32_t
{
    Title = 0,
    Opening = 1,
    Game = 2,
};

// ---- end of blessings, daily quests and the floating reward ----
