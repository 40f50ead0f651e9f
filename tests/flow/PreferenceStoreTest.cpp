#include "flow/PreferenceStore.h"

#include "data/LocalizingManager.h"
#include "flow/ConsentPreference.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

#include <fstream>
#include <map>
#include <sstream>

namespace
{

std::string Read(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class PreferenceStoreTest : public ::testing::Test
{
protected:
    ~PreferenceStoreTest() override
    {
        RuntimePreference::Reset();
        LocalizingManager::SetLanguageSource({});
    }
    testing_support::TempDir folder;
    PreferenceStore store{folder.Path() / "Cache"};
};

TEST_F(PreferenceStoreTest, AFirstRunWritesTheDefaultsForTheSystemLanguage)
{
    store.Load(eLanguage::English);
    EXPECT_EQ(
        Read(store.File()),
        R"({"MuteMusic":false,"MuteSFX":false,"Vibration":true,"Notice":true,"ConsentedGDPR":false,"Language":2})");
    store.Load(eLanguage::Japan);
    EXPECT_EQ(RuntimePreference::Preference().Language, eLanguage::English)
        << "the file is read, not replaced";
    EXPECT_EQ(LocalizingManager::GetCurrentLanguage(), eLanguage::English);
}

TEST_F(PreferenceStoreTest, APartialFileKeepsItsKeysAndIsWrittenWhole)
{
    folder.Write("Cache/Preference.json", R"({"MuteMusic":true,"Extra":5,"Vibration":"yes"})");
    store.Load(eLanguage::Japan);
    const auto& p = RuntimePreference::Preference();
    EXPECT_TRUE(p.MuteMusic);
    EXPECT_TRUE(p.Vibration);
    EXPECT_TRUE(p.Notice);
    EXPECT_FALSE(p.ConsentedGDPR);
    EXPECT_EQ(p.Language, eLanguage::Korean);
    EXPECT_EQ(
        Read(store.File()),
        R"({"MuteMusic":true,"MuteSFX":false,"Vibration":true,"Notice":true,"ConsentedGDPR":false,"Language":1})");
}

TEST_F(PreferenceStoreTest, ADamagedFileGivesTheFirstRunDefaults)
{
    for (const char* text : {"not json", "[1,2]", "", "\xff\xfe"})
    {
        folder.Write("Cache/Preference.json", text);
        RuntimePreference::Preference().MuteSFX = true;
        store.Load(eLanguage::Japan);
        EXPECT_EQ(RuntimePreference::Preference().Language, eLanguage::Japan) << text;
        EXPECT_FALSE(RuntimePreference::Preference().MuteSFX) << text;
        bool repaired = false;
        EXPECT_TRUE(PreferenceStore::FromText(Read(store.File()), repaired)) << "rewritten";
    }
}

TEST_F(PreferenceStoreTest, TheLanguageFollowsTheSystemLocale)
{
    const std::pair<const char*, eLanguage> cases[] = {{"ko_KR.UTF-8", eLanguage::Korean},
                                                       {"ja_JP.UTF-8", eLanguage::Japan},
                                                       {"zh_TW.UTF-8", eLanguage::China1},
                                                       {"zh", eLanguage::China1},
                                                       {"zh_CN.UTF-8", eLanguage::China2},
                                                       {"de_DE.UTF-8", eLanguage::English},
                                                       {"", eLanguage::English}};
    for (const auto& [locale, language] : cases)
    {
        const std::string value = locale;
        EXPECT_EQ(
            PreferenceStore::SystemLanguage([&](const char* name) -> std::optional<std::string>
                                            { return std::string(name) == "LANG" ? value : std::string(); }),
            language)
            << locale;
    }
}

TEST_F(PreferenceStoreTest, TheSettingsDriveTheTextLanguage)
{
    store.Load(eLanguage::Japan);
    EXPECT_EQ(LocalizingManager::GetCurrentLanguage(), eLanguage::Japan);
    RuntimePreference::Preference().Language = eLanguage::China2;
    EXPECT_EQ(LocalizingManager::GetCurrentLanguage(), eLanguage::China2);
}

class ConsentTest : public testing_support::EngineFixture
{
protected:
    ~ConsentTest() override { RuntimePreference::Reset(); }
    ConsentPreference& Dialog()
    {
        auto& object = engine::GameObject::Create("ConsentPreference");
        auto& consent = object.AddComponent<ConsentPreference>();
        consent.Quit = [this] { ++quits; };
        consent.Initialize();
        return consent;
    }
    int quits = 0;
};

TEST_F(ConsentTest, AcceptWaitsForBothToggles)
{
    ConsentPreference& consent = Dialog();
    ASSERT_TRUE(consent.DialogShown());
    consent.OnClickAcceptButton();
    EXPECT_FALSE(consent.Consented) << "accept is not interactive yet";
    consent.OnClickedPrivacyToggle(true);
    EXPECT_FALSE(consent.AllCheck());
    consent.OnClickedTermsToggle(true);
    EXPECT_TRUE(consent.AllCheck());
    EXPECT_TRUE(consent.AcceptInteractable());
    consent.OnClickedPrivacyToggle(false);
    EXPECT_FALSE(consent.AllCheck());
    EXPECT_FALSE(consent.AcceptInteractable());
    consent.OnClickedAllCheckToggle(true);
    EXPECT_TRUE(consent.Privacy() && consent.Terms() && consent.AcceptInteractable());
    consent.OnClickAcceptButton();
    EXPECT_TRUE(consent.Consented);
    EXPECT_FALSE(consent.DialogShown());
    EXPECT_FALSE(RuntimePreference::Preference().ConsentedGDPR) << "recorded only once the save has loaded";
}

TEST_F(ConsentTest, RecordedConsentShowsNoDialogAndDeclineQuits)
{
    RuntimePreference::Preference().ConsentedGDPR = true;
    EXPECT_TRUE(Dialog().Consented);
    RuntimePreference::Preference().ConsentedGDPR = false;
    ConsentPreference& consent = Dialog();
    EXPECT_FALSE(consent.Consented);
    consent.OnClickDecline();
    EXPECT_EQ(quits, 1);
}

} // namespace
