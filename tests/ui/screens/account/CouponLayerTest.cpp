/*
 * Drives the coupon layer by simulated taps and typing, and checks the field, the submit button,
 * the toasts, the gem balance and the record of used coupons. The fixture sets the clock to 1 June
 * 2025, because the answer to a code depends on the date. A test opens the layer first, then
 * types, then submits; Type() taps the field, so it needs the layer open. A redemption leaves
 * traces in two places, the player's save and the service's ledger, and the later tests tell the
 * two apart.
 */
#include "ui/screens/account/CouponLayer.h"

#include "engine/Input.h"
#include "player/SnapshotData.h"
#include "ui/framework/SwitchButton.h"
#include "ui/framework/TextField.h"
#include "ui/screens/account/AccountFixture.h"

#include <chrono>
#include <gtest/gtest.h>

namespace
{

using namespace std::chrono;

// Midnight UTC at the start of the day: Utc(2036, 1, 2) is 2 January 2036, 00:00.
engine::Clock::TimePoint Utc(int y, unsigned m, unsigned d)
{
    return engine::Clock::TimePoint{sys_days{year{y} / month{m} / day{d}}};
}

class CouponLayerTest : public testing_support::AccountFixture
{
protected:
    CouponLayerTest() { clock().SetUtcNow(Utc(2025, 6, 1)); }
    static std::string Layer(const std::string& path = "")
    {
        return Option(std::string("CouponLayer/") + path);
    }
    void OpenLayer()
    {
        // A fatal assertion in a helper returns from the helper only; the test that called it runs
        // on with the failure recorded.
        OpenOptions();
        ASSERT_TRUE(driver.Click(Option(UOptionUI::kCoupon)));
    }
    // Focuses the field, types, erases `erase` characters.
    void Type(const std::string& text, int erase = 0)
    {
        ASSERT_TRUE(driver.Click(Layer(CouponLayer::kField)));
        // The erasures come before the text, so Type(code, 40) replaces whatever the field holds,
        // which is at most 32 characters.
        for (int i = 0; i < erase; ++i)
            engine::Input::EraseKey();
        engine::Input::TypeText(text);
        Step(1);
    }
    std::string Field() const
    {
        return driver.Find(Layer(CouponLayer::kField))->GetComponent<TextField>()->text();
    }
    bool SubmitOn() const
    {
        return driver.Find(Layer(CouponLayer::kSubmit))->GetComponent<SwitchButton>()->IsOn();
    }
    void Submit() { ASSERT_TRUE(driver.Click(Layer(CouponLayer::kSubmit))); }
    bool LayerOpen() const { return driver.Find(Layer())->activeSelf(); }
};

TEST_F(CouponLayerTest, TheFieldTakesLettersAndDigitsUpToItsLimitAndTheButtonFollowsIt)
{
    OpenLayer();
    EXPECT_EQ(Field(), "");
    EXPECT_FALSE(SubmitOn());
    EXPECT_TRUE(driver.IsVisible(Layer(CouponLayer::kPlaceholder)));
    // The hyphen, both exclamation marks and the trailing space are dropped, which leaves nine
    // characters.
    Type("HELLO-HERO!! ");
    EXPECT_EQ(Field(), "HELLOHERO");
    EXPECT_TRUE(SubmitOn());
    EXPECT_FALSE(driver.IsVisible(Layer(CouponLayer::kPlaceholder)));
    // 9 characters are there already and 40 more are typed; the field stops at 32 of the 49.
    Type(std::string(40, 'A'));
    EXPECT_EQ(Field().size(), 32u);
    // 40 erasures meet 32 characters, so the last eight also show that erasing an empty field does
    // no harm.
    Type("", 40);
    EXPECT_EQ(Field(), "");
    EXPECT_FALSE(SubmitOn());
}

// Each outcome has its toast; only a redemption closes the layer, and the same code again is used.
TEST_F(CouponLayerTest, TheOutcomesGiveTheirToastsAndARedemptionClosesTheLayer)
{
    struct Case
    {
        engine::Clock::TimePoint now;
        const char* code;
        std::int32_t toast;
        bool staysOpen;
    };
    // The order of the rows matters: the last one is refused only because the row before it
    // redeemed the same code. The expired row comes before the redemption, and each row sets its
    // own clock, so the jump to 2036 does not carry over.
    const Case cases[] = {
        {Utc(2025, 6, 1), "NOSUCHCODE", CouponLayer::kNoCouponKey, true},
        {Utc(2036, 1, 2), "HELLOHERO", CouponLayer::kExpiredKey, true},
        {Utc(2025, 6, 1), "HELLOHERO", CouponLayer::kRedeemedKey, false},
        {Utc(2025, 6, 1), "HELLOHERO", CouponLayer::kUsedKey, true},
    };
    OpenLayer();
    for (const Case& c : cases)
    {
        clock().SetUtcNow(c.now);
        toasts.shown.clear();
        // Only the redemption closes the layer, so this reopens it for the last row. The options
        // panel is still open then, and its button can be tapped directly.
        if (!LayerOpen())
        {
            ASSERT_TRUE(driver.Click(Option(UOptionUI::kCoupon)));
        }
        Type(c.code, 40);
        const std::int64_t gems = Player::Data().Gem();
        Submit();
        EXPECT_EQ(toasts.shown, std::vector<std::string>{LocalizingManager::GetLocalizing(c.toast)})
            << c.code;
        EXPECT_EQ(LayerOpen(), c.staysOpen) << c.code;
        // Checked in both directions: the gems grow on the redeemed row and do not grow on the
        // other three.
        EXPECT_EQ(Player::Data().Gem() > gems, c.toast == CouponLayer::kRedeemedKey);
        if (c.staysOpen)
        {
            EXPECT_EQ(Field(), c.code) << "the code stays in the field";
        }
        else
        {
            EXPECT_EQ(OptionUI().SubUI(), UOptionUI::eSubUI::None);
        }
        // The toast goes before the next.
        Seconds(4.0);
    }
}

// The redemption is committed with the save and recorded by the service per account: a restart or
// a save edited back to before it cannot redeem the coupon again.
TEST_F(CouponLayerTest, ARedemptionIsCommittedAndCannotBeRepeatedAfterARestartOrAnEditedSave)
{
    OpenLayer();
    Type("HELLOHERO");
    Submit();
    ASSERT_FALSE(LayerOpen());
    // The stored document is read only after two seconds, to give the commit time to get there.
    Seconds(2.0);
    const auto stored = Stored(Network().UserID());
    ASSERT_TRUE(stored.is_object());
    EXPECT_EQ(stored["UsedCoupon"], services::DocumentStore::Json::array({1}));

    // What a later start finds in the database.
    std::string error;
    // A second connection to the database file sees what has been written there, not what the
    // running service holds in memory.
    auto reopened = services::SqliteDatabase::Open(folder.Path() / "cloud.db", error);
    ASSERT_TRUE(reopened) << error;
    EXPECT_EQ(services::LocalCouponLedger(*reopened).ClaimCoupon(Network().UserID(), 1),
              services::CouponLedger::Claim::Taken);

    // With the save's own list emptied, only the service's ledger can still refuse the coupon.
    Player::Data().UsedCoupon().clear();
    const std::int64_t gems = Player::Data().Gem();
    toasts.shown.clear();
    ASSERT_TRUE(driver.Click(Option(UOptionUI::kCoupon)));
    Type("HELLOHERO");
    Submit();
    EXPECT_EQ(toasts.shown,
              std::vector<std::string>{LocalizingManager::GetLocalizing(CouponLayer::kUsedKey)});
    EXPECT_EQ(Player::Data().Gem(), gems);
}

// A coupon service that cannot be reached is said to be so, not taken for a wrong code: the layer
// stays open with the code, and nothing is paid.
TEST_F(CouponLayerTest, AnUnreachableServiceIsSaidToBeUnreachable)
{
    // Without its table the ledger cannot answer a claim, which stands in for a service out of
    // reach.
    db->Execute("DROP TABLE coupon_claims");
    OpenLayer();
    Type("HELLOHERO");
    const std::int64_t gems = Player::Data().Gem();
    Submit();
    EXPECT_EQ(toasts.shown,
              std::vector<std::string>{LocalizingManager::GetLocalizing(CouponLayer::kUnreachableKey)});
    // If both keys gave the same text, the toast check above could not tell the two outcomes
    // apart.
    EXPECT_NE(LocalizingManager::GetLocalizing(CouponLayer::kUnreachableKey),
              LocalizingManager::GetLocalizing(CouponLayer::kNoCouponKey));
    EXPECT_TRUE(LayerOpen());
    EXPECT_EQ(Field(), "HELLOHERO");
    EXPECT_EQ(Player::Data().Gem(), gems);
    EXPECT_TRUE(Player::Data().UsedCoupon().empty());
}

} // namespace
