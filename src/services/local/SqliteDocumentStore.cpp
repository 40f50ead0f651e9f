/*
 * Keeps JSON documents as rows of a SQLite table and works on them in jobs of a single thread. A
 * game call is first checked on the calling thread; its ticket travels with the job, which runs a
 * method ending in Now if the ticket is Ok and hands the answer to Delivery. Admin calls skip that
 * check and block on the same methods. Consecutive updates of one document reuse kept_, its body,
 * text and value positions; a write that bypasses kept_ has to reset kept_.stored, or the next
 * update could build on an outdated body.
 */
#include "services/local/SqliteDocumentStore.h"

#include "engine/JsonText.h"
#include "services/local/Delivery.h"

#include <algorithm>
#include <exception>
#include <fmt/format.h>
#include <optional>

namespace services
{

namespace
{

// Accepts 1 to 64 letters, digits or underscores. The name is appended to "$." to form the JSON
// path given to SQLite, where a dot, bracket or quote would change which value is reached: "a.b"
// is refused instead of being read as the member b of a.
bool IsFieldName(const std::string& field)
{
    if (field.empty() || field.size() > 64)
        return false;
    for (const char c : field)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_'))
            return false;
    return true;
}

// A stored body within the size and depth bounds, read as an object; the error otherwise.
std::optional<DocumentStore::Json> StoredBody(std::string_view text, const std::string& where,
                                              std::string& error)
{
    auto parsed = engine::JsonText::ParseOrdered(text, where, DocumentStore::kMaxDocumentBytes);
    if (parsed.Ok() && parsed.value.is_object())
        return std::move(parsed.value);
    error =
        where + ": the stored body is damaged (" + (parsed.Ok() ? "not a JSON object" : parsed.error) + ")";
    return std::nullopt;
}

// `into` made equal to `from` in the storage it already has wherever the two have one shape (the
// same keys in the same order, arrays as long, strings), so that the field updates of a running
// game, whose shape rarely changes, write over the kept body without allocating.
void AssignKeeping(DocumentStore::Json& into, const DocumentStore::Json& from)
{
    using Json = DocumentStore::Json;
    // Types are compared first because get_ref throws on a value of another type. Numbers,
    // booleans, null and containers of another shape end at the plain assignment at the bottom,
    // which is right for any pair.
    if (into.type() == from.type())
    {
        if (from.is_string())
        {
            into.get_ref<Json::string_t&>() = from.get_ref<const Json::string_t&>();
            return;
        }
        if (from.is_array())
        {
            auto& to = into.get_ref<Json::array_t&>();
            const auto& source = from.get_ref<const Json::array_t&>();
            if (to.size() == source.size())
            {
                for (std::size_t i = 0; i < source.size(); ++i)
                    AssignKeeping(to[i], source[i]);
                return;
            }
        }
        if (from.is_object())
        {
            auto& to = into.get_ref<Json::object_t&>();
            const auto& source = from.get_ref<const Json::object_t&>();
            const auto sameKey = [](const auto& a, const auto& b) { return a.first == b.first; };
            if (to.size() == source.size() && std::equal(to.begin(), to.end(), source.begin(), sameKey))
            {
                auto it = to.begin();
                for (const auto& [key, value] : source)
                    AssignKeeping((it++)->second, value);
                return;
            }
        }
    }
    into = from;
}

// The text of a body to store; none with the error when it is larger than a store reads back.
std::optional<std::string> BodyText(const DocumentStore::Json& body, const std::string& where,
                                    std::string& error)
{
    std::string text = body.dump();
    if (text.size() <= DocumentStore::kMaxDocumentBytes)
        return text;
    error =
        fmt::format("{}: the document would take {} bytes, more than the {} a store reads back; not written",
                    where, text.size(), DocumentStore::kMaxDocumentBytes);
    return std::nullopt;
}

} // namespace

SqliteDocumentStore::SqliteDocumentStore(std::unique_ptr<SqliteDatabase> db, SessionUid session,
                                         ServiceConfig::Store injections)
    : db_(std::move(db)), session_(std::move(session)), injections_(injections)
{
}

// Returns why a game call may not reach a document, or an empty string when it may. The user
// collection opens only for the id equal to the current session's uid.
std::string SqliteDocumentStore::Refusal(const std::string& collection, const std::string& id,
                                         Access access) const
{
    if (collection == kPublicMessageCollection)
        return access == Access::Read ? std::string{} : "the public mail is read-only";
    if (collection == kUserCollection)
    {
        const std::string uid = session_ ? session_() : std::string{};
        // A missing session function counts as signed out. The empty uid has to be caught first:
        // an empty id would equal it and pass the comparison below.
        if (uid.empty())
            return "nobody is signed in";
        if (id != uid)
            return "a session may reach only its own save";
        return {};
    }
    return "the game has no access to collection \"" + collection + "\"";
}

// Runs on the caller's thread before the job is posted, so the session that counts is the one at
// the call, even if it has changed by the time the job runs.
SqliteDocumentStore::Ticket SqliteDocumentStore::Check(const std::string& collection, const std::string& id,
                                                       Access access,
                                                       const ServiceConfig::Injection& injection) const
{
    Ticket ticket{Delivery::Expect(injection), Status::Ok, {}};
    // A refused call does not reach Injection::Answer, which counts failures. With failCalls at 2
    // and fail set to Canceled, the first two permitted calls are canceled and the third is
    // answered Ok, however many refused ones came between.
    if (std::string why = Refusal(collection, id, access); !why.empty())
    {
        ticket.status = Status::Denied;
        ticket.error = collection + "/" + id + ": " + why;
    }
    else
        ticket.status = injection.Answer<Status>(ticket.error);
    return ticket;
}

// ---- game calls ---------------------------------------------------------------------------------
// Refusals and injected failures are answered through the queue too, so answers keep call order.

void SqliteDocumentStore::Get(const std::string& collection, const std::string& id, ReadDone done)
{
    Ticket ticket = Check(collection, id, Access::Read, injections_.get);
    worker_.Post(
        [this, collection, id, ticket = std::move(ticket), done = std::move(done)]() mutable
        {
            Read result = ticket.status == Status::Ok ? ReadNow(collection, id)
                                                      : Read{ticket.status, {}, std::move(ticket.error)};
            Delivery::Answer(ticket.answer, [done = std::move(done), result = std::move(result)]() mutable
                             { done(std::move(result)); });
        });
}

// The call is held in the job itself: one block a write, not one more for the call.
template <typename Apply>
void SqliteDocumentStore::Write(Ticket ticket, Apply apply, WriteDone done)
{
    worker_.Post(
        [ticket = std::move(ticket), apply = std::move(apply), done = std::move(done)]() mutable
        {
            std::string error = std::move(ticket.error);
            const Status status = ticket.status == Status::Ok ? apply(error) : ticket.status;
            Delivery::Answer(ticket.answer, [done = std::move(done), status, error = std::move(error)]
                             { done(status, error); });
        });
}

void SqliteDocumentStore::Set(const std::string& collection, const std::string& id, SharedJson body,
                              WriteDone done)
{
    Write(
        Check(collection, id, Access::Write, injections_.set),
        [this, collection, id, body = std::move(body)](std::string& error)
        { return SetNow(collection, id, *body, error); },
        std::move(done));
}

void SqliteDocumentStore::Update(const std::string& collection, const std::string& id, SharedJson fields,
                                 WriteDone done)
{
    Write(
        Check(collection, id, Access::Write, injections_.update),
        [this, collection, id, fields = std::move(fields)](std::string& error)
        { return UpdateNow(collection, id, *fields, error); },
        std::move(done));
}

void SqliteDocumentStore::Delete(const std::string& collection, const std::string& id, WriteDone done)
{
    Write(
        Check(collection, id, Access::Write, injections_.remove),
        [this, collection, id](std::string& error) { return DeleteNow(collection, id, error); },
        std::move(done));
}

void SqliteDocumentStore::QueryGreater(const std::string& collection, const std::string& field,
                                       std::int64_t value, QueryDone done)
{
    Ticket ticket = Check(collection, {}, Access::Read, injections_.query);
    // Check was asked with an empty id, so it has already denied such a collection, in an error
    // with a bare "/" after the name. The text is rebuilt here without it.
    if (collection != kPublicMessageCollection)
    {
        const std::string why = Refusal(collection, {}, Access::Read);
        ticket.status = Status::Denied;
        ticket.error = collection + ": " + (why.empty() ? "queries reach only public mail" : why);
    }
    worker_.Post(
        [this, collection, field, value, ticket = std::move(ticket), done = std::move(done)]() mutable
        {
            Query result = ticket.status == Status::Ok
                               ? QueryNow(collection, field, value)
                               : Query{ticket.status, {}, std::move(ticket.error), {}};
            Delivery::Answer(ticket.answer, [done = std::move(done), result = std::move(result)]() mutable
                             { done(std::move(result)); });
        });
}

// ---- admin --------------------------------------------------------------------------------------

DocumentStore::Read SqliteDocumentStore::AdminGet(const std::string& collection, const std::string& id)
{
    // Call blocks until the job has run, so the captures by reference stay valid, and writes
    // posted earlier are seen. Calling an Admin method from a job of the same worker would wait
    // for itself forever.
    return worker_.Call([&] { return ReadNow(collection, id); });
}

DocumentStore::Status SqliteDocumentStore::AdminSet(const std::string& collection, const std::string& id,
                                                    const Json& body, std::string& error)
{
    return worker_.Call([&] { return SetNow(collection, id, body, error); });
}

DocumentStore::Status SqliteDocumentStore::AdminUpdate(const std::string& collection, const std::string& id,
                                                       const Json& fields, std::string& error)
{
    return worker_.Call([&] { return UpdateNow(collection, id, fields, error); });
}

DocumentStore::Status SqliteDocumentStore::AdminDelete(const std::string& collection, const std::string& id,
                                                       std::string& error)
{
    return worker_.Call([&] { return DeleteNow(collection, id, error); });
}

DocumentStore::Query SqliteDocumentStore::AdminQueryGreater(const std::string& collection,
                                                            const std::string& field, std::int64_t value)
{
    return worker_.Call([&] { return QueryNow(collection, field, value); });
}

// Adds a document after check has judged the highest integer stored in field across the collection
// and whether id is taken. Finding both, asking and writing share one write transaction, so no
// other connection can slip in a document between them; any way out without Commit rolls back. If
// check lets a taken id pass, SetNow replaces that document.
DocumentStore::Status SqliteDocumentStore::AdminAdd(const std::string& collection, const std::string& id,
                                                    const std::string& field, const Json& body,
                                                    const AddCheck& check, std::string& error)
{
    if (!IsFieldName(field))
    {
        error = collection + ": \"" + field + "\" is not a field name";
        return Status::Faulted;
    }
    return worker_.Call(
        [&]
        {
            try
            {
                SqliteDatabase::Transaction adding(*db_);
                // The outer CASE keeps json_type and json_extract away from bodies that are not
                // JSON, on which they raise an error and fail the whole query. Rows without an
                // integer give NULL, which max ignores: 3, 7, "x" and a broken body give 7.
                auto highest = db_->Prepare("SELECT max(CASE WHEN json_valid(body) THEN CASE WHEN"
                                            " json_type(body, ?2) = 'integer' THEN json_extract(body, ?2)"
                                            " END END),"
                                            " sum(id = ?3) FROM documents WHERE collection = ?1");
                highest.Bind(1, collection).Bind(2, "$." + field).Bind(3, id);
                const bool found = highest.Step();
                // In an empty collection both aggregates are NULL: top becomes 0, and Int reads
                // the NULL sum as 0, so taken is false.
                const std::int64_t top = found && !highest.IsNull(0) ? highest.Int(0) : 0;
                const bool taken = found && highest.Int(1) > 0;
                // check runs on the worker's thread, so it must not call the store's blocking
                // Admin methods.
                if (std::string why = check(top, taken); !why.empty())
                {
                    error = std::move(why);
                    return Status::Denied;
                }
                const Status set = SetNow(collection, id, body, error);
                if (set == Status::Ok)
                    adding.Commit();
                return set;
            }
            catch (const std::exception& e)
            {
                error = collection + "/" + id + ": " + e.what();
                return Status::Faulted;
            }
        });
}

// ---- on the store's thread ----------------------------------------------------------------------

DocumentStore::Read SqliteDocumentStore::ReadNow(const std::string& collection, const std::string& id)
{
    try
    {
        auto stmt = db_->Prepare("SELECT body FROM documents WHERE collection = ?1 AND id = ?2");
        stmt.Bind(1, collection).Bind(2, id);
        if (!stmt.Step())
            return {Status::NotFound, {}, {}};
        std::string error;
        auto body = StoredBody(stmt.Text(0), collection + "/" + id, error);
        if (!body)
            return {Status::Faulted, {}, std::move(error)};
        return {Status::Ok, std::move(*body), {}};
    }
    catch (const std::exception& e)
    {
        return {Status::Faulted, {}, collection + "/" + id + ": " + e.what()};
    }
}

// Inserts the document or replaces it whole. The single statement commits by itself, except within
// AdminAdd, where it joins the open transaction.
DocumentStore::Status SqliteDocumentStore::SetNow(const std::string& collection, const std::string& id,
                                                  const Json& body, std::string& error)
{
    if (!body.is_object())
    {
        error = collection + "/" + id + ": a document is a JSON object";
        return Status::Faulted;
    }
    // DataVersion does not move for this connection's own commits, so the version alone would not
    // tell UpdateNow about this write. Without stored, it reads the row and compares the text;
    // kept_ is still reused if the text is equal.
    kept_.stored.reset();
    try
    {
        const auto text = BodyText(body, collection + "/" + id, error);
        if (!text)
            return Status::Faulted;
        auto stmt = db_->Prepare("INSERT INTO documents(collection, id, body) VALUES (?1, ?2, ?3)"
                                 " ON CONFLICT(collection, id) DO UPDATE SET body = excluded.body");
        stmt.Bind(1, collection).Bind(2, id).Bind(3, *text);
        stmt.Step();
        return Status::Ok;
    }
    catch (const std::exception& e)
    {
        error = collection + "/" + id + ": " + e.what();
        return Status::Faulted;
    }
}

// Replaces or adds top-level fields of an existing document in one transaction. The body comes
// from kept_ when it still matches the row, otherwise from the row itself; the new text is built
// in kept_.next, swapped into kept_.text and written. A missing document is not created.
DocumentStore::Status SqliteDocumentStore::UpdateNow(const std::string& collection, const std::string& id,
                                                     const Json& fields, std::string& error)
{
    if (!fields.is_object())
    {
        error = collection + "/" + id + ": an update is a JSON object of fields";
        return Status::Faulted;
    }
    try
    {
        SqliteDatabase::Transaction transaction(*db_);
        // Read in the transaction: no other connection commits before this one does.
        const std::int64_t version = db_->DataVersion();
        const bool storedIsKept =
            kept_.valid && kept_.stored == version && kept_.collection == collection && kept_.id == id;
        // Stays empty until the commit has succeeded, so after an early return or exception below
        // the next update reads the row again.
        kept_.stored.reset();
        if (!storedIsKept)
        {
            // The names and the text outlive the statements, which are done with before they return.
            auto read = db_->Prepare("SELECT body FROM documents WHERE collection = ?1 AND id = ?2");
            read.BindKept(1, collection).BindKept(2, id);
            if (!read.Step())
            {
                error = collection + "/" + id + ": no such document to update";
                return Status::NotFound;
            }
            // The kept body stands for the stored one only while the stored text is what was written.
            const std::string_view stored = read.TextView(0);
            if (!kept_.valid || kept_.collection != collection || kept_.id != id || kept_.text != stored)
            {
                // valid drops before the parts of kept_ are replaced one by one. It also makes
                // laidOut false below, since kept_.text and the spans still belong to the previous
                // body.
                kept_.valid = false;
                auto body = StoredBody(stored, collection + "/" + id, error);
                if (!body)
                    return Status::Faulted;
                kept_.collection = collection;
                kept_.id = id;
                kept_.body = std::move(*body);
            }
        }
        // The kept text lays out the kept body unless the body was read again just now.
        bool laidOut = kept_.valid && kept_.spans.size() == kept_.body.size();
        // From here the kept text is the one about to be written; a write that does not land leaves
        // it unlike the stored one, so the next update reads the stored one again.
        kept_.valid = true;
        kept_.changed.clear();
        // Found by reference: the body's operator[] takes its key by value, a copy per field.
        for (const auto& [key, value] : fields.items())
            if (const auto at = kept_.body.find(key); at != kept_.body.end())
            {
                // The value replaces the old one entirely, with no merging of nested objects:
                // {"s":{"x":1}} over {"s":{"x":2,"y":3}} leaves {"s":{"x":1}}.
                AssignKeeping(*at, value);
                kept_.changed.push_back(&*at);
            }
            else
            {
                // A new member has no span, and inserting it may move the values that changed
                // already points to, so the text has to be laid out in full.
                kept_.body[key] = value;
                laidOut = false;
            }
        // The writer stays bound to the string object kept_.next for later updates. It is
        // nlohmann's internal serializer, outside the library's public interface, so a library
        // update can affect this line.
        if (!kept_.writer)
            kept_.writer.emplace(nlohmann::detail::output_adapter<char, std::string>(kept_.next), ' ');
        if (laidOut)
            SpliceKept();
        else
            LayOutKept();
        if (kept_.next.size() > DocumentStore::kMaxDocumentBytes)
        {
            error = fmt::format(
                "{}/{}: the document would take {} bytes, more than the {} a store reads back; not written",
                collection, id, kept_.next.size(), DocumentStore::kMaxDocumentBytes);
            // The body already holds the refused fields while kept_.text still equals the stored
            // text. Left valid, it would pass the comparison in the next update and bring those
            // fields back.
            kept_.valid = false;
            return Status::Faulted;
        }
        // The strings trade contents, so the writer still writes into kept_.next, both buffers
        // stay for reuse, and the spans now fit kept_.text.
        std::swap(kept_.text, kept_.next);
        auto write = db_->Prepare("UPDATE documents SET body = ?3 WHERE collection = ?1 AND id = ?2");
        write.BindKept(1, collection).BindKept(2, id).BindKept(3, kept_.text);
        write.Step();
        transaction.Commit();
        // The version read at the start still holds, as this connection's own commit does not
        // change it. The next update of the same document can skip reading the row until another
        // connection commits.
        kept_.stored = version;
        return Status::Ok;
    }
    catch (const std::exception& e)
    {
        kept_.valid = false;
        error = collection + "/" + id + ": " + e.what();
        return Status::Faulted;
    }
}

// As a whole dump writes an object: {"key":value,...}, without spaces.
void SqliteDocumentStore::LayOutKept()
{
    // Writes the entire body into kept_.next and notes where each value begins and ends, keys
    // excluded. For {"a":1,"b":22} the spans are 5 to 6 and 11 to 13, the end being one past the
    // last character. The writer has to exist already.
    const auto& members = kept_.body.get_ref<const Json::object_t&>();
    kept_.spans.resize(members.size());
    kept_.next.clear();
    kept_.next += '{';
    auto span = kept_.spans.begin();
    for (const auto& [key, value] : members)
    {
        if (span != kept_.spans.begin())
            kept_.next += ',';
        kept_.key.get_ref<Json::string_t&>() = key;
        kept_.writer->dump(kept_.key, false, false, 0);
        kept_.next += ':';
        span->begin = kept_.next.size();
        kept_.writer->dump(value, false, false, 0);
        span->end = kept_.next.size();
        ++span;
    }
    kept_.next += '}';
}

// Builds kept_.next from kept_.text by copying the unchanged stretches and writing just the
// changed values anew. With {"a":1,"b":22,"c":3} and b set to 7, the text before position 11 is
// copied, 7 is written, b's span goes from 11-13 to 11-12, moved is -1 and c's span goes from
// 18-19 to 17-18. It needs one span per member, in body order, that fits kept_.text.
void SqliteDocumentStore::SpliceKept()
{
    const std::string& text = kept_.text;
    kept_.next.clear();
    // Where the text still to copy starts, and how far the members after the last changed one move.
    std::size_t copied = 0;
    std::ptrdiff_t moved = 0;
    std::size_t left = kept_.changed.size();
    auto span = kept_.spans.begin();
    for (const auto& [key, value] : kept_.body.get_ref<const Json::object_t&>())
    {
        if (left > 0 && std::find(kept_.changed.begin(), kept_.changed.end(), &value) != kept_.changed.end())
        {
            --left;
            // The span still holds positions in the old text here; both have to be used before
            // they are overwritten with positions in the new one.
            kept_.next.append(text, copied, span->begin - copied);
            copied = span->end;
            span->begin = kept_.next.size();
            kept_.writer->dump(value, false, false, 0);
            span->end = kept_.next.size();
            // Measured from the old end to the new one, so it already includes the shifts of
            // earlier changes and is not added up.
            moved = static_cast<std::ptrdiff_t>(span->end) - static_cast<std::ptrdiff_t>(copied);
        }
        else
        {
            span->begin = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(span->begin) + moved);
            span->end = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(span->end) + moved);
        }
        ++span;
    }
    kept_.next.append(text, copied);
}

DocumentStore::Status SqliteDocumentStore::DeleteNow(const std::string& collection, const std::string& id,
                                                     std::string& error)
{
    // Otherwise an update after the delete could trust the kept body, skip the read and report Ok
    // while its UPDATE matches no row.
    kept_.stored.reset();
    try
    {
        auto stmt = db_->Prepare("DELETE FROM documents WHERE collection = ?1 AND id = ?2");
        stmt.Bind(1, collection).Bind(2, id);
        stmt.Step();
        return Status::Ok;
    }
    catch (const std::exception& e)
    {
        error = collection + "/" + id + ": " + e.what();
        return Status::Faulted;
    }
}

// Returns the documents whose field is an integer strictly greater than value, in rising order of
// it. With 5 as value and rows holding 9, 3, "x" and 7, documents gets 7 and 9, skipped names the
// "x" row, and the 3 is left out. The status stays Ok when rows are skipped.
DocumentStore::Query SqliteDocumentStore::QueryNow(const std::string& collection, const std::string& field,
                                                   std::int64_t value)
{
    if (!IsFieldName(field))
        return {Status::Faulted, {}, collection + ": \"" + field + "\" is not a field name", {}};
    try
    {
        Query result{Status::Ok, {}, {}, {}};
        // Rows without a whole number in the field can never be among the answers: they come too,
        // marked, so that they are named rather than left out without a word.
        auto stmt = db_->Prepare("SELECT id, body, usable FROM (SELECT id, body,"
                                 " CASE WHEN json_valid(body) THEN json_type(body, ?2) = 'integer'"
                                 " ELSE 0 END AS usable FROM documents WHERE collection = ?1)"
                                 " WHERE CASE WHEN usable THEN json_extract(body, ?2) > ?3 ELSE 1 END"
                                 " ORDER BY usable, CASE WHEN usable THEN json_extract(body, ?2) END");
        stmt.Bind(1, collection).Bind(2, "$." + field).Bind(3, value);
        while (stmt.Step())
        {
            // A damaged mail is left out; the others still arrive.
            const std::string where = collection + "/" + stmt.Text(0);
            std::string damaged;
            // usable is NULL when the field is missing, and Int reads that as 0, the same as for a
            // body that is not JSON.
            if (stmt.Int(2) == 0)
                result.skipped.push_back(where +
                                         ": the stored body is damaged (not JSON, or no whole number in \"" +
                                         field + "\")");
            else if (auto body = StoredBody(stmt.Text(1), where, damaged))
                result.documents.push_back(std::move(*body));
            else
                result.skipped.push_back(std::move(damaged));
        }
        return result;
    }
    catch (const std::exception& e)
    {
        return {Status::Faulted, {}, collection + ": " + e.what(), {}};
    }
}

} // namespace services
