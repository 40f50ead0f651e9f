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
    EXPECT_TRUE(provider->RecordGrant(paid.TransactionId, 42));
    EXPECT_FALSE(provider->RecordGrant("tx-unknown", 42));

    provider.reset();
    Reopen();
    services::LocalPaymentProvider next(*db, {});
    const auto open = next.Unacknowledged("me");
    ASSERT_EQ(open.size(), 2u);
    EXPECT_EQ(open[0].TransactionId, "tx-old");
    EXPECT_FALSE(open[0].GrantedMark);
    EXPECT_EQ(open[1].GrantedMark, std::optional<std::int64_t>(42));
    EXPECT_TRUE(next.Acknowledge(paid.TransactionId));
    EXPECT_FALSE(next.RecordGrant(paid.TransactionId, 43)) << "a closed payment takes no mark";
}

} // namespace
