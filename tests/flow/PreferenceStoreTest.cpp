/*
 * Covers the player's settings from file to use: how PreferenceStore loads, repairs and saves
 * them, how the first language is picked from the system locale, and how LocalizingManager follows
 * them. It also covers the consent dialog, which reads the recorded consent from the same
 * settings. RuntimePreference and LocalizingManager hold static state shared by all these tests,
 * so the fixtures reset what they touch when they are destroyed.
 */
#include "flow/PreferenceStore.h"

#include "data/LocalizingManager.h"
#include "flow/ConsentPreference.h"
#include "support/EngineFixture.h"
#include "support/FileFacts.h"
#include "support/TempDir.h"

#include <fstream>
#include <map>
#include <sstream>

namespace
{

using testing_support::ReadFile;

class PreferenceStoreTest : public ::testing::Test
{
protected:
    ~PreferenceStoreTest() override
    {
        // Load connects the text language to the settings, and a test may hold a run language.
        // Both are static and would leak into the next test if not undone here.
        RuntimePreference::Reset();
        LocalizingManager::SetLanguageSource({});
        LocalizingManager::SetRunLanguage(std::nullopt);
    }
    testing_support::TempDir folder;
    // Built from folder's path, so it has to be declared after folder.
    PreferenceStore store{folder.Path() / "Cache"};
};

TEST_F(PreferenceStoreTest, AFirstRunWritesTheDefaultsForTheSystemLanguage)
{
    store.Load(eLanguage::English);
    EXPECT_EQ(
        ReadFile(store.File()),
        R"({"MuteMusic":false,"MuteSFX":false,"Vibration":true,"Notice":true,"ConsentedGDPR":false,"Language":2})");
    // The second load passes another system language to show that it matters only when there is no
    // usable file. English, stored as 2, stays.
    store.Load(eLanguage::Japan);
    EXPECT_EQ(RuntimePreference::Preference().Language, eLanguage::English)
        << "the file is read, not replaced";
    EXPECT_EQ(LocalizingManager::GetCurrentLanguage(), eLanguage::English);
}

TEST_F(PreferenceStoreTest, APartialFileKeepsItsKeysAndIsWrittenWhole)
{
    // One good key, one unknown key and one of the wrong type. MuteMusic is kept, Extra is dropped
    // when the file is rewritten, and the text in Vibration gives way to the default true.
    folder.Write("Cache/Preference.json", R"({"MuteMusic":true,"Extra":5,"Vibration":"yes"})");
    store.Load(eLanguage::Japan);
    const auto& p = RuntimePreference::Preference();
    EXPECT_TRUE(p.MuteMusic);
    EXPECT_TRUE(p.Vibration);
    EXPECT_TRUE(p.Notice);
    EXPECT_FALSE(p.ConsentedGDPR);
    // A readable file that lacks Language gets Korean, stored as 1, and not the system language
    // passed to Load. Only a missing or damaged file takes the system language.
    EXPECT_EQ(p.Language, eLanguage::Korean);
    EXPECT_EQ(
        ReadFile(store.File()),
        R"({"MuteMusic":true,"MuteSFX":false,"Vibration":true,"Notice":true,"ConsentedGDPR":false,"Language":1})");
}

TEST_F(PreferenceStoreTest, ADamagedFileGivesTheFirstRunDefaults)
{
    // Damage covers more than broken syntax: [1,2] is valid JSON but not an object, and the last
    // text is not valid UTF-8.
    for (const char* text : {"not json", "[1,2]", "", "\xff\xfe"})
    {
        folder.Write("Cache/Preference.json", text);
        // Changes the settings in memory first, so the check below shows that Load puts the
        // default back instead of leaving old values standing.
        RuntimePreference::Preference().MuteSFX = true;
        store.Load(eLanguage::Japan);
        EXPECT_EQ(RuntimePreference::Preference().Language, eLanguage::Japan) << text;
        EXPECT_FALSE(RuntimePreference::Preference().MuteSFX) << text;
        bool repaired = false;
        // FromText gives a value only for text it can use, so this shows the damaged file was
        // replaced on disk. The repaired flag is an output that this test does not look at.
        EXPECT_TRUE(PreferenceStore::FromText(ReadFile(store.File()), repaired)) << "rewritten";
    }
}

TEST_F(PreferenceStoreTest, TheLanguageFollowsTheSystemLocale)
{
    // The language code must match as a whole, so kok, jam and zha do not count as ko, ja or zh.
    // For Chinese a script wins over the region: zh_Hant_CN gives China1 and zh_Hans_HK gives
    // China2. Without a script the region decides, and plain zh gives China1. What follows the dot
    // or the @ is ignored, so the CN in zh_TW.GB18030@CN changes nothing. Other languages fall
    // back to English.
    const std::pair<const char*, eLanguage> cases[] = {{"ko_KR.UTF-8", eLanguage::Korean},
                                                       {"ja_JP.UTF-8", eLanguage::Japan},
                                                       {"ja", eLanguage::Japan},
                                                       {"zh_TW.UTF-8", eLanguage::China1},
                                                       {"zh_HK.Big5HKSCS", eLanguage::China1},
                                                       {"zh", eLanguage::China1},
                                                       {"zh_CN.UTF-8", eLanguage::China2},
                                                       {"zh_SG", eLanguage::China2},
                                                       {"zh_Hans", eLanguage::China2},
                                                       {"zh-Hans", eLanguage::China2},
                                                       {"zh_Hant_CN", eLanguage::China1},
                                                       {"zh_Hans_HK", eLanguage::China2},
                                                       {"zh_TW.GB18030@CN", eLanguage::China1},
                                                       {"kok_IN", eLanguage::English},
                                                       {"jam", eLanguage::English},
                                                       {"zha_CN", eLanguage::English},
                                                       {"de_DE.UTF-8", eLanguage::English},
                                                       {"C.UTF-8", eLanguage::English},
                                                       {"POSIX", eLanguage::English},
                                                       {"", eLanguage::English}};
    for (const auto& [locale, language] : cases)
    {
        const std::string value = locale;
        // The other variables come back set but empty here, so the lookup has to pass over an
        // empty value as if it were unset to reach LANG.
        EXPECT_EQ(
            PreferenceStore::SystemLanguage([&](const char* name) -> std::optional<std::string>
                                            { return std::string(name) == "LANG" ? value : std::string(); }),
            language)
            << locale;
    }
}

TEST_F(PreferenceStoreTest, TheSystemLocaleIsTakenFromLcAllThenLcMessagesThenLang)
{
    struct Case
    {
        std::optional<std::string> all, messages, lang;
        eLanguage language;
    };
    // Every row gives the variables different languages, so the result tells which one was used.
    // In the first row all three are set and LC_ALL wins with Korean; in the second it is unset
    // and LC_MESSAGES gives Japanese. With none set the result is English.
    const Case cases[] = {
        {"ko_KR.UTF-8", "ja_JP.UTF-8", "zh_CN.UTF-8", eLanguage::Korean},
        {std::nullopt, "ja_JP.UTF-8", "zh_CN.UTF-8", eLanguage::Japan},
        {"", "ja_JP.UTF-8", "zh_CN.UTF-8", eLanguage::Japan},
        {std::nullopt, std::nullopt, "zh_CN.UTF-8", eLanguage::China2},
        {"", "", "zh_CN.UTF-8", eLanguage::China2},
        {std::nullopt, std::nullopt, std::nullopt, eLanguage::English},
    };
    for (const Case& c : cases)
    {
        const auto language = PreferenceStore::SystemLanguage(
            [&](const char* name)
            {
                const std::string n = name;
                return n == "LC_ALL"        ? c.all
                       : n == "LC_MESSAGES" ? c.messages
                       : n == "LANG"        ? c.lang
                                            : std::nullopt;
            });
        EXPECT_EQ(language, c.language)
            << c.all.value_or("-") << " " << c.messages.value_or("-") << " " << c.lang.value_or("-");
    }
}

TEST_F(PreferenceStoreTest, TheSettingsDriveTheTextLanguage)
{
    store.Load(eLanguage::Japan);
    EXPECT_EQ(LocalizingManager::GetCurrentLanguage(), eLanguage::Japan);
    // No Load or Save follows, so the text language has to be read from the live settings at each
    // request and not copied at load time.
    RuntimePreference::Preference().Language = eLanguage::China2;
    EXPECT_EQ(LocalizingManager::GetCurrentLanguage(), eLanguage::China2);
}

// A language held for the run outlasts the settings' load and leaves their file as it was.
TEST_F(PreferenceStoreTest, ARunLanguageHoldsOverTheSettingsAndIsNotSaved)
{
    // Set before Load, to show that loading the settings does not displace it.
    LocalizingManager::SetRunLanguage(eLanguage::Korean);
    store.Load(eLanguage::English);
    EXPECT_EQ(LocalizingManager::GetCurrentLanguage(), eLanguage::Korean);
    RuntimePreference::Preference().MuteMusic = true;
    // Saving while Korean is held must still write the settings' own language, so the file below
    // has 2 for English and not 1.
    ASSERT_TRUE(store.Save());
    // Once the hold is released, the language from the settings shows again.
    LocalizingManager::SetRunLanguage(std::nullopt);
    EXPECT_EQ(
        ReadFile(store.File()),
        R"({"MuteMusic":true,"MuteSFX":false,"Vibration":true,"Notice":true,"ConsentedGDPR":false,"Language":2})");
    EXPECT_EQ(LocalizingManager::GetCurrentLanguage(), eLanguage::English);
}

class ConsentTest : public testing_support::EngineFixture
{
protected:
    // The dialog tests change the shared settings, which would otherwise carry recorded consent
    // into a later test.
    ~ConsentTest() override { RuntimePreference::Reset(); }
    ConsentPreference& Dialog()
    {
        auto& object = engine::GameObject::Create("ConsentPreference");
        auto& consent = object.AddComponent<ConsentPreference>();
        // Replaces quitting with a counter, so declining can be tested without ending the process.
        consent.Quit = [this] { ++quits; };
        // Reads the recorded consent and decides whether to show the dialog, so a test must set
        // ConsentedGDPR before calling Dialog.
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
    // Taking back one toggle must lock the accept button again, not just clear the all-check
    // state.
    consent.OnClickedPrivacyToggle(false);
    EXPECT_FALSE(consent.AllCheck());
    EXPECT_FALSE(consent.AcceptInteractable());
    // The all-check toggle sets both others, so the privacy consent withdrawn above is given
    // again.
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
    // A second dialog is needed because the first one took its answer from the settings when it
    // was initialized.
    ConsentPreference& consent = Dialog();
    EXPECT_FALSE(consent.Consented);
    consent.OnClickDecline();
    EXPECT_EQ(quits, 1);
}

} // namespace
