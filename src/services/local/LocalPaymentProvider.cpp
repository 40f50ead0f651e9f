#include "services/local/LocalPaymentProvider.h"

#include "engine/MainThreadDispatcher.h"
#include "services/local/SecureRandom.h"

namespace services
{

void LocalPaymentProvider::Purchase(const std::string& uid, const std::string& productId, Done done)
{
    using Outcome = ServiceConfig::Payments::Outcome;
    Transaction transaction{"tx-" + SecureRandom::Id(20), uid, productId, std::nullopt};
    Status status = settings_.outcome == Outcome::Paid       ? Status::Paid
                    : settings_.outcome == Outcome::Canceled ? Status::Canceled
                                                             : Status::Failed;
    try
    {
        auto next = db_.Prepare("SELECT COALESCE(MAX(sequence), 0) + 1 FROM payments");
        next.Step();
        const std::int64_t sequence = next.Int(0);
        auto insert = db_.Prepare("INSERT INTO payments(transaction_id, uid, product, state, sequence)"
                                  " VALUES (?1, ?2, ?3, ?4, ?5)");
        insert.Bind(1, transaction.TransactionId)
            .Bind(2, uid)
            .Bind(3, productId)
            .Bind(4, status == Status::Paid       ? "paid"
                     : status == Status::Canceled ? "canceled"
                                                  : "failed")
            .Bind(5, sequence);
        insert.Step();
    }
    catch (const std::exception&)
    {
        // Nothing was charged when the ledger cannot take the row.
        status = Status::Failed;
    }
    engine::MainThreadDispatcher::Shared().Post([done = std::move(done), status, transaction]
                                                { done(status, transaction); });
}

bool LocalPaymentProvider::RecordGrant(const std::string& transactionId, std::int64_t mark)
{
    try
    {
        auto stmt =
            db_.Prepare("UPDATE payments SET granted_mark = ?2 WHERE transaction_id = ?1 AND state = 'paid'"
                        " RETURNING transaction_id");
        stmt.Bind(1, transactionId).Bind(2, mark);
        return stmt.Step();
    }
    catch (const std::exception&)
    {
        return false;
    }
}

bool LocalPaymentProvider::Acknowledge(const std::string& transactionId)
{
    auto stmt =
        db_.Prepare("UPDATE payments SET state = 'acknowledged' WHERE transaction_id = ?1 AND state = 'paid'"
                    " RETURNING transaction_id");
    stmt.Bind(1, transactionId);
    return stmt.Step();
}

std::vector<PaymentProvider::Transaction> LocalPaymentProvider::Unacknowledged(const std::string& uid)
{
    std::vector<Transaction> open;
    auto stmt = db_.Prepare(
        "SELECT transaction_id, product, granted_mark FROM payments WHERE uid = ?1 AND state = 'paid'"
        " ORDER BY sequence");
    stmt.Bind(1, uid);
    while (stmt.Step())
        open.push_back({stmt.Text(0), uid, stmt.Text(1),
                        stmt.IsNull(2) ? std::nullopt : std::optional<std::int64_t>(stmt.Int(2))});
    return open;
}

} // namespace services
