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

} // namespace
