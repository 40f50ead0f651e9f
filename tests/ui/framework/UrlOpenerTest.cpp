/*
 * Checks which addresses may be opened, both directly and through a tap on a link, and that text
 * from outside is shown literally. The launcher is replaced by one that records its arguments, so
 * no browser starts and a refused address shows as an empty record. The allow list and the
 * launcher are static, so the fixture sets both before each test and resets them after it.
 */
#include "ui/framework/UrlOpener.h"

#include "engine/ui/UiFixture.h"
#include "ui/framework/PrivacyPolicyLink.h"
#include "ui/framework/UBaseSubUI.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

class UrlOpenerTest : public testing_support::UiFixture
{
protected:
    UrlOpenerTest()
    {
        // The two entries match differently: the first has no final slash and admits that exact
        // address alone, while the second ends in one and admits paths beneath it.
        UrlOpener::SetAllowList({"https://play.example.org/privacy", "https://help.example.org/"});
        UrlOpener::SetLauncher(
            [this](const std::vector<std::string>& argv)
            {
                // Returning true reports a successful start, which OpenURL passes on as its own
                // result.
                started.push_back(argv);
                return true;
            });
    }
    // The launcher holds this fixture's pointer, so it must not stay installed after the fixture
    // is gone.
    ~UrlOpenerTest() override
    {
        UrlOpener::SetLauncher(nullptr);
        UrlOpener::SetAllowList({});
    }
    std::vector<std::vector<std::string>> started;
};

TEST_F(UrlOpenerTest, OnlyAllowedHttpsAddressesOpenAndAsOneArgument)
{
    struct Case
    {
        const char* url;
        bool opens;
    };
    // The longer host fails because the entry's slash must come right after org. A space, a
    // semicolon, a dollar sign or a quote rules an address out even under an allowed prefix.
    const Case cases[] = {
        {"https://play.example.org/privacy", true},
        {"https://play.example.org/privacy/../admin", false}, // not a prefix entry
        {"https://help.example.org/faq?q=1", true},
        {"http://help.example.org/faq", false},
        {"https://help.example.org.evil.net/", false},
        {"https://help.example.org/a b", false},
        {"https://help.example.org/a;rm -rf ~", false},
        {"https://help.example.org/$(id)'", false},
        {"file:///etc/passwd", false},
        {"", false},
    };
    for (const Case& c : cases)
    {
        started.clear();
        EXPECT_EQ(UrlOpener::OpenURL(c.url), c.opens) << c.url;
        // The program and the address are separate elements, with the address unchanged, so no
        // command line is put together from it.
        if (c.opens)
            EXPECT_EQ(started, (std::vector<std::vector<std::string>>{{"xdg-open", c.url}}));
        else
            EXPECT_TRUE(started.empty()) << c.url;
    }
}

TEST_F(UrlOpenerTest, ATapOnThePrivacyLinkOpensItsPage)
{
    auto& node = Centered("PrivacyPolicy", nullptr, {0, 0}, {300, 60});
    auto& label = node.gameObject().AddComponent<engine::ui::Label>();
    label.SetText("Privacy");
    auto& link = node.gameObject().AddComponent<PrivacyPolicyLink>();
    link.Initialize("", "https://play.example.org/privacy");
    Frames(1);
    EXPECT_EQ(driver.Text("Canvas/PrivacyPolicy"), "Privacy") << "an empty text keeps the label's";
    driver.Tap(driver.Center("Canvas/PrivacyPolicy"));
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0][1], "https://play.example.org/privacy");

    // A second Initialize replaces both text and address. The label changes, but the count stays
    // at the one earlier start.
    link.Initialize("Terms", "https://elsewhere.example.com/");
    driver.Tap(driver.Center("Canvas/PrivacyPolicy"));
    EXPECT_EQ(started.size(), 1u) << "an address outside the list does not open";
    EXPECT_EQ(driver.Text("Canvas/PrivacyPolicy"), "Terms");
}

TEST_F(UrlOpenerTest, OutsideTextShowsItsTagsAsWritten)
{
    auto& node = Centered("MailTitle", nullptr, {0, 0}, {600, 60});
    auto& label = node.gameObject().AddComponent<engine::ui::Label>();
    UBaseSubUI::ShowOutsideText(label, "<color=#FF0000>Admin</color>");
    Frames(1);
    EXPECT_EQ(driver.Text("Canvas/MailTitle"), "<color=#FF0000>Admin</color>");
}

} // namespace
