/*
 * Checks the effect values and translated texts of an equipment item, with the equipment and
 * localisation tables loaded together. The fixture routes the current language through its own
 * field, so a test switches language by assigning to it.
 */
#include "data/EquipmentData.h"

#include "TableFolder.h"
#include "TablesTogether.h"
#include "data/EquipmentTable.h"
#include "data/LocalizingManager.h"
#include "data/LocalizingTable.h"

#include <gtest/gtest.h>

namespace
{

class EquipmentDataTest : public ::testing::Test
{
protected:
    EquipmentDataTest()
    {
        folder.Table("EquipmentTable",
                     {"Index,NameKey,Type,Grade,EffectEquip,EffectOwn,IconPath,EffectOwnKey,EffectEquipKey",
                      "1,10,1,0,2,2,Icons/W.png,20,21"});
        folder.Table("LocalizingTable",
                     {"Index,KR,EN,JP,CN1,CN2", "20,보유 {0},Own {0},所持 {0},持有 {0},持有 {0}",
                      "21,장착 {0},Equip {0},装備 {0},裝備 {0},装备 {0}"});
        // A constructor cannot use the ASSERT macros, which return from the function, so a failed
        // load is only recorded here.
        const DataLoadReport report = data_test::LoadTogether<EquipmentTable, LocalizingTable>();
        EXPECT_TRUE(report.Ok()) << report.DefectText();
        LocalizingManager::SetLanguageSource([this] { return language; });
    }
    // The language source captures this, so it must be cleared before the fixture is gone.
    ~EquipmentDataTest() override { LocalizingManager::SetLanguageSource({}); }

    const Data::EquipmentData& Weapon() const { return *DataManager::Get<EquipmentTable>().Item(1); }

    // Members are destroyed in reverse order, so being declared first makes this one go last,
    // after the folder.
    data_test::UnloadTablesAtEnd unload;
    data_test::TableFolder folder;
    eLanguage language = eLanguage::English;
};

TEST_F(EquipmentDataTest, TheTopLevelMultipliesOwningBy100AndEquippingBy10)
{
    EXPECT_DOUBLE_EQ(Weapon().GetEffectOwn(99), 2);
    // The jump comes exactly at level 100: owning goes from 2 to 2 * 100 = 200, equipping from 2
    // to 2 * 10 = 20.
    EXPECT_DOUBLE_EQ(Weapon().GetEffectOwn(100), 200);
    EXPECT_DOUBLE_EQ(Weapon().GetEffectEquip(99), 2);
    EXPECT_DOUBLE_EQ(Weapon().GetEffectEquip(100), 20);
}

TEST_F(EquipmentDataTest, ALanguageSwitchRefreshesBothTexts)
{
    EXPECT_EQ(Weapon().GetEffectOwnString(100), "Own 200.0");
    EXPECT_EQ(Weapon().GetEffectEquipString(100), "Equip 20.0");
    language = eLanguage::Korean;
    // Same item and level as before, so a text kept from the English call would show up here.
    EXPECT_EQ(Weapon().GetEffectOwnString(100), "보유 200.0");
    EXPECT_EQ(Weapon().GetEffectEquipString(100), "장착 20.0");
    EXPECT_EQ(Weapon().GetEffectEquipString(5), "장착 2.0");
}

} // namespace
