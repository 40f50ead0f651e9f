/*
 * Loads templates by path from a temporary assets folder through a library that remembers its
 * results, failures included, until it is cleared. A template may refer to others by path, and
 * those are loaded on the way and kept under their own paths too. Because results are remembered,
 * the tests clear the library whenever a path must be read or reported afresh. The library, the
 * assets root and the log sink are global, so the fixture sets them up and restores them around
 * each test.
 */
#include "engine/TemplateLibrary.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

#include <algorithm>
#include <filesystem>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace engine
{
namespace
{

// Templates in a fresh assets folder; the library starts empty and errors are counted, not shown.
class TemplateLibraryTest : public testing_support::EngineFixture
{
protected:
    // The old root is read in the initialiser list, before the body replaces it. Clearing the
    // library drops templates that were loaded under another root.
    TemplateLibraryTest() : previousRoot_(Resources::Root())
    {
        ComponentRegistry::RegisterEngineComponents();
        Resources::SetRoot(assets.Path());
        TemplateLibrary::Clear();
        previousSink_ = Log::SetSink(
            [this](Log::Level l, std::string_view text)
            {
                if (l == Log::Level::Error)
                    logged.emplace_back(text);
                errors += l == Log::Level::Error;
            });
    }
    // The sink captures this fixture and goes first, while the members it writes to still exist.
    // The library is cleared so that nothing from the temporary folder stays behind.
    ~TemplateLibraryTest() override
    {
        Log::SetSink(std::move(previousSink_));
        TemplateLibrary::Clear();
        Resources::SetRoot(previousRoot_);
    }
    // Takes the same path as Get does; the folder and the extension are added here.
    void Write(const std::string& path, const std::string& text) const
    {
        assets.Write("Templates/" + path + ".json", text);
    }
    static std::string Refers(const std::string& path)
    {
        // Doubled braces are fmt's way to write a literal brace, so the path fills the one
        // remaining pair. The reference ends up at /children/0/template, the pointer that the
        // expected messages use.
        return fmt::format(R"({{"name": "Holder", "children": [{{"template": "{}"}}]}})", path);
    }

    testing_support::TempDir assets;
    int errors = 0;
    std::vector<std::string> logged;

private:
    std::filesystem::path previousRoot_;
    Log::Sink previousSink_;
};

TEST_F(TemplateLibraryTest, LoadsByPathOnceAndReportsBrokenOnesOnce)
{
    Write("Actor/Hero", R"({"name": "Hero", "children": [{"name": "Body"}]})");
    Write("Broken", R"({"components": [{"type": "Nope"}]})");

    GameObject* hero = TemplateLibrary::Instantiate("Actor/Hero");
    EXPECT_EQ(TemplateLibrary::Get("Actor/Hero"), TemplateLibrary::Get("Actor/Hero"));
    EXPECT_EQ(TemplateLibrary::Get("Broken"), nullptr);
    // The failure is remembered as well: the second request gives null again without another log
    // entry.
    EXPECT_EQ(TemplateLibrary::Get("Broken"), nullptr);
    EXPECT_EQ(TemplateLibrary::Get("Missing"), nullptr);
    // Goes by the files in the folder, so it lists the broken template but not the missing one. It
    // returns problems without logging them again, which keeps the error count at 2.
    const auto problems = TemplateLibrary::CheckAll();

    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->name(), "Hero");
    EXPECT_EQ(errors, 2) << "the broken and the missing template, once each";
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("Templates/Broken"), std::string::npos) << problems[0];
}

TEST_F(TemplateLibraryTest, AReferencedTemplateIsReadOnceForEveryUse)
{
    Write("UI/Rows/Row", R"({"name": "Row", "children": [{"name": "Text"}]})");
    // The second use gives the row another name, so the two copies can be told apart by their
    // paths below.
    Write("UI/Screen", R"({"name": "Screen", "children": [{"template": "UI/Rows/Row"},
                                                          {"name": "Other", "template": "UI/Rows/Row"}]})");
    Write("UI/Canvas",
          R"({"name": "Canvas", "children": [{"template": "UI/Screen"}, {"template": "UI/Rows/Row"}]})");
    ASSERT_NE(TemplateLibrary::Get("UI/Canvas"), nullptr);
    // Gone from the disk: every later use is served from what the first load parsed.
    std::filesystem::remove(assets.Path() / "Templates/UI/Rows/Row.json");
    std::filesystem::remove(assets.Path() / "Templates/UI/Screen.json");

    GameObject* canvas = TemplateLibrary::Instantiate("UI/Canvas");
    ASSERT_NE(canvas, nullptr);
    EXPECT_NE(canvas->transform().Find("Screen/Row/Text"), nullptr);
    EXPECT_NE(canvas->transform().Find("Screen/Other/Text"), nullptr);
    EXPECT_NE(canvas->transform().Find("Row/Text"), nullptr);
    // Templates read just because of a reference are also stored under their own paths, so asking
    // for them needs no file.
    EXPECT_NE(TemplateLibrary::Get("UI/Rows/Row"), nullptr);
    EXPECT_NE(TemplateLibrary::Get("UI/Screen"), nullptr);
    EXPECT_EQ(errors, 0);
}

TEST_F(TemplateLibraryTest, MissingCyclicAndTooLongReferencesNameTheFileAndThePointer)
{
    Write("UI/ToMissing", Refers("UI/Missing"));
    Write("UI/Self", Refers("UI/Self"));
    Write("UI/A", Refers("UI/B"));
    // The reference is the second child, so the cycle found from A is reported at /children/1 in
    // B, the file that closes it.
    Write("UI/B", R"({"children": [{"name": "Keep"}, {"template": "UI/A"}]})");
    Write("UI/Broken", R"({"components": [{"type": "Nope"}]})");
    Write("UI/ToBroken", Refers("UI/Broken"));
    Write("UI/ToToBroken", Refers("UI/ToBroken"));
    // C0 -> C1 -> ... -> C16: seventeen templates, one more than a chain may hold.
    for (int i = 0; i < Template::kMaxChain; ++i)
        Write(fmt::format("UI/C{}", i), Refers(fmt::format("UI/C{}", i + 1)));
    Write(fmt::format("UI/C{}", Template::kMaxChain), R"({"name": "End"})");

    struct Case
    {
        const char* path;
        const char* wanted;
    };
    // A cycle is spelled out from the requested template, and its problem names the file holding
    // the closing reference. For a broken template further down, the text in brackets names the
    // file where the trouble began and skips the ones between: ToToBroken points to Broken, not to
    // ToBroken.
    const Case cases[] = {
        {"UI/ToMissing", "Templates/UI/ToMissing: /children/0/template: no template 'UI/Missing' "
                         "(Templates/UI/Missing.json)"},
        {"UI/Self",
         "Templates/UI/Self: /children/0/template: templates refer to each other: UI/Self → UI/Self"},
        {"UI/A", "Templates/UI/B: /children/1/template: templates refer to each other: UI/A → UI/B → UI/A"},
        {"UI/B", "Templates/UI/A: /children/0/template: templates refer to each other: UI/B → UI/A → UI/B"},
        {"UI/ToBroken", "Templates/UI/ToBroken: /children/0/template: template 'UI/Broken' is not usable "
                        "(Templates/UI/Broken: /components/0/type: unknown component type 'Nope')"},
        {"UI/ToToBroken",
         "Templates/UI/ToToBroken: /children/0/template: template 'UI/ToBroken' is not usable "
         "(Templates/UI/Broken: /components/0/type: unknown component type 'Nope')"},
        {"UI/C0",
         "Templates/UI/C0: /children/0/template: references to templates chain deeper than 16 through "
         "'UI/C1'"},
    };
    for (const Case& c : cases)
    {
        // Without this a template that failed in an earlier case, such as Broken, would not be
        // logged again.
        TemplateLibrary::Clear();
        logged.clear();
        EXPECT_EQ(TemplateLibrary::Get(c.path), nullptr) << c.path;
        // One request may log several problems, since referenced templates can fail too, so the
        // wanted text may be in any of them.
        const bool found =
            std::any_of(logged.begin(), logged.end(),
                        [&](const std::string& p) { return p.find(c.wanted) != std::string::npos; });
        std::string all;
        for (const std::string& p : logged)
            all += p + "\n";
        EXPECT_TRUE(found) << c.wanted << "\nin:\n" << all;
    }
    // The chain counts what was read before: from the middle, then from the start.
    TemplateLibrary::Clear();
    ASSERT_NE(TemplateLibrary::Get("UI/C8"), nullptr);
    // C8 to C16 are nine templates already in memory, and C0 to C7 add eight, which makes 17. The
    // limit must therefore use the remembered length and not just the files read now.
    EXPECT_EQ(TemplateLibrary::Get("UI/C0"), nullptr);
    // C1 was reached while C0 failed, but its own chain of 16 is within the limit, so the failure
    // of C0 does not spoil it.
    EXPECT_NE(TemplateLibrary::Get("UI/C1"), nullptr) << "sixteen templates in a chain are fine";
}

} // namespace
} // namespace engine
