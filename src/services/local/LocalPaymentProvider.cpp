/*
 * Keeps purchases as ledger rows that move from paid to acknowledged. Purchase obtains a status,
 * from the confirmation or the settings, and Answer writes it down before telling the caller. For
 * a paid row, RecordGrant stores a mark, Acknowledge closes it, and Unacknowledged finds those
 * still open. The conditions sit inside the UPDATE statements, so a repeated call changes nothing
 * and returns false.
 */
#include "services/local/LocalPaymentProvider.h"

#include "engine/Log.h"
#include "engine/MainThreadDispatcher.h"
#include "services/local/SecureRandom.h"

namespace services
{

// The transaction id is made before the outcome is known, so a canceled or failed purchase has one
// as well.
void LocalPaymentProvider::Purchase(const std::string& uid, const std::string& productId, Done done)
{
    Transaction transaction{"tx-" + SecureRandom::Id(20), uid, productId, std::nullopt};
    if (confirmation_ != nullptr)
    {
        // The callback holds `this`, so the provider must still exist when the confirmation
        // answers.
        confirmation_->Confirm(productId, [this, transaction, done = std::move(done)](Status status) mutable
                               { Answer(std::move(transaction), status, std::move(done)); });
        return;
    }
    using Outcome = ServiceConfig::Payments::Outcome;
    const Status status = settings_.outcome == Outcome::Paid       ? Status::Paid
                          : settings_.outcome == Outcome::Canceled ? Status::Canceled
                          : settings_.outcome == Outcome::Pending  ? Status::Pending
                                                                   : Status::Failed;
    Answer(std::move(transaction), status, std::move(done));
}

void LocalPaymentProvider::Answer(Transaction transaction, Status status, Done done)
{
    try
    {
        // One statement: a read left open before the write would fail at once when the save's own
        // connection wrote in between, instead of waiting its turn.
        auto insert =
            db_.Prepare("INSERT INTO payments(transaction_id, uid, product, state, sequence)"
                        " VALUES (?1, ?2, ?3, ?4, (SELECT COALESCE(MAX(sequence), 0) + 1 FROM payments))");
        // The sequence is one more than the highest so far, and 1 in an empty ledger, where MAX
        // gives NULL. Later queries sort by it, so payments come back in the order they were
        // answered.
        insert.Bind(1, transaction.TransactionId)
            .Bind(2, transaction.Uid)
            .Bind(3, transaction.ProductId)
            .Bind(4, status == Status::Paid       ? "paid"
                     : status == Status::Canceled ? "canceled"
                     : status == Status::Pending  ? "pending"
                                                  : "failed");
        insert.Step();
    }
    catch (const std::exception&)
    {
        // Nothing was charged when the ledger cannot take the row.
        status = Status::Failed;
    }
    // Posted after the write, so a caller told Paid can already find the row.
    engine::MainThreadDispatcher::Shared().Post([done = std::move(done), status, transaction]
                                                { done(status, transaction); });
}

bool LocalPaymentProvider::RecordGrant(const std::string& transactionId, std::int64_t mark,
                                       std::optional<std::int64_t> previous)
{
    try
    {
        // Compare and set: a second grant of the same answer finds the first one's mark.
        auto stmt =
            db_.Prepare("UPDATE payments SET granted_mark = ?2 WHERE transaction_id = ?1 AND state = 'paid'"
                        " AND granted_mark IS ?3 RETURNING transaction_id");
        stmt.Bind(1, transactionId).Bind(2, mark);
        // Left unbound, the parameter is NULL, and IS, unlike =, matches NULL with NULL. A first
        // grant with mark 7 and no previous one succeeds; the same call again finds 7 instead of
        // NULL, changes no row and returns false.
        if (previous)
            stmt.Bind(3, *previous);
        return stmt.Step();
    }
    catch (const std::exception&)
    {
        return false;
    }
}

// True only for the call that closes the payment; an unknown, unpaid or already acknowledged one
// gives false.
bool LocalPaymentProvider::Acknowledge(const std::string& transactionId)
{
    try
    {
        auto stmt = db_.Prepare(
            "UPDATE payments SET state = 'acknowledged' WHERE transaction_id = ?1 AND state = 'paid'"
            " RETURNING transaction_id");
        stmt.Bind(1, transactionId);
        return stmt.Step();
    }
    catch (const std::exception& e)
    {
        // Left open, the payment is found at the next start and only acknowledged then.
        engine::Log::Warning("payment {} stays open: the ledger cannot be written: {}", transactionId,
                             e.what());
        return false;
    }
}

std::vector<PaymentProvider::Transaction> LocalPaymentProvider::Unacknowledged(const std::string& uid)
{
    std::vector<Transaction> open;
    try
    {
        auto stmt = db_.Prepare(
            "SELECT transaction_id, product, granted_mark FROM payments WHERE uid = ?1 AND state = 'paid'"
            " ORDER BY sequence");
        stmt.Bind(1, uid);
        while (stmt.Step())
            open.push_back({stmt.Text(0), uid, stmt.Text(1),
                            stmt.IsNull(2) ? std::nullopt : std::optional<std::int64_t>(stmt.Int(2))});
    }
    catch (const std::exception& e)
    {
        // Nothing is granted now; the payments stay open for a later start.
        engine::Log::Warning("open payments not read: the ledger cannot be read: {}", e.what());
        // Drops the rows read before the error too, so the caller never works from part of the
        // list.
        return {};
    }
    return open;
}

// Counts payments both before and after acknowledgement, and lists a product bought twice two
// times. None means the ledger could not be read, which a caller must not take for owning nothing.
std::optional<std::vector<std::string>> LocalPaymentProvider::Owned(const std::string& uid)
{
    try
    {
        std::vector<std::string> owned;
        auto stmt =
            db_.Prepare("SELECT product FROM payments WHERE uid = ?1 AND state IN ('paid', 'acknowledged')"
                        " ORDER BY sequence");
        stmt.Bind(1, uid);
        while (stmt.Step())
            owned.push_back(stmt.Text(0));
        return owned;
    }
    catch (const std::exception&)
    {
        return std::nullopt;
    }
}

} // namespace services
