#pragma once

#include "services/DocumentStore.h"
#include "services/local/Delivery.h"
#include "services/local/SerialWorker.h"
#include "services/local/ServiceConfig.h"
#include "services/local/SqliteDatabase.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace services
{

// The local cloud document database on SQLite: one row per document, its body as JSON text.
// A game session may read and write only "User/{its signed-in uid}" and may only read
// "PublicMessage"; the admin calls (tests, the mail command) are not bound by that.
//
// The store keeps its own connection on its own thread, so a durable commit never holds up the
// frame: calls are checked on the caller's thread, applied in the order they were made (a read sees
// every write asked before it), and answered through the main-thread dispatcher. Closing the store
// finishes what was asked.
class SqliteDocumentStore final : public DocumentStore
{
public:
    // The uid of the signed-in session; empty while nobody is signed in. Asked on the caller's thread.
    using SessionUid = std::function<std::string()>;

    SqliteDocumentStore(std::unique_ptr<SqliteDatabase> db, SessionUid session,
                        ServiceConfig::Store injections = {});

    void Get(const std::string& collection, const std::string& id, ReadDone done) override;
    using DocumentStore::Set;
    using DocumentStore::Update;
    void Set(const std::string& collection, const std::string& id, SharedJson body, WriteDone done) override;
    void Update(const std::string& collection, const std::string& id, SharedJson fields,
                WriteDone done) override;
    void Delete(const std::string& collection, const std::string& id, WriteDone done) override;
    void QueryGreater(const std::string& collection, const std::string& field, std::int64_t value,
                      QueryDone done) override;

    void SetInjections(const ServiceConfig::Store& injections) { injections_ = injections; }
    // Blocks until every call made so far is applied and its answer posted to the main thread.
    void Flush() { worker_.Flush(); }

    // ---- admin: synchronous, in turn after the calls made before, without the session rule ----
    Read AdminGet(const std::string& collection, const std::string& id);
    Status AdminSet(const std::string& collection, const std::string& id, const Json& body,
                    std::string& error);
    Status AdminUpdate(const std::string& collection, const std::string& id, const Json& fields,
                       std::string& error);
    Status AdminDelete(const std::string& collection, const std::string& id, std::string& error);
    Query AdminQueryGreater(const std::string& collection, const std::string& field, std::int64_t value);
    // What a new document is checked against: the highest whole number the collection's documents
    // hold in the field (0 when none does), and whether the id is taken.
    using AddCheck = std::function<std::string(std::int64_t highest, bool taken)>;
    // Adds a document after `check`, in one transaction with it, so that two posts cannot both
    // pass it; Denied with check's answer when it is not empty.
    Status AdminAdd(const std::string& collection, const std::string& id, const std::string& field,
                    const Json& body, const AddCheck& check, std::string& error);

    static constexpr const char* kUserCollection = "User";
    static constexpr const char* kPublicMessageCollection = "PublicMessage";

private:
    enum class Access
    {
        Read,
        Write,
    };
    // What the caller's thread settles before the call joins the queue: a refusal by the session
    // rule or an injected failure (`status` not Ok, with `error`), and when the answer is due.
    struct Ticket
    {
        Delivery::Pending answer;
        Status status = Status::Ok;
        std::string error;
    };
    Ticket Check(const std::string& collection, const std::string& id, Access access,
                 const ServiceConfig::Injection& injection) const;
    // Empty when the session may do it, else why not.
    std::string Refusal(const std::string& collection, const std::string& id, Access access) const;
    // A write through the queue: `apply(error)` runs on the store's thread unless the ticket
    // refused it.
    template <typename Apply>
    void Write(Ticket ticket, Apply apply, WriteDone done);

    // ---- on the store's thread ----
    Read ReadNow(const std::string& collection, const std::string& id);
    Status SetNow(const std::string& collection, const std::string& id, const Json& body, std::string& error);
    Status UpdateNow(const std::string& collection, const std::string& id, const Json& fields,
                     std::string& error);
    Status DeleteNow(const std::string& collection, const std::string& id, std::string& error);
    Query QueryNow(const std::string& collection, const std::string& field, std::int64_t value);

    std::unique_ptr<SqliteDatabase> db_;
    // The body of the document last updated, with its stored text, so that a field update reads
    // the text again only when the stored one is not what was written (store's thread only).
    struct Kept
    {
        std::string collection;
        std::string id;
        std::string text;
        Json body;
        // Where each member's value of `body` sits in `text`, in the body's order: an update writes
        // the changed values only and copies the text between them.
        struct Span
        {
            std::size_t begin = 0;
            std::size_t end = 0;
        };
        std::vector<Span> spans;
        bool valid = false;
        // The stored row holds `text` while the database's data version is this one: no other
        // connection committed since, and every write of this store's own but an update clears it.
        std::optional<std::int64_t> stored;
        // The text of the next write, built beside `text` and then swapped with it.
        std::string next;
        // The values of the members changed by the update under way.
        std::vector<const Json*> changed;
        // A key as a JSON text, escaped as a whole dump escapes it.
        Json key = Json::string_t{};
        // Writes into `next`, made once: a writer of its own for each update would allocate.
        std::optional<nlohmann::detail::serializer<Json>> writer;
    };
    // `kept_.next` made the text of the whole kept body, member by member.
    void LayOutKept();
    // `kept_.next` made the kept text with the values of the changed members written again.
    void SpliceKept();
    Kept kept_;
    SessionUid session_;
    ServiceConfig::Store injections_;
    // Last, so it stops (finishing the queue) before the connection closes.
    SerialWorker worker_;
};

} // namespace services
