#include "core/ClientConst.h"

#include "engine/Log.h"

#include <charconv>
#include <stdexcept>
#include <system_error>
#include <unordered_map>

namespace
{

struct NumberCache
{
    struct Hash
    {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };

    NumberCache()
    {
        texts.reserve(ClientConst::NumberCacheSize + 1);
        texts.emplace_back();
        for (std::int64_t n = 1; n <= ClientConst::NumberCacheSize; ++n)
        {
            texts.push_back(std::to_string(n));
            numbers.emplace(texts.back(), n);
        }
    }

    std::vector<std::string> texts; // index n holds the text of n
    std::unordered_map<std::string, std::int64_t, Hash, std::equal_to<>> numbers;
};

const NumberCache& Numbers()
{
    static const NumberCache cache;
    return cache;
}

struct StageNameSource
{
    std::function<std::int64_t()> currentStageIndex;
    std::function<std::string(std::int64_t)> suffixName;
};

StageNameSource& StageNames()
{
    static StageNameSource source;
    return source;
}

ClientConst::DeploymentSettings& Deployment()
{
    static ClientConst::DeploymentSettings settings;
    return settings;
}

std::string& CacheDirectory()
{
    static std::string path;
    return path;
}

// CRC-32 (IEEE) of the name, the id scheme of our animator parameters.
std::uint32_t Crc32(std::string_view text)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char c : text)
    {
        crc ^= c;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

} // namespace

bool ClientConst::Initialize(const std::filesystem::path& dataFolder)
{
    const std::filesystem::path cache = dataFolder / "Cache";
    std::error_code error;
    std::filesystem::create_directories(cache, error);
    if (error || !std::filesystem::is_directory(cache, error))
    {
        engine::Log::Error("cannot create the cache folder {}: {}", cache.string(),
                           error ? error.message() : "not a folder");
        return false;
    }
    std::string path = dataFolder.generic_string();
    if (!path.empty() && path.back() == '/')
        path.pop_back();
    CacheDirectory() = path + "/Cache/";
    Numbers();
    InitializeEnumConverter();
    return true;
}

const std::string& ClientConst::CacheDirectoryPath()
{
    return CacheDirectory();
}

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

const std::string& ClientConst::LongToString(std::int64_t n)
{
    if (!HasLongToString(n))
        throw std::out_of_range("no cached text for " + std::to_string(n) + " (1 to 200 only)");
    return Numbers().texts[static_cast<std::size_t>(n)];
}

std::int64_t ClientConst::StringToLong(std::string_view text)
{
    if (const auto n = TryStringToLong(text))
        return *n;
    throw std::out_of_range("no cached number for \"" + std::string(text) + "\" (\"1\" to \"200\" only)");
}

std::optional<std::int64_t> ClientConst::TryStringToLong(std::string_view text)
{
    const auto& numbers = Numbers().numbers;
    const auto found = numbers.find(text);
    if (found == numbers.end())
        return std::nullopt;
    return found->second;
}

const std::array<std::int64_t, 101>& ClientConst::RequireSummonItemLevelEXP()
{
    static const std::array<std::int64_t, 101> costs = []
    {
        std::array<std::int64_t, 101> values{};
        constexpr std::int64_t first[] = {1, 2, 3, 4, 5, 7, 9, 11, 13, 15};
        for (std::size_t level = 0; level < values.size(); ++level)
            values[level] = level < std::size(first) ? first[level] : 15;
        values[100] = 5;
        return values;
    }();
    return costs;
}

DateTime ClientConst::AttendanceEventStartedDate()
{
    using namespace std::chrono;
    return DateTime{sys_days{year{2023} / March / 24}};
}

DateTime ClientConst::AttendanceEventEndDate()
{
    using namespace std::chrono;
    return DateTime{sys_days{year{2123} / March / 24}};
}

engine::Vector3& ClientConst::ViewOffset()
{
    static engine::Vector3 offset{0.0f, 3.0f, 0.0f};
    return offset;
}

const std::array<engine::Vector3, 8>& ClientConst::PartnerOffset()
{
    static const std::array<engine::Vector3, 8> offsets{
        engine::Vector3{1.3f, 1.55f},   engine::Vector3{1.63f, -1.0f},  engine::Vector3{-2.1f, 1.55f},
        engine::Vector3{-3.25f, 0.22f}, engine::Vector3{-1.63f, -1.0f}, engine::Vector3{-2.48f, 1.25f},
        engine::Vector3{-3.29f, 1.67f}, engine::Vector3{-2.48f, 0.3f}};
    return offsets;
}

int ClientConst::AnimatorParameterId(std::string_view name)
{
    return static_cast<int>(Crc32(name));
}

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

int ClientConst::AttackTriggerHash()
{
    static const int id = AnimatorParameterId("AttackTrigger");
    return id;
}

const engine::OrderedMap<eAssetType, AssetData>& ClientConst::AssetData()
{
    using A = eAssetType;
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

const engine::OrderedMap<eGradeType, int>& ClientConst::GradeToLocalizingKey()
{
    using G = eGradeType;
    static const engine::OrderedMap<eGradeType, int> table{
        {G::Common, 25},    {G::Uncommon, 26}, {G::Rare, 27},   {G::Epic, 28},
        {G::Legendary, 29}, {G::Mystic, 30},   {G::Exotic, 31},
    };
    return table;
}

const engine::OrderedMap<eTraitGrade, TraitGradeSignAttribute>& ClientConst::GradeSignAttributes()
{
    using T = eTraitGrade;
    static const engine::OrderedMap<eTraitGrade, TraitGradeSignAttribute> table{
        {T::F, {"F", {0.2924528f, 0.2924528f, 0.2924528f, 1.0f}}},
        {T::E, {"E", {0.6037736f, 0.6037736f, 0.6037736f, 1.0f}}},
        {T::D, {"D", {0.1843f, 1.0f, 0.2417f, 1.0f}}},
        {T::C, {"C", {0.1843f, 0.367f, 1.0f, 1.0f}}},
        {T::B, {"B", {1.0f, 0.8548601f, 0.2688679f, 1.0f}}},
        {T::A, {"A", {1.0f, 0.1843f, 0.763f, 1.0f}}},
        {T::S, {"S", {0.1843f, 1.0f, 0.9693f, 1.0f}}},
        {T::SS, {"SS", {1.0f, 0.1839f, 0.1839f, 1.0f}}},
    };
    return table;
}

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

const engine::OrderedMap<int, int>& ClientConst::SkillSlotToUnlockLocalizingKey()
{
    static const engine::OrderedMap<int, int> table{{1, 397}, {2, 398}, {3, 399}, {4, 400}, {5, 401}};
    return table;
}

const engine::OrderedMap<int, int>& ClientConst::PartnerSlotToUnlockLocalizingKey()
{
    static const engine::OrderedMap<int, int> table{{1, 402}, {2, 403}, {3, 404}, {4, 405}};
    return table;
}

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

const engine::OrderedMap<eContentsType, int>& ClientConst::ContentsKeyRefillCount()
{
    using C = eContentsType;
    static const engine::OrderedMap<eContentsType, int> table{
        {C::BossRush, 2}, {C::GoldDungeon, 2}, {C::TownOffense, 2}, {C::SBD, 2}, {C::AbsoluteRing, 1},
    };
    return table;
}

const std::vector<ClientConst::RewardCountRange>& ClientConst::SBDRwardProbability()
{
    static const std::vector<RewardCountRange> ranges{{0.41f, 1, 2}, {0.2f, 2, 11}, {0.39f, 11, 31}};
    return ranges;
}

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

void ClientConst::SetStageNameSource(std::function<std::int64_t()> currentStageIndex,
                                     std::function<std::string(std::int64_t)> suffixName)
{
    StageNames() = {std::move(currentStageIndex), std::move(suffixName)};
}

std::string ClientConst::GetCurrentStageToFullNameString()
{
    const StageNameSource& source = StageNames();
    if (!source.currentStageIndex || !source.suffixName)
        return {};
    static constexpr std::array<std::string_view, 8> prefixes{
        "보통 ", "어려움 ", "매우 어려움 ", "악몽 1 ", "악몽 2 ", "악몽 3 ", "지옥 1 ", "지옥 2 "};
    const std::int64_t index = source.currentStageIndex();
    if (index < 1 || index > 800)
        return {};
    return std::string(prefixes[static_cast<std::size_t>((index - 1) / 100)]) + source.suffixName(index);
}

// ==== Enumeration name maps (table loading) ====
void ClientConst::InitializeEnumConverter() {}
// ==== end of enumeration name maps ====
