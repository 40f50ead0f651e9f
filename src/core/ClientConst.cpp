/*
 * Holds the game's fixed client data: lookup tables from enumerations and slot numbers to icons,
 * colours and localisation keys, cached number texts, and the maps that turn enumerator names back
 * into values. Nearly all of it sits in function-local statics, built on first use and handed out
 * by const reference. Initialize prepares the cache folder and builds the number texts and name
 * maps ahead of time. Deployment settings and the stage name callbacks are pushed in from outside,
 * and until then their getters give default or empty results. StatusSpritePath draws on the name
 * maps, so the icon paths follow those spellings.
 */
#include "core/ClientConst.h"

#include "engine/Animator.h"
#include "engine/Log.h"

#include <charconv>
#include <stdexcept>
#include <system_error>
#include <unordered_map>

namespace
{

// The texts are built once and then only read. Keeping them in a vector makes a lookup a plain
// index, with no search and no new string.
struct NumberCache
{
    // Fills the vector in ascending order, because the position of a text is its number: pushing
    // the texts in another order would break LongToString.
    NumberCache()
    {
        // One slot more than the cache size, since index 0 is taken by a placeholder.
        texts.reserve(ClientConst::NumberCacheSize + 1);
        // The empty text at index 0 lets "1" land at index 1, so lookups need no subtraction.
        // LongToString rejects 0 before it could return this entry.
        texts.emplace_back();
        for (std::int64_t n = 1; n <= ClientConst::NumberCacheSize; ++n)
        {
            texts.push_back(std::to_string(n));
        }
    }

    std::vector<std::string> texts; // index n holds the text of n
};

// The function-local static is built on the first call, whichever caller comes first, so use from
// another file's static initialisation does not depend on the order in which files are
// initialised.
const NumberCache& Numbers()
{
    static const NumberCache cache;
    return cache;
}

// The two callbacks that GetCurrentStageToFullNameString combines. Both have to be set, otherwise
// it returns an empty name.
struct StageNameSource
{
    // Asked anew for each name, so a change of stage shows without setting the source again.
    std::function<std::int64_t()> currentStageIndex;
    // Receives the full stage index, not the position within its group of 100, and returns the
    // part that follows the difficulty prefix.
    std::function<std::string(std::int64_t)> suffixName;
};

// Shared by SetStageNameSource, which writes it, and GetCurrentStageToFullNameString, which reads
// it. It starts with two empty functions.
StageNameSource& StageNames()
{
    static StageNameSource source;
    return source;
}

// One settings object for the whole program. The URL and mail getters return references into it,
// so a later SetDeploymentSettings changes what a kept reference shows.
ClientConst::DeploymentSettings& Deployment()
{
    static ClientConst::DeploymentSettings settings;
    return settings;
}

// Empty until Initialize succeeds; afterwards it holds the cache folder with a trailing slash.
std::string& CacheDirectory()
{
    static std::string path;
    return path;
}

} // namespace

// Returns false, after logging, when the cache folder can't be made; the stored cache path is then
// left as it was and nothing is built ahead. A folder that already exists counts as success, so
// calling this on every start is fine.
bool ClientConst::Initialize(const std::filesystem::path& dataFolder)
{
    const std::filesystem::path cache = dataFolder / "Cache";
    std::error_code error;
    // The error_code overload reports file system failures through error instead of throwing,
    // which lets the function answer with false.
    std::filesystem::create_directories(cache, error);
    // The second test runs only when creation reported no error. It catches a path that exists but
    // isn't a folder, and it may set error itself if the path can't be examined.
    if (error || !std::filesystem::is_directory(cache, error))
    {
        // An unset error at this point means the path exists as something else, so the log says
        // "not a folder" instead of printing an empty error.
        engine::Log::Error("cannot create the cache folder {}: {}", cache.string(),
                           error ? error.message() : "not a folder");
        return false;
    }
    // generic_string uses forward slashes on every platform, so testing for a single separator
    // character is enough here.
    std::string path = dataFolder.generic_string();
    // Dropping one trailing slash avoids a double one in the joined path: "saves/" becomes "saves"
    // and then "saves/Cache/", the same result as for "saves".
    if (!path.empty() && path.back() == '/')
        path.pop_back();
    // Stored only after the folder is known to exist. The closing slash lets callers append a file
    // name directly.
    CacheDirectory() = path + "/Cache/";
    // The result is discarded on purpose: this call and the next build their statics now, so the
    // first lookup during play doesn't pay for it. Lookups made without Initialize still work, as
    // the statics are also built on demand.
    Numbers();
    InitializeEnumConverter();
    return true;
}

// Returns a reference to the stored path, so a caller that needs the value to survive another
// Initialize has to copy it.
const std::string& ClientConst::CacheDirectoryPath()
{
    return CacheDirectory();
}

// Replaces the whole set at once: a field left at its default in the new settings also overwrites
// the earlier value.
void ClientConst::SetDeploymentSettings(DeploymentSettings settings)
{
    Deployment() = std::move(settings);
}

const std::string& ClientConst::GetPrivacyPolicyURL()
{
    return Deployment().PrivacyPolicyURL;
}

const std::string& ClientConst::GetTermsOfUse()
{
    return Deployment().TermsOfUseURL;
}

const std::string& ClientConst::GetSupportMailAddress()
{
    return Deployment().SupportMailAddress;
}

// The reference stays valid for the rest of the program, because the cache is never changed after
// it is built. Numbers outside the cache throw, so callers with unbounded values should ask
// HasLongToString first.
const std::string& ClientConst::LongToString(std::int64_t n)
{
    // The range test has to come before the index: a negative n would turn into a huge size_t in
    // the cast below. The message names 200 as a literal, so it must be edited along with
    // NumberCacheSize.
    if (!HasLongToString(n))
        throw std::out_of_range("no cached text for " + std::to_string(n) + " (1 to 200 only)");
    return Numbers().texts[static_cast<std::size_t>(n)];
}

// The throwing form of TryStringToLong, for text that must be a cached number. All parsing rules
// live there, so the two can't disagree.
std::int64_t ClientConst::StringToLong(std::string_view text)
{
    if (const auto n = TryStringToLong(text))
        return *n;
    throw std::out_of_range("no cached number for \"" + std::string(text) + "\" (\"1\" to \"200\" only)");
}

// The inverse of LongToString: text is accepted only if LongToString could have produced it. For
// example "57" gives 5 and then 57, while "057", "+57", "57 " and "" give nullopt.
std::optional<std::int64_t> ClientConst::TryStringToLong(std::string_view text)
{
    // Exactly the cached texts: plain digits without a leading zero, 1 to the cache size. Read
    // straight off the digits, as the save keys are read every frame.
    static_assert(NumberCacheSize < 1000, "the texts have at most three digits");
    // Refusing a leading zero covers "0" itself as well as forms such as "007", so each number has
    // exactly one accepted text. The length limit keeps n at 999 or less, which rules out overflow
    // in the loop.
    if (text.empty() || text.size() > 3 || text.front() == '0')
        return std::nullopt;
    std::int64_t n = 0;
    for (const char c : text)
    {
        if (c < '0' || c > '9')
            return std::nullopt;
        // Shifts the digits read so far one decimal place left and adds the new one: "123" goes
        // through 1, 12 and 123.
        n = n * 10 + (c - '0');
    }
    // Three digits can still exceed the cache, as "999" does, so the finished number is tested
    // against the same range that LongToString uses.
    if (!HasLongToString(n))
        return std::nullopt;
    return n;
}

// The index is the level, from 0 to 100, so the array has 101 entries. Costs climb through the
// first ten levels, stay at 15 up to level 99, and end with 5 at level 100.
const std::array<std::int64_t, 101>& ClientConst::RequireSummonItemLevelEXP()
{
    static const std::array<std::int64_t, 101> costs = []
    {
        std::array<std::int64_t, 101> values{};
        constexpr std::int64_t first[] = {1, 2, 3, 4, 5, 7, 9, 11, 13, 15};
        // Levels 0 to 9 take their own entry, and later ones the flat 15. Level 4 costs 5, level 5
        // costs 7, level 9 costs 15 and so does level 10.
        for (std::size_t level = 0; level < values.size(); ++level)
            values[level] = level < std::size(first) ? first[level] : 15;
        // Set after the loop, which has already written 15 here; moved before it, this value would
        // be lost.
        values[100] = 5;
        return values;
    }();
    return costs;
}

DateTime ClientConst::AttendanceEventStartedDate()
{
    using namespace std::chrono;
    // sys_days carries a date without a time of day, so this is midnight UTC at the start of the
    // day, not local midnight.
    return DateTime{sys_days{year{2023} / March / 24}};
}

DateTime ClientConst::AttendanceEventEndDate()
{
    using namespace std::chrono;
    // Exactly one hundred years after the start date, again at midnight UTC.
    return DateTime{sys_days{year{2123} / March / 24}};
}

// Unlike the tables in this class, this returns a mutable reference. A write through it changes
// the offset for every other caller, and nothing here restores the starting value.
engine::Vector3& ClientConst::ViewOffset()
{
    static engine::Vector3 offset{0.0f, 3.0f, 0.0f};
    return offset;
}

// Positions are looked up by index, so reordering the entries moves whatever uses them. Only x and
// y are given; the remaining component keeps the vector type's default.
const std::array<engine::Vector3, 8>& ClientConst::PartnerOffset()
{
    static const std::array<engine::Vector3, 8> offsets{
        engine::Vector3{1.3f, 1.55f},   engine::Vector3{1.63f, -1.0f},  engine::Vector3{-2.1f, 1.55f},
        engine::Vector3{-3.25f, 0.22f}, engine::Vector3{-1.63f, -1.0f}, engine::Vector3{-2.48f, 1.25f},
        engine::Vector3{-3.29f, 1.67f}, engine::Vector3{-2.48f, 0.3f}};
    return offsets;
}

// Turns a parameter name into the engine's integer id. The spelling, including case, has to match
// the animator's parameter, since the hash is all that is passed on.
int ClientConst::AnimatorParameterId(std::string_view name)
{
    return engine::Animator::StringToHash(name);
}

// The name is hashed on the first call only and the id is kept, so using it every frame costs no
// string work. The other trigger getters below work the same way.
int ClientConst::TriggerPressHash()
{
    static const int id = AnimatorParameterId("Pressed");
    return id;
}

int ClientConst::TriggerNormalHash()
{
    static const int id = AnimatorParameterId("Normal");
    return id;
}

int ClientConst::TriggerSelectedHash()
{
    static const int id = AnimatorParameterId("Selected");
    return id;
}

int ClientConst::TriggerSelectingHash()
{
    static const int id = AnimatorParameterId("Selecting");
    return id;
}

// The text hashed here is "AttackTrigger", whereas the button states above use bare names such as
// "Pressed".
int ClientConst::AttackTriggerHash()
{
    static const int id = AnimatorParameterId("AttackTrigger");
    return id;
}

// Not every asset type has a row: MasteryPoint, Character, Equipment, Partner, Skill and Length
// are absent, so a lookup by type has to allow for a miss. A description key of 0 appears on
// SchoolCredit and the three treasures. ManyGem has its own icon but shares both text keys with
// Gem.
const engine::OrderedMap<eAssetType, AssetData>& ClientConst::AssetData()
{
    using A = eAssetType;
    // The leading :: is required. Inside this member function the plain name AssetData finds the
    // function itself, which hides the struct of the same name.
    static const engine::OrderedMap<eAssetType, ::AssetData> table{
        {A::Coin, {"Icons/AssetIcons/00_Icon_GoldCoin", 408, 436}},
        {A::Gem, {"Icons/AssetIcons/00_Icon_Jam", 409, 431}},
        {A::TraitPoint, {"Icons/AssetIcons/02_Character_syn_stone", 410, 439}},
        {A::SchoolCredit, {"Icons/AssetIcons/Score_Icon", 411, 0}},
        {A::TreasureBronze, {"Icons/AssetIcons/Inva_Copper", 412, 0}},
        {A::TreasureSilver, {"Icons/AssetIcons/Inva_Silver", 413, 0}},
        {A::TreasureGold, {"Icons/AssetIcons/Inva_Gold", 414, 0}},
        {A::ResearchingPoint, {"Icons/AssetIcons/ManaEnergy_Icon", 415, 438}},
        {A::Voidness, {"Icons/AssetIcons/Voidness_Icon", 416, 432}},
        {A::ManaStone, {"Icons/AssetIcons/ManaStone_Icon", 417, 312}},
        {A::VerticalBomb, {"Icons/AssetIcons/VerticalBomb_Icon", 418, 433}},
        {A::HorizonBomb, {"Icons/AssetIcons/HorizonBomb_Icon", 419, 434}},
        {A::BossRushKey, {"Icons/AssetIcons/03_dungeon_Key_Red", 25010, 25011}},
        {A::SBDKey, {"Icons/AssetIcons/03_dungeon_Key_Blue", 25012, 25013}},
        {A::TownOffenseKey, {"Icons/AssetIcons/03_dungeon_Key_Grey", 25007, 367}},
        {A::GoldDungeonKey, {"Icons/AssetIcons/03_dungeon_Key_Yellow", 25008, 365}},
        {A::RewardBox1, {"Icons/AssetIcons/RewardBox1", 152, 153}},
        {A::RewardBox2, {"Icons/AssetIcons/RewardBox2", 154, 155}},
        {A::RewardBox3, {"Icons/AssetIcons/RewardBox3", 156, 157}},
        {A::PlunderMaxStorage, {"Icons/AssetIcons/Inva_Reward_Box_Icon", 493, 447}},
        {A::PlunderRewardCycle, {"Icons/AssetIcons/Inva_Reward_UP_Icon", 494, 448}},
        {A::ManyGem, {"Icons/AssetIcons/Icon_ManyGem", 409, 431}},
    };
    return table;
}

// Channels are bytes from 0 to 255 in the order red, green, blue, alpha, and each grade is fully
// opaque. The trait grade colours further down use floats from 0 to 1 instead, so values can't be
// copied across unchanged.
const engine::OrderedMap<eGradeType, Color32>& ClientConst::GradeGlowColorCode()
{
    using G = eGradeType;
    static const engine::OrderedMap<eGradeType, Color32> table{
        {G::Common, {227, 227, 227, 255}},   {G::Uncommon, {118, 187, 91, 255}},
        {G::Rare, {58, 143, 188, 255}},      {G::Epic, {152, 25, 230, 255}},
        {G::Legendary, {255, 155, 58, 255}}, {G::Mystic, {60, 210, 169, 255}},
        {G::Exotic, {237, 61, 61, 255}},
    };
    return table;
}

// The keys run from 25 to 31 in the order of the rows, but they are written out so that no
// arithmetic on the enumeration is needed.
const engine::OrderedMap<eGradeType, int>& ClientConst::GradeToLocalizingKey()
{
    using G = eGradeType;
    static const engine::OrderedMap<eGradeType, int> table{
        {G::Common, 25},    {G::Uncommon, 26}, {G::Rare, 27},   {G::Epic, 28},
        {G::Legendary, 29}, {G::Mystic, 30},   {G::Exotic, 31},
    };
    return table;
}

// Pairs the letter shown for a trait grade with its colour, given as floats from 0 to 1.
// TraitGradeSpriteCode covers the same eight grades with images; a new grade needs a row in both.
const engine::OrderedMap<eTraitGrade, TraitGradeSignAttribute>& ClientConst::GradeSignAttributes()
{
    using T = eTraitGrade;
    static const engine::OrderedMap<eTraitGrade, TraitGradeSignAttribute> table{
        // The low grades are greys light enough to read on the dark panels, F the darker.
        {T::F, {"F", {0.62f, 0.62f, 0.62f, 1.0f}}},          {T::E, {"E", {0.82f, 0.82f, 0.82f, 1.0f}}},
        {T::D, {"D", {0.1843f, 1.0f, 0.2417f, 1.0f}}},       {T::C, {"C", {0.1843f, 0.367f, 1.0f, 1.0f}}},
        {T::B, {"B", {1.0f, 0.8548601f, 0.2688679f, 1.0f}}}, {T::A, {"A", {1.0f, 0.1843f, 0.763f, 1.0f}}},
        {T::S, {"S", {0.1843f, 1.0f, 0.9693f, 1.0f}}},       {T::SS, {"SS", {1.0f, 0.1839f, 0.1839f, 1.0f}}},
    };
    return table;
}

// The paths carry no file extension, unlike those in LibraryBlockSpritePath.
const engine::OrderedMap<eTraitGrade, std::string>& ClientConst::TraitGradeSpriteCode()
{
    using T = eTraitGrade;
    static const engine::OrderedMap<eTraitGrade, std::string> table{
        {T::F, "Icons/GradeIcons/Icon_F_Grade"}, {T::E, "Icons/GradeIcons/Icon_E_Grade"},
        {T::D, "Icons/GradeIcons/Icon_D_Grade"}, {T::C, "Icons/GradeIcons/Icon_C_Grade"},
        {T::B, "Icons/GradeIcons/Icon_B_Grade"}, {T::A, "Icons/GradeIcons/Icon_A_Grade"},
        {T::S, "Icons/GradeIcons/Icon_S_Grade"}, {T::SS, "Icons/GradeIcons/Icon_SS_Grade"},
    };
    return table;
}

// These paths include ".png". The two bombs use the same icons as their rows in AssetData, but
// there the extension is left off, so the strings of the two tables are not interchangeable.
const engine::OrderedMap<eLibraryBlockType, std::string>& ClientConst::LibraryBlockSpritePath()
{
    using L = eLibraryBlockType;
    static const engine::OrderedMap<eLibraryBlockType, std::string> table{
        {L::Empty, "Icon/Library_Icon/EmptyBox00_Icon.png"},
        {L::NormalOne, "Icon/Library_Icon/NormalBox01_Icon.png"},
        {L::NormalTwo, "Icon/Library_Icon/NormalBox02_Icon.png"},
        {L::NormalThree, "Icon/Library_Icon/NormalBox03_Icon.png"},
        {L::BeginnerClassBook, "Icon/Library_Icon/Book01_Icon.png"},
        {L::MiddleClassBook, "Icon/Library_Icon/Book02_Icon.png"},
        {L::AdvancedClassBook, "Icon/Library_Icon/Book03_Icon.png"},
        {L::Magazine, "Icon/Library_Icon/Magazine_Icon.png"},
        {L::Diary, "Icon/Library_Icon/Thesis_Icon.png"},
        {L::GrandMagicBook, "Icon/Library_Icon/MagicBook_Icon.png"},
        {L::VerticalBomb, "Icons/AssetIcons/VerticalBomb_Icon.png"},
        {L::HorizontalBomb, "Icons/AssetIcons/HorizonBomb_Icon.png"},
    };
    return table;
}

// Returns the icon path of a stat, with "_G" added for the grey version: AttackDamage gives
// "Icons/StatIcons/AttackDamage" or "Icons/StatIcons/AttackDamage_G". Values from End upwards give
// an empty string.
std::string ClientConst::StatusSpritePath(eStatusType type, bool grey)
{
    // Named after the stat, as the art script writes them.
    static const auto paths = []
    {
        // One slot for each value below End, indexed by the value itself, so the stats have to
        // stay numbered from 0 below End.
        std::array<std::string, static_cast<std::size_t>(eStatusType::End)> names;
        // The paths come from the keys of the name map, so renaming a stat's text there also
        // changes the icon file that is looked for.
        for (const auto& [name, value] : StringToStatusType())
        {
            // End is a key in the name map too, but its value is the array's size, so writing it
            // would go one past the last slot.
            if (value != eStatusType::End)
                names[static_cast<std::size_t>(value)] = "Icons/StatIcons/" + name;
        }
        return names;
    }();
    // Converting to an unsigned type lets the single comparison below reject negative values as
    // well, since they become very large.
    const auto i = static_cast<std::size_t>(type);
    if (i >= paths.size())
        return {};
    return grey ? paths[i] + "_G" : paths[i];
}

// Slots count from 1, not 0: slot 1 gives 397 and slot 5 gives 401.
const engine::OrderedMap<int, int>& ClientConst::SkillSlotToUnlockLocalizingKey()
{
    static const engine::OrderedMap<int, int> table{{1, 397}, {2, 398}, {3, 399}, {4, 400}, {5, 401}};
    return table;
}

// Also counts from 1, with only four slots; the keys continue where the skill slots stop.
const engine::OrderedMap<int, int>& ClientConst::PartnerSlotToUnlockLocalizingKey()
{
    static const engine::OrderedMap<int, int> table{{1, 402}, {2, 403}, {3, 404}, {4, 405}};
    return table;
}

// The keys don't follow the order of the rows, so they can't be worked out from the enumeration.
// Besides the single animals, the groups Mammalia, Bird, Insect and Fish have rows; End has none.
const engine::OrderedMap<ePartnerType, int>& ClientConst::PartnerTypeToLocalizingKey()
{
    using P = ePartnerType;
    static const engine::OrderedMap<ePartnerType, int> table{
        {P::Raven, 40},     {P::Duck, 41},     {P::Cat, 44},      {P::Bat, 43},
        {P::Owl, 48},       {P::Skeleton, 42}, {P::Snake, 47},    {P::Butterfly, 49},
        {P::Goldfish, 45},  {P::Seahorse, 46}, {P::Scorpion, 51}, {P::Ghost, 50},
        {P::Mammalia, 356}, {P::Bird, 354},    {P::Insect, 355},  {P::Fish, 357},
    };
    return table;
}

// AbsoluteRing gets 1 and the other four get 2. Normal and End have no row, so a lookup for them
// finds nothing.
const engine::OrderedMap<eContentsType, int>& ClientConst::ContentsKeyRefillCount()
{
    using C = eContentsType;
    static const engine::OrderedMap<eContentsType, int> table{
        {C::BossRush, 2}, {C::GoldDungeon, 2}, {C::TownOffense, 2}, {C::SBD, 2}, {C::AbsoluteRing, 1},
    };
    return table;
}

// The three chances add up to 1 (0.41 + 0.2 + 0.39), so raising one means lowering another to keep
// that total. Each range begins at the number where the one before it ends: 1 to 2, 2 to 11, 11 to
// 31.
const std::vector<ClientConst::RewardCountRange>& ClientConst::SBDRwardProbability()
{
    static const std::vector<RewardCountRange> ranges{{0.41f, 1, 2}, {0.2f, 2, 11}, {0.39f, 11, 31}};
    return ranges;
}

// HP and HPRate share key 1010, so both read the same on screen. Some stats have no row, among
// them AttackDamage, DoubleShot, TripleShot and BattleTime, and a lookup has to cope with that.
const engine::OrderedMap<eStatusType, int>& ClientConst::StatusToLocalizingKey()
{
    using S = eStatusType;
    static const engine::OrderedMap<eStatusType, int> table{
        {S::AttackDamageRate, 1009},
        {S::Multishot, 1048},
        {S::AttackSpeed, 1012},
        {S::HP, 1010},
        {S::HPRate, 1010},
        {S::HPRecovery, 1011},
        {S::PartnerDamageRate, 1049},
        {S::SkillDamage, 1050},
        {S::GoldObtain, 1051},
        {S::CriticalProbability, 1013},
        {S::CriticalDamage, 1014},
        {S::MoveSpeed, 406},
        // Every other stat a hero's passive can name, so that each passive reads its stat.
        {S::PartnerAttackSpeed, 1019},
        {S::Cooltime, 381},
        {S::Dodge, 379},
        {S::AttackRange, 380},
        {S::BossDamage, 382},
        {S::IdleReward, 383},
        {S::ResearchSpeed, 210},
        {S::MeleeAttackDamage, 1052},
        {S::CharacterExp, 1053},
    };
    return table;
}

const engine::OrderedMap<eRelicType, int>& ClientConst::RelicToLocalizingKey()
{
    using R = eRelicType;
    static const engine::OrderedMap<eRelicType, int> table{
        {R::broomstick, 1154}, {R::crystalball, 1152}, {R::shoes, 1155},     {R::elixir, 1153},
        {R::necklace, 1156},   {R::mask, 1157},        {R::magicbook, 1158},
    };
    return table;
}

// The lists differ in length: Opal has a single key and the other types have three, so callers
// should go by the size of the vector and not assume three.
const engine::OrderedMap<eSynergyType, std::vector<int>>& ClientConst::SynergyTypeToLocalizingArray()
{
    using S = eSynergyType;
    static const engine::OrderedMap<eSynergyType, std::vector<int>> table{
        {S::Opal, {1038}},
        {S::Garnet, {1039, 1040, 1041}},
        {S::Sapphire, {1035, 1036, 1037}},
        {S::Ruby, {1042, 1043, 1044}},
        {S::Emerald, {1045, 1046, 1047}},
    };
    return table;
}

const engine::OrderedMap<ePlunderBonusType, int>& ClientConst::PlunderBonusTypeLocalizingKey()
{
    using P = ePlunderBonusType;
    static const engine::OrderedMap<ePlunderBonusType, int> table{
        {P::Dark, 284}, {P::Light, 285}, {P::Forest, 283}, {P::Battle, 286}};
    return table;
}

// Both callbacks are replaced together, and passing an empty one switches the full name off. They
// are kept for later calls, so whatever they capture must live as long as they stay set.
void ClientConst::SetStageNameSource(std::function<std::int64_t()> currentStageIndex,
                                     std::function<std::string(std::int64_t)> suffixName)
{
    StageNames() = {std::move(currentStageIndex), std::move(suffixName)};
}

// Builds the difficulty prefix plus the stage's own name. The result is empty, not an error, when
// no source is set or the index lies outside 1 to 800.
std::string ClientConst::GetCurrentStageToFullNameString()
{
    const StageNameSource& source = StageNames();
    // Calling an empty std::function would throw, so both are tested before either is used.
    if (!source.currentStageIndex || !source.suffixName)
        return {};
    // Eight difficulties of 100 stages each. Every prefix ends in a space, so the suffix can
    // follow directly.
    static constexpr std::array<std::string_view, 8> prefixes{
        "보통 ", "어려움 ", "매우 어려움 ", "악몽 1 ", "악몽 2 ", "악몽 3 ", "지옥 1 ", "지옥 2 "};
    const std::int64_t index = source.currentStageIndex();
    // The limit 800 is the eight prefixes times 100 stages; adding a prefix means raising it, and
    // removing one means lowering it, or the array would be read past its end.
    if (index < 1 || index > 800)
        return {};
    // Subtracting 1 keeps the hundredth stage in its own group: index 100 gives 99 / 100 = 0,
    // index 101 gives 1, and index 800 gives 7, the last prefix.
    return std::string(prefixes[static_cast<std::size_t>((index - 1) / 100)]) + source.suffixName(index);
}

// ==== Enumeration name maps (table loading) ====
namespace
{

// One row of a member list. The name is a view of a string literal, so the lists can be constexpr
// and need no allocation until the maps are built.
template <typename E>
struct EnumMember
{
    std::string_view name;
    E value;
};

// One map from the member list of an enumeration, sized for its member count.
template <typename E, std::size_t N>
ClientConst::EnumNameMap<E> OnGenerateEnumContainer(const EnumMember<E> (&members)[N])
{
    ClientConst::EnumNameMap<E> map;
    // N is deduced from the list, so a new row is counted without any number to update.
    map.reserve(N);
    // Each name is copied into a std::string key, which leaves the finished map independent of the
    // list.
    for (const auto& member : members)
        map.emplace(std::string(member.name), member.value);
    return map;
}

// The member lists, in the enumerations' value order.
constexpr EnumMember<eStatusType> eStatusTypeMembers[] = {
    {"AttackDamage", eStatusType::AttackDamage},
    {"AttackSpeed", eStatusType::AttackSpeed},
    {"HP", eStatusType::HP},
    {"HPRecovery", eStatusType::HPRecovery},
    {"CriticalProbability", eStatusType::CriticalProbability},
    {"CriticalDamage", eStatusType::CriticalDamage},
    {"DoubleShot", eStatusType::DoubleShot},
    {"TripleShot", eStatusType::TripleShot},
    {"AttackDamageRate", eStatusType::AttackDamageRate},
    {"PartnerDamageRate", eStatusType::PartnerDamageRate},
    {"SkillDamage", eStatusType::SkillDamage},
    {"GoldObtain", eStatusType::GoldObtain},
    {"Multishot", eStatusType::Multishot},
    {"HPRate", eStatusType::HPRate},
    {"Cooltime", eStatusType::Cooltime},
    {"MeleeAttackDamage", eStatusType::MeleeAttackDamage},
    {"PartnerAttackSpeed", eStatusType::PartnerAttackSpeed},
    {"CharacterExp", eStatusType::CharacterExp},
    {"Dodge", eStatusType::Dodge},
    {"IdleReward", eStatusType::IdleReward},
    {"BattleTime", eStatusType::BattleTime},
    {"MoveSpeed", eStatusType::MoveSpeed},
    {"AttackRange", eStatusType::AttackRange},
    {"SpeciaAttackRange", eStatusType::SpeciaAttackRange},
    {"BossDamage", eStatusType::BossDamage},
    {"ResearchSpeed", eStatusType::ResearchSpeed},
    {"ResearchPoint", eStatusType::ResearchPoint},
    {"ResearchToolRefilTime", eStatusType::ResearchToolRefilTime},
    {"MaxResearchTool", eStatusType::MaxResearchTool},
    {"End", eStatusType::End},
};
// End stands in the middle of this list, before Scorpion, Insect and Ghost, so it can't be taken
// as the closing row.
constexpr EnumMember<ePartnerType> ePartnerTypeMembers[] = {
    {"Raven", ePartnerType::Raven},       {"Duck", ePartnerType::Duck},
    {"Cat", ePartnerType::Cat},           {"Bat", ePartnerType::Bat},
    {"Mammalia", ePartnerType::Mammalia}, {"Owl", ePartnerType::Owl},
    {"Bird", ePartnerType::Bird},         {"Skeleton", ePartnerType::Skeleton},
    {"Snake", ePartnerType::Snake},       {"Butterfly", ePartnerType::Butterfly},
    {"Goldfish", ePartnerType::Goldfish}, {"Seahorse", ePartnerType::Seahorse},
    {"Fish", ePartnerType::Fish},         {"End", ePartnerType::End},
    {"Scorpion", ePartnerType::Scorpion}, {"Insect", ePartnerType::Insect},
    {"Ghost", ePartnerType::Ghost},
};
// The underscores and capitals are part of the key, so table text has to match them exactly. Most
// places come as an Afternoon and Night pair; the dungeons have a single row each.
constexpr EnumMember<eBackground> eBackgroundMembers[] = {
    {"Boss_Dungeon", eBackground::Boss_Dungeon},
    {"CombatPower_Dungeon", eBackground::CombatPower_Dungeon},
    {"Experiment_Dungeon", eBackground::Experiment_Dungeon},
    {"Gold_Dungeon", eBackground::Gold_Dungeon},
    {"Casino_Afternoon", eBackground::Casino_Afternoon},
    {"Casino_Night", eBackground::Casino_Night},
    {"Company_Afternoon", eBackground::Company_Afternoon},
    {"Company_Night", eBackground::Company_Night},
    {"Construction_Afternoon", eBackground::Construction_Afternoon},
    {"Construction_Night", eBackground::Construction_Night},
    {"Fighting_Afternoon", eBackground::Fighting_Afternoon},
    {"Fighting_Night", eBackground::Fighting_Night},
    {"Harlem_Afternoon", eBackground::Harlem_Afternoon},
    {"Harlem_Night", eBackground::Harlem_Night},
    {"Japan_Afternoon", eBackground::Japan_Afternoon},
    {"Japan_Night", eBackground::Japan_Night},
    {"Jungle_Afternoon", eBackground::Jungle_Afternoon},
    {"Jungle_Night", eBackground::Jungle_Night},
    {"Prison_Afternoon", eBackground::Prison_Afternoon},
    {"Prison_Night", eBackground::Prison_Night},
    {"Stadium_Afternoon", eBackground::Stadium_Afternoon},
    {"Stadium_Night", eBackground::Stadium_Night},
    {"Temple_Afternoon", eBackground::Temple_Afternoon},
    {"Temple_Night", eBackground::Temple_Night},
    {"Desert_Afternoon", eBackground::Desert_Afternoon},
    {"Desert_Night", eBackground::Desert_Night},
    {"Forest_Afternoon", eBackground::Forest_Afternoon},
    {"Forest_Night", eBackground::Forest_Night},
    {"Garden_Afternoon", eBackground::Garden_Afternoon},
    {"Garden_Night", eBackground::Garden_Night},
    {"Under_Dungeon", eBackground::Under_Dungeon},
    {"Palace_Afternoon", eBackground::Palace_Afternoon},
    {"Palace_Night", eBackground::Palace_Night},
    {"End", eBackground::End},
};
constexpr EnumMember<eEffectChainCondition> eEffectChainConditionMembers[] = {
    {"None", eEffectChainCondition::None},
    {"Enable", eEffectChainCondition::Enable},
    {"Disable", eEffectChainCondition::Disable},
    {"Overlap", eEffectChainCondition::Overlap},
};
// Several texts, such as "AttackDamage" and "HP", are also stat names. They don't clash because
// each enumeration gets a map of its own, but the caller has to pick the right map.
constexpr EnumMember<eQuestType> eQuestTypeMembers[] = {
    {"AttackDamage", eQuestType::AttackDamage},
    {"HP", eQuestType::HP},
    {"HPRecovery", eQuestType::HPRecovery},
    {"AttackSpeed", eQuestType::AttackSpeed},
    {"CriticalProbability", eQuestType::CriticalProbability},
    {"CriticalDamage", eQuestType::CriticalDamage},
    {"DoubleShotProbability", eQuestType::DoubleShotProbability},
    {"TripleshotProbability", eQuestType::TripleshotProbability},
    {"StageClear", eQuestType::StageClear},
    {"StageReach", eQuestType::StageReach},
    {"SummonEquip", eQuestType::SummonEquip},
    {"SummonPartner", eQuestType::SummonPartner},
    {"SummonSkill", eQuestType::SummonSkill},
    {"BossRush", eQuestType::BossRush},
    {"GoldDungeon", eQuestType::GoldDungeon},
    {"TownOffense", eQuestType::TownOffense},
    {"AbsoluteRing", eQuestType::AbsoluteRing},
    {"Kill", eQuestType::Kill},
    {"ChargingKill", eQuestType::ChargingKill},
};
constexpr EnumMember<eDailyQuestType> eDailyQuestTypeMembers[] = {
    {"Kill", eDailyQuestType::Kill},
    {"AnyStageClear", eDailyQuestType::AnyStageClear},
    {"BossRushClearCount", eDailyQuestType::BossRushClearCount},
    {"GoldDungeonClearCount", eDailyQuestType::GoldDungeonClearCount},
    {"AnySummon", eDailyQuestType::AnySummon},
    {"AdCount", eDailyQuestType::AdCount},
    {"DailyQuestClear", eDailyQuestType::DailyQuestClear},
};
// "Length" is a key like the others, so that text converts successfully even though it has no row
// in AssetData.
constexpr EnumMember<eAssetType> eAssetTypeMembers[] = {
    {"Coin", eAssetType::Coin},
    {"Gem", eAssetType::Gem},
    {"TraitPoint", eAssetType::TraitPoint},
    {"SchoolCredit", eAssetType::SchoolCredit},
    {"TreasureBronze", eAssetType::TreasureBronze},
    {"TreasureSilver", eAssetType::TreasureSilver},
    {"TreasureGold", eAssetType::TreasureGold},
    {"ResearchingPoint", eAssetType::ResearchingPoint},
    {"Voidness", eAssetType::Voidness},
    {"ManaStone", eAssetType::ManaStone},
    {"HorizonBomb", eAssetType::HorizonBomb},
    {"VerticalBomb", eAssetType::VerticalBomb},
    {"BossRushKey", eAssetType::BossRushKey},
    {"GoldDungeonKey", eAssetType::GoldDungeonKey},
    {"SBDKey", eAssetType::SBDKey},
    {"TownOffenseKey", eAssetType::TownOffenseKey},
    {"MasteryPoint", eAssetType::MasteryPoint},
    {"RewardBox1", eAssetType::RewardBox1},
    {"RewardBox2", eAssetType::RewardBox2},
    {"RewardBox3", eAssetType::RewardBox3},
    {"Character", eAssetType::Character},
    {"Equipment", eAssetType::Equipment},
    {"Partner", eAssetType::Partner},
    {"Skill", eAssetType::Skill},
    {"PlunderMaxStorage", eAssetType::PlunderMaxStorage},
    {"PlunderRewardCycle", eAssetType::PlunderRewardCycle},
    {"ManyGem", eAssetType::ManyGem},
    {"Length", eAssetType::Length},
};
// "ManaStone", "TraitPoint" and some others repeat asset names, yet they map to values of this
// enumeration and must not be cast to eAssetType.
constexpr EnumMember<eGuideConditionType> eGuideConditionTypeMembers[] = {
    {"RaceStage", eGuideConditionType::RaceStage},
    {"LoopStage", eGuideConditionType::LoopStage},
    {"BossStage", eGuideConditionType::BossStage},
    {"ContentsType", eGuideConditionType::ContentsType},
    {"QuestOrder", eGuideConditionType::QuestOrder},
    {"QuestState", eGuideConditionType::QuestState},
    {"StageEqual", eGuideConditionType::StageEqual},
    {"ManaStone", eGuideConditionType::ManaStone},
    {"ResearchingPoint", eGuideConditionType::ResearchingPoint},
    {"TreasureBronze", eGuideConditionType::TreasureBronze},
    {"SchoolCredit", eGuideConditionType::SchoolCredit},
    {"TraitPoint", eGuideConditionType::TraitPoint},
    {"MasteryPoint", eGuideConditionType::MasteryPoint},
};
// "Normal" and "End" convert here but have no entry in ContentsKeyRefillCount.
constexpr EnumMember<eContentsType> eContentsTypeMembers[] = {
    {"Normal", eContentsType::Normal},
    {"BossRush", eContentsType::BossRush},
    {"GoldDungeon", eContentsType::GoldDungeon},
    {"TownOffense", eContentsType::TownOffense},
    {"SBD", eContentsType::SBD},
    {"AbsoluteRing", eContentsType::AbsoluteRing},
    {"End", eContentsType::End},
};
constexpr EnumMember<eBlessType> eBlessTypeMembers[] = {
    {"GoldObtain", eBlessType::GoldObtain},
    {"AttackDamage", eBlessType::AttackDamage},
    {"Cooltime", eBlessType::Cooltime},
};
constexpr EnumMember<eTraitGrade> eTraitGradeMembers[] = {
    {"F", eTraitGrade::F}, {"E", eTraitGrade::E}, {"D", eTraitGrade::D}, {"C", eTraitGrade::C},
    {"B", eTraitGrade::B}, {"A", eTraitGrade::A}, {"S", eTraitGrade::S}, {"SS", eTraitGrade::SS},
};
constexpr EnumMember<eEncyclopedia_CollectionType> eEncyclopedia_CollectionTypeMembers[] = {
    {"Equipment", eEncyclopedia_CollectionType::Equipment},
    {"Skill", eEncyclopedia_CollectionType::Skill},
    {"Partner", eEncyclopedia_CollectionType::Partner},
    {"End", eEncyclopedia_CollectionType::End},
};
// The treasures are plain "Bronze", "Silver" and "Gold" here, while the asset list spells them
// "TreasureBronze" and so on; text meant for one map isn't found in the other.
constexpr EnumMember<ePlunderRewardType> ePlunderRewardTypeMembers[] = {
    {"Plunder", ePlunderRewardType::Plunder},
    {"Bronze", ePlunderRewardType::Bronze},
    {"Silver", ePlunderRewardType::Silver},
    {"Gold", ePlunderRewardType::Gold},
    {"Gem", ePlunderRewardType::Gem},
    {"ResearchTool", ePlunderRewardType::ResearchTool},
    {"RewardBox1", ePlunderRewardType::RewardBox1},
    {"RewardBox2", ePlunderRewardType::RewardBox2},
    {"RewardBox3", ePlunderRewardType::RewardBox3},
};
constexpr EnumMember<ePlunderQuestType> ePlunderQuestTypeMembers[] = {
    {"Plunder1", ePlunderQuestType::Plunder1},         {"Plunder2", ePlunderQuestType::Plunder2},
    {"Plunder3", ePlunderQuestType::Plunder3},         {"Plunder4", ePlunderQuestType::Plunder4},
    {"Plunder5", ePlunderQuestType::Plunder5},         {"Plunder6", ePlunderQuestType::Plunder6},
    {"Plunder7", ePlunderQuestType::Plunder7},         {"Plunder8", ePlunderQuestType::Plunder8},
    {"PlunderLevel", ePlunderQuestType::PlunderLevel},
};
constexpr EnumMember<ePurchasingType> ePurchasingTypeMembers[] = {
    {"Summon", ePurchasingType::Summon},     {"Package", ePurchasingType::Package},
    {"Periodic", ePurchasingType::Periodic}, {"Daily", ePurchasingType::Daily},
    {"Weekly", ePurchasingType::Weekly},     {"Currency", ePurchasingType::Currency},
};
// "Weekly" and "Daily" are also purchasing types, with separate values in a separate map.
constexpr EnumMember<eSeasonQuestType> eSeasonQuestTypeMembers[] = {
    {"Weekly", eSeasonQuestType::Weekly},
    {"Daily", eSeasonQuestType::Daily},
};
// The gold entry is spelled "GoldRushClear", unlike "GoldDungeonClearCount" among the daily
// quests.
constexpr EnumMember<eSeasonQuestMissionType> eSeasonQuestMissionTypeMembers[] = {
    {"IdleReward", eSeasonQuestMissionType::IdleReward},
    {"WeeklyAttendance", eSeasonQuestMissionType::WeeklyAttendance},
    {"SBDClear", eSeasonQuestMissionType::SBDClear},
    {"LibraryTileCrash", eSeasonQuestMissionType::LibraryTileCrash},
    {"SummonEquip", eSeasonQuestMissionType::SummonEquip},
    {"SummonPartner", eSeasonQuestMissionType::SummonPartner},
    {"SummonSkill", eSeasonQuestMissionType::SummonSkill},
    {"GoldRushClear", eSeasonQuestMissionType::GoldRushClear},
    {"BossRushClear", eSeasonQuestMissionType::BossRushClear},
    {"TownOffenseClear", eSeasonQuestMissionType::TownOffenseClear},
    {"AbsoluteRingClear", eSeasonQuestMissionType::AbsoluteRingClear},
    {"Kill", eSeasonQuestMissionType::Kill},
};
constexpr EnumMember<eSeasonPassType> eSeasonPassTypeMembers[] = {
    {"Normal", eSeasonPassType::Normal},
    {"Premium", eSeasonPassType::Premium},
};
// "None" is an ordinary key, so a table says it in words; an empty text has no entry.
constexpr EnumMember<eMissilePostEffectType> eMissilePostEffectTypeMembers[] = {
    {"None", eMissilePostEffectType::None},
    {"KnockBack", eMissilePostEffectType::KnockBack},
    {"Poison", eMissilePostEffectType::Poison},
    {"DecreaseAttackSpeed", eMissilePostEffectType::DecreaseAttackSpeed},
    {"DecreaseAttackDamage", eMissilePostEffectType::DecreaseAttackDamage},
    {"Ricochet", eMissilePostEffectType::Ricochet},
    {"Stun", eMissilePostEffectType::Stun},
};

// Groups the maps so that a single static builds them all. A new enumeration needs a member list,
// a field here filled from it, and a getter below.
struct EnumNameMaps
{
    ClientConst::EnumNameMap<eStatusType> StringToStatusType = OnGenerateEnumContainer(eStatusTypeMembers);
    ClientConst::EnumNameMap<ePartnerType> StringToPartnerType = OnGenerateEnumContainer(ePartnerTypeMembers);
    ClientConst::EnumNameMap<eBackground> StringToBackgroundType =
        OnGenerateEnumContainer(eBackgroundMembers);
    ClientConst::EnumNameMap<eEffectChainCondition> EffectChainType =
        OnGenerateEnumContainer(eEffectChainConditionMembers);
    ClientConst::EnumNameMap<eQuestType> QuestType = OnGenerateEnumContainer(eQuestTypeMembers);
    ClientConst::EnumNameMap<eDailyQuestType> DailyQuestType =
        OnGenerateEnumContainer(eDailyQuestTypeMembers);
    ClientConst::EnumNameMap<eAssetType> AssetType = OnGenerateEnumContainer(eAssetTypeMembers);
    ClientConst::EnumNameMap<eGuideConditionType> GuideConditionType =
        OnGenerateEnumContainer(eGuideConditionTypeMembers);
    ClientConst::EnumNameMap<eContentsType> ContentsType = OnGenerateEnumContainer(eContentsTypeMembers);
    ClientConst::EnumNameMap<eBlessType> BlessType = OnGenerateEnumContainer(eBlessTypeMembers);
    ClientConst::EnumNameMap<eTraitGrade> TraitGradeType = OnGenerateEnumContainer(eTraitGradeMembers);
    ClientConst::EnumNameMap<eEncyclopedia_CollectionType> StringToEncyclopediaType =
        OnGenerateEnumContainer(eEncyclopedia_CollectionTypeMembers);
    ClientConst::EnumNameMap<ePlunderRewardType> StringToPlunderRewardType =
        OnGenerateEnumContainer(ePlunderRewardTypeMembers);
    ClientConst::EnumNameMap<ePlunderQuestType> StringToPlunderQuestType =
        OnGenerateEnumContainer(ePlunderQuestTypeMembers);
    ClientConst::EnumNameMap<ePurchasingType> PurchasingType =
        OnGenerateEnumContainer(ePurchasingTypeMembers);
    ClientConst::EnumNameMap<eSeasonQuestType> SeasonQuestType =
        OnGenerateEnumContainer(eSeasonQuestTypeMembers);
    ClientConst::EnumNameMap<eSeasonQuestMissionType> SeasonQuestMissionType =
        OnGenerateEnumContainer(eSeasonQuestMissionTypeMembers);
    ClientConst::EnumNameMap<eSeasonPassType> SeasonPassType =
        OnGenerateEnumContainer(eSeasonPassTypeMembers);
    ClientConst::EnumNameMap<eMissilePostEffectType> MissilePostEffectType =
        OnGenerateEnumContainer(eMissilePostEffectTypeMembers);
};

// The first call builds every map, even if only one is wanted. After that they are const, so the
// references given out by the getters stay valid and unchanged.
const EnumNameMaps& EnumMaps()
{
    static const EnumNameMaps maps;
    return maps;
}

} // namespace

// Called for its side effect of building the maps. A second call finds them built and does
// nothing.
void ClientConst::InitializeEnumConverter()
{
    EnumMaps();
}

// StatusSpritePath walks this map to form its icon paths, so the keys serve as file names as well
// as table text.
const ClientConst::EnumNameMap<eStatusType>& ClientConst::StringToStatusType()
{
    return EnumMaps().StringToStatusType;
}

// The value found can go on to PartnerTypeToLocalizingKey: "Raven" leads to key 40. "End" converts
// too but has no text key.
const ClientConst::EnumNameMap<ePartnerType>& ClientConst::StringToPartnerType()
{
    return EnumMaps().StringToPartnerType;
}

const ClientConst::EnumNameMap<eBackground>& ClientConst::StringToBackgroundType()
{
    return EnumMaps().StringToBackgroundType;
}

const ClientConst::EnumNameMap<eEffectChainCondition>& ClientConst::EffectChainType()
{
    return EnumMaps().EffectChainType;
}

const ClientConst::EnumNameMap<eQuestType>& ClientConst::QuestType()
{
    return EnumMaps().QuestType;
}

const ClientConst::EnumNameMap<eDailyQuestType>& ClientConst::DailyQuestType()
{
    return EnumMaps().DailyQuestType;
}

// Converting a name doesn't promise display data: "MasteryPoint" is found here, yet AssetData has
// no row for it.
const ClientConst::EnumNameMap<eAssetType>& ClientConst::AssetType()
{
    return EnumMaps().AssetType;
}

const ClientConst::EnumNameMap<eGuideConditionType>& ClientConst::GuideConditionType()
{
    return EnumMaps().GuideConditionType;
}

const ClientConst::EnumNameMap<eContentsType>& ClientConst::ContentsType()
{
    return EnumMaps().ContentsType;
}

const ClientConst::EnumNameMap<eBlessType>& ClientConst::BlessType()
{
    return EnumMaps().BlessType;
}

// Each grade this map can yield has a row in both GradeSignAttributes and TraitGradeSpriteCode, so
// a converted grade can be looked up there directly.
const ClientConst::EnumNameMap<eTraitGrade>& ClientConst::TraitGradeType()
{
    return EnumMaps().TraitGradeType;
}

const ClientConst::EnumNameMap<eEncyclopedia_CollectionType>& ClientConst::StringToEncyclopediaType()
{
    return EnumMaps().StringToEncyclopediaType;
}

const ClientConst::EnumNameMap<ePlunderRewardType>& ClientConst::StringToPlunderRewardType()
{
    return EnumMaps().StringToPlunderRewardType;
}

const ClientConst::EnumNameMap<ePlunderQuestType>& ClientConst::StringToPlunderQuestType()
{
    return EnumMaps().StringToPlunderQuestType;
}

const ClientConst::EnumNameMap<ePurchasingType>& ClientConst::PurchasingType()
{
    return EnumMaps().PurchasingType;
}

const ClientConst::EnumNameMap<eSeasonQuestType>& ClientConst::SeasonQuestType()
{
    return EnumMaps().SeasonQuestType;
}

const ClientConst::EnumNameMap<eSeasonQuestMissionType>& ClientConst::SeasonQuestMissionType()
{
    return EnumMaps().SeasonQuestMissionType;
}

const ClientConst::EnumNameMap<eSeasonPassType>& ClientConst::SeasonPassType()
{
    return EnumMaps().SeasonPassType;
}

const ClientConst::EnumNameMap<eMissilePostEffectType>& ClientConst::MissilePostEffectType()
{
    return EnumMaps().MissilePostEffectType;
}

// ==== end of enumeration name maps ====
