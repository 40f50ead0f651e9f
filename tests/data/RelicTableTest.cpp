/*
 * Loads a generated catalogue of 28 relics and checks how the table groups them by kind, which
 * ones can still be drawn, what is owned or equipped, and which skill objects relics receive. The
 * catalogue is fixed once loaded, while ownership and equipment come from a fake save that the
 * tests change between queries, so the same table gives different answers. Further tests feed in
 * small broken catalogues and compare the one defect each must cause. The skill tests load the
 * skill table together with the relic table, since skill keys are resolved during the load.
 */
#include "data/RelicTable.h"

#include "DatabaseFolder.h"
#include "data/RelicDataComparer.h"
#include "data/SkillTable.h"

#include <gtest/gtest.h>

namespace
{

constexpr std::string_view Header =
    "Index,Type,NameKey,InfoKey,SkillKey,IconPath,Coefficient,DisableIconPath,EnabledTagIconPath";

// Relics 1 to 28, four of each kind in index order; relic 1 has a constant coefficient.
std::vector<std::string> FullCatalogue()
{
    std::vector<std::string> lines{std::string(Header)};
    for (int index = 1; index <= 28; ++index)
    {
        // Integer division gives four indexes to a kind: 4 yields 3 / 4 + 1 = 1, 5 yields 4 / 4 +
        // 1 = 2 and 28 yields 27 / 4 + 1 = 7.
        const int type = (index - 1) / 4 + 1;
        // Relic 5 gets name key 0 so that the comparer test has a hash of 0 to look for; the
        // others get 100 plus their index. The skill key is 0, meaning none. The tag and disabled
        // icons depend on the kind alone, the main icon on the index.
        lines.push_back(fmt::format(
            "{},{},{},9,0,Icons/Relic/R{}.png,{},Icons/Relic/Kind{}_G.png,Icons/Relic/Tag{}.png", index, type,
            index == 5 ? 0 : 100 + index, index, index == 1 ? "7" : "x*2", type, type));
    }
    return lines;
}

// Holds the folder and the fake save for tests that load the full catalogue. The save is never
// passed to the table, yet the table's queries answer from it, so a test arranges ownership
// through Own or the save's members before it asks.
class RelicTableTest : public testing::Test
{
protected:
    RelicTable& LoadCatalogue()
    {
        const auto lines = FullCatalogue();
        folder.WriteLines("RelicTable", std::vector<std::string_view>(lines.begin(), lines.end()));
        const DataLoadReport report = folder.Load(data_test::DatabaseFolder::Registry<RelicTable>());
        // A fatal ASSERT cannot be used here, because it returns without a value and this function
        // returns a reference.
        EXPECT_TRUE(report.Ok()) << report.DefectText();
        return DataManager::Get<RelicTable>();
    }
    // Gives each relic level 3 under its index as decimal text, the key form the save uses.
    // Calling it again for an owned relic sets the level back to 3.
    void Own(std::initializer_list<int> relics)
    {
        for (const int relic : relics)
            save.relics.insert_or_assign(std::to_string(relic), 3);
    }

    data_test::DatabaseFolder folder;
    data_test::FakeProgressSave save;
};

TEST_F(RelicTableTest, GroupsRelicsByKindWithTheIconsOfTheKindsFirstRow)
{
    RelicTable& table = LoadCatalogue();
    EXPECT_EQ(table.RelicDataCounts(), 28u);
    const auto* shoes = table.Item(eRelicType::shoes);
    ASSERT_NE(shoes, nullptr);
    // Shoes is kind 3, so its block runs from (3 - 1) * 4 + 1 = 9 to 12.
    EXPECT_EQ((*shoes)[0]->Index, 9);
    EXPECT_EQ((*shoes)[3]->Index, 12);
    EXPECT_EQ(*table.GetRelicDisabledIconPath(eRelicType::shoes), "Icons/Relic/Kind3_G.png");
    EXPECT_EQ(*table.GetRelicEnabledTagIconPath(eRelicType::magicbook), "Icons/Relic/Tag7.png");
    EXPECT_EQ(table.GetRelicDisabledIconPath(eRelicType::End), nullptr);
    EXPECT_EQ(table.Item(eRelicType::End), nullptr);
    EXPECT_EQ(table.Item(29), nullptr);
    // A constant coefficient does not depend on the level.
    EXPECT_FALSE(table.Item(1)->isRequiredCoefficient());
    EXPECT_TRUE(table.Item(2)->isRequiredCoefficient());
    EXPECT_FLOAT_EQ(table.Item(2)->GetCoefficient(4), 8.0f);
    EXPECT_EQ(table.Item(2)->IndexToString, "2");
}

TEST_F(RelicTableTest, WithNothingOwnedEveryKindIsDrawableAndTheFirstDrawIsNext)
{
    RelicTable& table = LoadCatalogue();
    const auto& drawable = table.DrawableRelicDatasConfiguration();
    // End stands for no kind here: nothing is held, so there is no highest one.
    EXPECT_EQ(drawable.HighestType_Among_Holdings, eRelicType::End);
    EXPECT_EQ(drawable.DrawableDatas.size(), 28u);
    ASSERT_EQ(drawable.DrawableDatasByType.size(), 7u);
    for (const auto& [type, relics] : drawable.DrawableDatasByType)
        EXPECT_EQ(relics.size(), 4u) << static_cast<int>(type);
}

TEST_F(RelicTableTest, OwnedRelicsLeaveTheDrawableViewAndAFullKindDisappears)
{
    RelicTable& table = LoadCatalogue();
    // Relics 5 to 8 are the whole crystalball kind, and 18 is the second necklace, as (18 - 1) / 4
    // + 1 = 5. The order in the call is mixed because the result must not depend on it.
    Own({6, 5, 18, 7, 8});
    const auto& drawable = table.DrawableRelicDatasConfiguration();
    EXPECT_EQ(drawable.HighestType_Among_Holdings, eRelicType::necklace);
    // Five of the 28 are owned, which leaves 23.
    EXPECT_EQ(drawable.DrawableDatas.size(), 23u);
    EXPECT_FALSE(drawable.DrawableDatasByType.contains(eRelicType::crystalball));
    std::vector<eRelicType> kinds;
    for (const auto& [type, relics] : drawable.DrawableDatasByType)
        kinds.push_back(type);
    // The kinds come out in ascending order with the exhausted kind 2 left out, not present with
    // an empty list.
    EXPECT_EQ(kinds,
              (std::vector<eRelicType>{eRelicType::broomstick, eRelicType::shoes, eRelicType::elixir,
                                       eRelicType::necklace, eRelicType::mask, eRelicType::magicbook}));
    const auto& necklaces = drawable.DrawableDatasByType.at(eRelicType::necklace);
    ASSERT_EQ(necklaces.size(), 3u);
    // The remaining necklaces close up in index order: with 18 owned, 19 moves to the second
    // place.
    EXPECT_EQ(necklaces[0]->Index, 17);
    EXPECT_EQ(necklaces[1]->Index, 19);
    // Every read starts again from the save.
    save.relics.clear();
    EXPECT_EQ(table.DrawableRelicDatasConfiguration().DrawableDatas.size(), 28u);
}

TEST_F(RelicTableTest, AnOwnedIndexWithoutARowIsSkippedWithAWarning)
{
    RelicTable& table = LoadCatalogue();
    // The log is created after the load, so the two warnings counted below come from reading the
    // view.
    data_test::WarningLog log;
    Own({99, 3});
    // A key that is not a number is skipped like an unknown index. Of the three owned entries only
    // relic 3 counts, hence 28 - 1 = 27 drawable and broomstick as the highest kind held.
    save.relics.insert_or_assign("three", 1);
    const auto& drawable = table.DrawableRelicDatasConfiguration();
    EXPECT_EQ(drawable.HighestType_Among_Holdings, eRelicType::broomstick);
    EXPECT_EQ(drawable.DrawableDatas.size(), 27u);
    ASSERT_EQ(log.warnings.size(), 2u);
    EXPECT_EQ(log.warnings[0], "the save owns relic \"99\", which is not in the relic table; it is skipped");
    EXPECT_FALSE(table.TargetTypeRelicExist_In_Inventory(eRelicType::magicbook));
    EXPECT_TRUE(table.TargetTypeRelicExist_In_Inventory(eRelicType::broomstick));
}

TEST_F(RelicTableTest, EquipAndOwnershipQueriesReadTheSave)
{
    RelicTable& table = LoadCatalogue();
    Own({2, 3, 9});
    // Slot n - 1 belongs to kind n, and 0 marks an empty slot: relic 2 is equipped for kind 1 and
    // relic 9 for kind 3, while relic 3 is owned only.
    save.selectedRelics = {2, 0, 9, 0, 0, 0, 0};
    struct Case
    {
        int type;
        std::int64_t equipped;
    };
    // An empty slot reads 0, but a number outside kinds 1 to 7 reads -1, so callers can tell the
    // two apart.
    for (const Case c :
         {Case{1, 2}, Case{2, 0}, Case{3, 9}, Case{7, 0}, Case{0, -1}, Case{8, -1}, Case{-3, -1}})
        EXPECT_EQ(table.GetEquippedIndexByType(c.type), c.equipped) << c.type;
    EXPECT_EQ(table.GetEquippedIndexByType(eRelicType::End), -1);
    EXPECT_EQ(table.GetEquippedIndexByType(eRelicType::shoes), 9);
    EXPECT_TRUE(table.IsEquippedRelic(9));
    EXPECT_FALSE(table.IsEquippedRelic(3));
    std::int64_t level = 0;
    EXPECT_TRUE(table.RelicExists_In_Inventory(3, level));
    EXPECT_EQ(level, 3);
    EXPECT_FALSE(table.RelicExists_In_Inventory(4, level));
    // A relic that is not owned overwrites the level with -1, so the 3 from the previous call does
    // not linger.
    EXPECT_EQ(level, -1);
    // Owned and another of its kind equipped; owned and equipped; not owned although its slot is empty.
    EXPECT_TRUE(table.RelicExist_But_Not_Equipped(3));
    EXPECT_FALSE(table.RelicExist_But_Not_Equipped(2));
    EXPECT_FALSE(table.RelicExist_But_Not_Equipped(5));
    // This overload compares with the slot of the kind passed in, not with the relic's own kind.
    // Relic 2 is owned and the crystalball slot holds 0, so it counts as not equipped there; the
    // broomstick slot holds 2, so the next call is false.
    EXPECT_TRUE(table.RelicExist_But_Not_Equipped(eRelicType::crystalball, 2));
    EXPECT_FALSE(table.RelicExist_But_Not_Equipped(eRelicType::broomstick, 2));
}

TEST(RelicDataComparer, OrdersByIndexAndHashesNameKeyTimesIndex)
{
    data_test::DatabaseFolder folder;
    const auto lines = FullCatalogue();
    folder.WriteLines("RelicTable", std::vector<std::string_view>(lines.begin(), lines.end()));
    ASSERT_TRUE(folder.Load(data_test::DatabaseFolder::Registry<RelicTable>()).Ok());
    const RelicTable& table = DataManager::Get<RelicTable>();
    const RelicDataComparer comparer;
    EXPECT_EQ(comparer.Compare(*table.Item(3), *table.Item(4)), -1);
    EXPECT_EQ(comparer.Compare(*table.Item(4), *table.Item(3)), 1);
    EXPECT_EQ(comparer.Compare(*table.Item(4), *table.Item(4)), 0);
    EXPECT_TRUE(table.Item(4)->Equals(4));
    EXPECT_FALSE(table.Item(4)->Equals(*table.Item(3)));
    // Name key 0 times index 5 gives 0. Relic 3 has name key 103, so its hash is 103 * 3 = 309.
    EXPECT_EQ(comparer.GetHashCode(*table.Item(5)), 0);
    EXPECT_EQ(comparer.GetHashCode(*table.Item(3)), 103 * 3);
}

// One broken catalogue without its header, and the full text of the single defect it must cause.
struct BrokenCase
{
    // The views point at string literals, which outlive the stored test parameters; a view of a
    // temporary string would dangle by the time the test runs.
    std::vector<std::string_view> rows;
    std::string defect;
};

class RelicTableBroken : public testing::TestWithParam<BrokenCase>
{
};

TEST_P(RelicTableBroken, TheLoadFailsOnTheRowThatBreaksTheCatalogue)
{
    data_test::DatabaseFolder folder;
    std::vector<std::string_view> lines{Header};
    lines.insert(lines.end(), GetParam().rows.begin(), GetParam().rows.end());
    folder.WriteLines("RelicTable", lines);
    const auto defects = data_test::Defects(folder.Load(data_test::DatabaseFolder::Registry<RelicTable>()));
    // Comparing the whole list also proves that the broken row causes no follow-up defects.
    EXPECT_EQ(defects, (std::vector<std::string>{GetParam().defect}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RelicTableBroken,
    testing::Values(
        BrokenCase{{"1,1,1,1,0,i,x,d,t", "2,2,1,1,0,i,x,d,t", "3,1,1,1,0,i,x,d,t"},
                   "RelicTable, row 3 (line 4), column \"Type\": the rows of relic kind 1 must form one "
                   "block"},
        BrokenCase{{"1,1,1,1,0,i,x,d,t", "2,1,1,1,0,i,x,d,t", "3,1,1,1,0,i,x,d,t", "4,1,1,1,0,i,x,d,t",
                    "5,1,1,1,0,i,x,d,t"},
                   "RelicTable, row 5 (line 6), column \"Type\": relic kind 1 has more than 4 relics"},
        BrokenCase{{"7,2,1,1,3,i,x,d,t"},
                   "RelicTable, row 7 (line 2), column \"SkillKey\": relic 7 has a skill of its own and "
                   "takes no skill key"},
        BrokenCase{{"2,1,1,1,0,i,x,d,t", "1,1,1,1,0,i,x,d,t"},
                   "RelicTable, row 1 (line 3), column \"Index\": relic rows must be in ascending index "
                   "order; 1 follows 2"},
        BrokenCase{{"1,one,1,1,0,i,x,d,t"},
                   "RelicTable, row 1 (line 2), column \"Type\": \"one\" is not a 32-bit integer"}));

} // namespace

namespace
{

// Loads the skill table and the relic table together, with relic 1's skill key chosen by the test,
// and keeps a save from which the skills read the relic's level.
class RelicTableSkills : public testing::Test
{
protected:
    DataLoadReport Load(int skillOfRelic1)
    {
        folder.WriteSkills({{2, "Ignite"}, {21, "HeavensRage"}});
        std::vector<std::string> lines = FullCatalogue();
        // Element 0 is the header, so element 1 is relic 1. Its row is replaced whole, which also
        // turns its constant coefficient into x*2.
        lines[1] =
            fmt::format("1,1,101,9,{},Icons/Relic/R1.png,x*2,Icons/Relic/Kind1_G.png,Icons/Relic/Tag1.png",
                        skillOfRelic1);
        folder.WriteLines("RelicTable", std::vector<std::string_view>(lines.begin(), lines.end()));
        // Both tables are registered because a nonzero skill key has to be found in the skill
        // table for the load to succeed.
        return folder.Load(data_test::DatabaseFolder::Registry<SkillTable, RelicTable>());
    }

    data_test::DatabaseFolder folder;
    data_test::FakeProgressSave save;
};

TEST_F(RelicTableSkills, ARelicWithASkillKeyCastsANewObjectOfThatSkillsClass)
{
    ASSERT_TRUE(Load(2).Ok());
    const RelicTable& relics = DataManager::Get<RelicTable>();
    const SkillObject* skill = relics.GetSkillData(1);
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(skill->ClassName(), "Ignite");
    EXPECT_EQ(skill->GetIndex(), 2);
    // The relic's object shares the data row with the skill table's object; only the object itself
    // is separate.
    EXPECT_EQ(skill->GetData(), DataManager::Get<SkillTable>().GetSkillData(2));
    EXPECT_NE(skill, DataManager::Get<SkillTable>().Item(2)) << "the relic has an object of its own";
    ASSERT_TRUE(skill->IsContentsSkill());
    const ContentsBasedSkillConfig& config = *skill->GetContentsSkillConfig();
    EXPECT_EQ(config.ContentType(), eContentsBasedSkillType::Relic);
    EXPECT_EQ(config.Index(), 1);
    EXPECT_FALSE(config.RequiredCoefficientForCooltime());
    EXPECT_FALSE(config.RequiredCustomCooltime());
    // The skill runs at the player's level of the relic, read when asked.
    EXPECT_EQ(config.Level(), 1);
    save.relics.insert_or_assign("1", 12);
    EXPECT_EQ(config.Level(), 12);
    // Relic 2 has skill key 0 and no skill of its own, so it has no skill object.
    EXPECT_EQ(relics.GetSkillData(2), nullptr);
}

TEST_F(RelicTableSkills, TheMysticAndInvincibleRelicsGetTheirSkillsByClassName)
{
    ASSERT_TRUE(Load(0).Ok());
    const RelicTable& relics = DataManager::Get<RelicTable>();
    const SkillObject* mystic = relics.GetSkillData(27);
    ASSERT_NE(mystic, nullptr);
    EXPECT_EQ(mystic->ClassName(), "Relic_RandomMystic");
    // These skills do not come from the skill table: they carry index 999 and have no data row.
    EXPECT_EQ(mystic->GetIndex(), 999);
    EXPECT_EQ(mystic->GetData(), nullptr);
    const ContentsBasedSkillConfig& cooldown = *mystic->GetContentsSkillConfig();
    EXPECT_TRUE(cooldown.RequiredCoefficientForCooltime());
    save.relics.insert_or_assign("27", 5);
    // Relic 27's coefficient x*2 at level 5, in seconds.
    EXPECT_FLOAT_EQ(cooldown.GetCoefficientForCooltime(), 10.0f);
    const SkillObject* invincible = relics.GetSkillData(7);
    ASSERT_NE(invincible, nullptr);
    EXPECT_EQ(invincible->ClassName(), "Relic_Invincible");
    EXPECT_FALSE(invincible->GetContentsSkillConfig()->RequiredCoefficientForCooltime());
    // Relic 1 was loaded with key 0, so only relics 7 and 27 have skills.
    EXPECT_EQ(relics.GetRelicSkills().size(), 2u);
}

TEST_F(RelicTableSkills, ASkillKeyWithoutASkillRowFailsTheLoad)
{
    // The folder holds skills 2 and 21 only, so key 5 finds nothing.
    EXPECT_EQ(data_test::Defects(Load(5)),
              (std::vector<std::string>{
                  "RelicTable, row 1 (line 2), column \"SkillKey\": skill 5 is not in the skill table"}));
}

} // namespace
