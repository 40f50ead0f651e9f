#include "services/local/LocalPaymentProvider.h"

#include "ServiceWorld.h"

namespace
{

using services::PaymentProvider;
using Outcome = services::ServiceConfig::Payments::Outcome;

class LedgerTest : public services_test::DatabaseTest
{
protected:
    PaymentProvider::Transaction Buy(services::LocalPaymentProvider& provider, const std::string& product,
                                     PaymentProvider::Status expected = PaymentProvider::Status::Paid)
    {
        std::optional<PaymentProvider::Transaction> paid;
        provider.Purchase("me", product,
                          [&](PaymentProvider::Status status, const PaymentProvider::Transaction& t)
                          {
                              EXPECT_EQ(status, expected);
                              paid = t;
                          });
        EXPECT_FALSE(paid) << "answered inside the call";
        Drain();
        return paid.value_or(PaymentProvider::Transaction{});
    }
};

// Paid and never acknowledged (the game quit first): the next start finds it, once acknowledged never.
TEST_F(LedgerTest, APaidPurchaseStaysOpenAcrossAQuitUntilAcknowledged)
{
    auto provider =
        std::make_unique<services::LocalPaymentProvider>(*db, services::ServiceConfig::Payments{});
    const auto first = Buy(*provider, "gems_01");
    const auto second = Buy(*provider, "gems_02");
    provider->SetOutcome(Outcome::Canceled);
    Buy(*provider, "gems_01", PaymentProvider::Status::Canceled);
    EXPECT_NE(first.TransactionId, second.TransactionId);

    provider.reset();
    Reopen();
    services::LocalPaymentProvider next(*db, {});
    auto open = next.Unacknowledged("me");
    ASSERT_EQ(open.size(), 2u);
    EXPECT_EQ(open[0].ProductId, "gems_01");
    EXPECT_EQ(open[1].ProductId, "gems_02");
    EXPECT_TRUE(next.Unacknowledged("someone-else").empty());

    EXPECT_TRUE(next.Acknowledge(first.TransactionId));
    EXPECT_FALSE(next.Acknowledge(first.TransactionId)) << "closed once";
    EXPECT_FALSE(next.Acknowledge("tx-unknown"));
    open = next.Unacknowledged("me");
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0].TransactionId, second.TransactionId);
}

// The grant mark is kept with the open row across a quit, on paid rows only; a ledger written before
// marks existed opens with its rows unmarked.
TEST_F(LedgerTest, AGrantMarkStaysWithTheOpenPaymentAndOldLedgersOpen)
{
    db->Execute("ALTER TABLE payments DROP COLUMN granted_mark;"
                "INSERT INTO payments(transaction_id, uid, product, state, sequence)"
                " VALUES ('tx-old', 'me', 'gems_01', 'paid', 1)");
    Reopen();
    auto provider =
        std::make_unique<services::LocalPaymentProvider>(*db, services::ServiceConfig::Payments{});
    const auto paid = Buy(*provider, "gems_02");
    EXPECT_TRUE(provider->RecordGrant(paid.TransactionId, 42, std::nullopt));
    EXPECT_FALSE(provider->RecordGrant("tx-unknown", 42, std::nullopt));

    provider.reset();
    Reopen();
    services::LocalPaymentProvider next(*db, {});
    const auto open = next.Unacknowledged("me");
    ASSERT_EQ(open.size(), 2u);
    EXPECT_EQ(open[0].TransactionId, "tx-old");
    EXPECT_FALSE(open[0].GrantedMark);
    EXPECT_EQ(open[1].GrantedMark, std::optional<std::int64_t>(42));
    EXPECT_TRUE(next.Acknowledge(paid.TransactionId));
    EXPECT_FALSE(next.RecordGrant(paid.TransactionId, 43, 42)) << "a closed payment takes no mark";
}

// A grant is noted over the one before it only: the same answer granted twice (a replay, or two
// starts that both find it open) is refused the second time, while a restart that grants it again
// over its known mark is taken.
TEST_F(LedgerTest, AGrantIsNotedOnceOverTheGrantBeforeIt)
{
    services::LocalPaymentProvider provider(*db, {});
    const auto paid = Buy(provider, "gems_01");
    EXPECT_TRUE(provider.RecordGrant(paid.TransactionId, 10, std::nullopt));
    EXPECT_FALSE(provider.RecordGrant(paid.TransactionId, 11, std::nullopt)) << "the same answer again";
    EXPECT_FALSE(provider.RecordGrant(paid.TransactionId, 11, 9)) << "over a grant that is not the last";
    EXPECT_TRUE(provider.RecordGrant(paid.TransactionId, 12, 10)) << "again after a save that never landed";
    EXPECT_EQ(provider.Unacknowledged("me")[0].GrantedMark, std::optional<std::int64_t>(12));
}

// Only paid purchases count as bought, acknowledged or not; a pending one charges nothing and is
// never handed out as paid.
TEST_F(LedgerTest, TheOwnedProductsAreThePaidOnes)
{
    services::LocalPaymentProvider provider(*db, {});
    const auto pass = Buy(provider, "adfreepass_01");
    Buy(provider, "gems_01");
    provider.SetOutcome(Outcome::Pending);
    const auto pending = Buy(provider, "seasonpass_premium_01", PaymentProvider::Status::Pending);
    provider.SetOutcome(Outcome::Failed);
    Buy(provider, "autoblesspackage_01", PaymentProvider::Status::Failed);
    EXPECT_TRUE(provider.Acknowledge(pass.TransactionId));
    EXPECT_FALSE(provider.RecordGrant(pending.TransactionId, 1, std::nullopt)) << "nothing paid to grant";
    EXPECT_EQ(provider.Owned("me"), (std::vector<std::string>{"adfreepass_01", "gems_01"}));
    EXPECT_EQ(provider.Owned("someone-else"), std::vector<std::string>{});
    ASSERT_EQ(provider.Unacknowledged("me").size(), 1u);
    EXPECT_EQ(provider.Unacknowledged("me")[0].ProductId, "gems_01");
}

// With a confirmation set, the player's answer is the outcome, and the ledger row is written once it
// is given.
TEST_F(LedgerTest, TheConfirmationAnswersInsteadOfTheConfiguredOutcome)
{
    struct Asked final : services::PaymentConfirmation
    {
        void Confirm(const std::string& productId, Answer answer) override
        {
            products.push_back(productId);
            answers.push_back(std::move(answer));
        }
        std::vector<std::string> products;
        std::vector<Answer> answers;
    } asked;
    services::LocalPaymentProvider provider(*db, {});
    provider.SetConfirmation(&asked);
    std::vector<PaymentProvider::Status> seen;
    const auto done = [&](PaymentProvider::Status status, const PaymentProvider::Transaction&)
    { seen.push_back(status); };
    provider.Purchase("me", "gems_01", done);
    provider.Purchase("me", "gems_02", done);
    Drain();
    EXPECT_TRUE(seen.empty()) << "nothing answers before the player";
    EXPECT_EQ(asked.products, (std::vector<std::string>{"gems_01", "gems_02"}));
    asked.answers[0](PaymentProvider::Status::Canceled);
    asked.answers[1](PaymentProvider::Status::Paid);
    Drain();
    EXPECT_EQ(seen, (std::vector<PaymentProvider::Status>{PaymentProvider::Status::Canceled,
                                                          PaymentProvider::Status::Paid}));
    EXPECT_EQ(provider.Owned("me"), std::vector<std::string>{"gems_02"});
}

} // namespace

namespace
{

// A ledger that cannot be read or written (here, its table gone) throws out of nothing: the
// acknowledgment says no and the restore query finds nothing, so the payments stay open for later.
TEST_F(LedgerTest, AnUnusableLedgerAnswersInsteadOfThrowing)
{
    services::LocalPaymentProvider provider(*db, {});
    const auto paid = Buy(provider, "gems_01");
    db->Execute("DROP TABLE payments");
    bool acknowledged = true;
    EXPECT_NO_THROW(acknowledged = provider.Acknowledge(paid.TransactionId));
    EXPECT_FALSE(acknowledged);
    std::vector<PaymentProvider::Transaction> open{{}};
    EXPECT_NO_THROW(open = provider.Unacknowledged("me"));
    EXPECT_TRUE(open.empty());
    EXPECT_EQ(provider.Owned("me"), std::nullopt);
}

} // namespace
