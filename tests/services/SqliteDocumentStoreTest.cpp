/*
 * Checks a document store kept in SQLite by calling it as the game would and then looking at what
 * reached the database file. A call hands its work to the store's own thread, Flush waits for that
 * thread, and Drain then runs the callbacks on the main thread, so an answer is there once both
 * have run in that order. The fixture wraps these steps and turns callbacks into return values.
 * The store works on one connection while the fixture's db is another to the same file, which lets
 * a test read raw rows or change them behind the store. Admin calls answer directly and are not
 * held to the signed-in player's rights.
 */
#include "services/local/SqliteDocumentStore.h"

#include "ServiceWorld.h"

#include <functional>
#include <optional>
#include <vector>

namespace
{

using services::DocumentStore;
using services::ServiceConfig;
using services::SqliteDocumentStore;
using Status = DocumentStore::Status;
using Json = DocumentStore::Json;

class DocumentStoreTest : public services_test::DatabaseTest
{
protected:
    // The base constructor has already created the database file, so this opens a second
    // connection to it. The lambda reads uid when it is called, so a test that changes uid changes
    // who is signed in for the calls that follow.
    DocumentStoreTest() : store(Connection(), [this] { return uid; }) {}
    // The answers of every call made so far.
    std::size_t Answer()
    {
        // Flush has to come first: draining while the store's thread is still working would miss
        // the answers it has yet to post.
        store.Flush();
        return Drain();
    }

    // The callback writes into a local variable by reference, so the answer has to be collected
    // before this returns. With no answer the expectation fails and a default Read lets the test
    // go on.
    DocumentStore::Read Get(const std::string& collection, const std::string& id)
    {
        std::optional<DocumentStore::Read> result;
        store.Get(collection, id, [&](DocumentStore::Read r) { result = std::move(r); });
        EXPECT_FALSE(result) << "answered inside the call";
        Answer();
        EXPECT_TRUE(result);
        return result.value_or(DocumentStore::Read{});
    }
    // Takes a callable that receives the completion callback and starts one write, so Set, Update
    // and Delete share the waiting. A missing answer returns Faulted, but the expectation above it
    // fails too, so it can't pass for an expected Faulted.
    template <typename Call>
    Status Write(Call call)
    {
        std::optional<Status> result;
        call([&](Status s, const std::string&) { result = s; });
        EXPECT_FALSE(result) << "answered inside the call";
        Answer();
        EXPECT_TRUE(result);
        return result.value_or(Status::Faulted);
    }
    Status Set(const std::string& id, Json body)
    {
        return Write([&](auto done) { store.Set("User", id, body, done); });
    }
    Status Update(const std::string& id, Json fields)
    {
        return Write([&](auto done) { store.Update("User", id, fields, done); });
    }
    DocumentStore::Query Query(std::int64_t above)
    {
        std::optional<DocumentStore::Query> result;
        store.QueryGreater("PublicMessage", "Index", above,
                           [&](DocumentStore::Query q) { result = std::move(q); });
        Answer();
        return result.value_or(DocumentStore::Query{});
    }
    // Goes through the admin call because a session's own Set on PublicMessage is denied. Index 5
    // is stored under the id "m5".
    void Mail(std::int64_t index)
    {
        std::string error;
        ASSERT_EQ(store.AdminSet("PublicMessage", "m" + std::to_string(index), {{"Index", index}}, error),
                  Status::Ok)
            << error;
    }

    // Declared before the store so that it is destroyed after it: the store's lambda reads this
    // string.
    std::string uid = "me";
    SqliteDocumentStore store;
};

TEST_F(DocumentStoreTest, AWholeWriteAFieldUpdateAndAReadRoundTripAcrossAReopen)
{
    EXPECT_EQ(Get("User", "me").status, Status::NotFound);
    ASSERT_EQ(Set("me", {{"Gold", 10.0}, {"Name", "a"}}), Status::Ok);
    ASSERT_EQ(Update("me", {{"Gold", 25.5}, {"Stage", 3}}), Status::Ok);
    Reopen();
    // A second store with a connection of its own has nothing remembered from the first, so what
    // it reads came from the file. Gold was changed, Stage added, and Name left as the first write
    // had it.
    SqliteDocumentStore again(Connection(), [this] { return uid; });
    std::optional<DocumentStore::Read> read;
    again.Get("User", "me", [&](DocumentStore::Read r) { read = std::move(r); });
    again.Flush();
    Drain();
    ASSERT_TRUE(read);
    ASSERT_EQ(read->status, Status::Ok);
    EXPECT_EQ(read->body, (Json{{"Gold", 25.5}, {"Name", "a"}, {"Stage", 3}}));
}

// A field update goes into the body as stored, also when another writer replaced it since the
// store's own last write (the admin tool, a file copied over).
TEST_F(DocumentStoreTest, AFieldUpdateMergesIntoTheStoredBodyWhoeverWroteItLast)
{
    ASSERT_EQ(Set("me", {{"Gold", 1}, {"Name", "a"}}), Status::Ok);
    ASSERT_EQ(Update("me", {{"Gold", 2}}), Status::Ok);
    // This goes through the fixture's connection, so the store is not told. An update merged into
    // a remembered {Gold 2, Name a} would bring back Gold 2 and lose Stage 4.
    db->Execute("UPDATE documents SET body = '{\"Gold\": 7, \"Stage\": 4}' WHERE id = 'me'");
    ASSERT_EQ(Update("me", {{"Name", "b"}}), Status::Ok);
    EXPECT_EQ(Get("User", "me").body, (Json{{"Gold", 7}, {"Stage", 4}, {"Name", "b"}}));
    ASSERT_EQ(Update("me", {{"Gold", 8}}), Status::Ok);
    EXPECT_EQ(Get("User", "me").body, (Json{{"Gold", 8}, {"Stage", 4}, {"Name", "b"}}));
}

// The store's own whole writes and deletions between two updates are what the next update starts
// from, as another writer's are: an update never brings back a body written over or deleted.
TEST_F(DocumentStoreTest, AnUpdateAfterTheStoresOwnWriteOrDeletionStartsFromIt)
{
    std::string error;
    // An empty stored value means the document must be gone after the update. Otherwise it is the
    // body written in between with Gold set to 6, and Name, which that write left out, must not
    // return.
    const struct
    {
        const char* between;
        std::function<void()> write;
        Status update;
        std::optional<Json> stored;
    } cases[] = {
        {"a whole write",
         [&] {
             ASSERT_EQ(Set("me", {{"Gold", 5}, {"Stage", 9}}), Status::Ok);
         },
         Status::Ok, Json{{"Gold", 6}, {"Stage", 9}}},
        {"an admin whole write",
         [&] {
             ASSERT_EQ(store.AdminSet("User", "me", {{"Stage", 9}}, error), Status::Ok);
         },
         Status::Ok, Json{{"Stage", 9}, {"Gold", 6}}},
        {"a deletion",
         [&] { ASSERT_EQ(Write([&](auto done) { store.Delete("User", "me", done); }), Status::Ok); },
         Status::NotFound, std::nullopt},
        {"an admin deletion", [&] { ASSERT_EQ(store.AdminDelete("User", "me", error), Status::Ok); },
         Status::NotFound, std::nullopt},
    };
    for (const auto& c : cases)
    {
        // Set creates the document again after a deletion case. The two updates that follow let
        // the store carry a body over from one to the next before the write in between makes it
        // stale.
        ASSERT_EQ(Set("me", {{"Gold", 1}, {"Name", "a"}}), Status::Ok);
        ASSERT_EQ(Update("me", {{"Gold", 2}}), Status::Ok);
        ASSERT_EQ(Update("me", {{"Gold", 3}}), Status::Ok);
        c.write();
        EXPECT_EQ(Update("me", {{"Gold", 6}}), c.update) << c.between;
        const DocumentStore::Read read = Get("User", "me");
        if (c.stored)
            EXPECT_EQ(read.body, *c.stored) << c.between;
        else
            EXPECT_EQ(read.status, Status::NotFound) << c.between;
    }
}

// Each update writes over the values the last one left in the kept body; the stored text is the
// merged body's and nothing of the longer, reordered or other-typed value it replaced is left.
TEST_F(DocumentStoreTest, AFieldWrittenOverKeepsNothingOfWhatItHeld)
{
    // Neighbours are chosen for the step between them: long text to short, an object that loses a
    // key, the same keys in another order, nested text that shrinks, a shorter array, then changes
    // of type.
    const std::vector<Json> values{
        "a long name that does not fit in place",
        "short",
        Json{{"1", 5}, {"2", 6}, {"3", 7}},
        Json{{"1", 5}, {"2", 6}},
        Json{{"2", 6}, {"1", 5}},
        Json{{"2", Json{{"x", "deep and long enough to need its own storage"}}}, {"1", 5}},
        Json{{"2", Json{{"x", "y"}}}, {"1", 5}},
        Json::array({1, 2, 3}),
        Json::array({4}),
        Json::array({"five", Json::array({6, 7})}),
        Json::array({"5", Json::array({6})}),
        12.5,
        Json::object(),
        "",
    };
    // Field lies between two other members, so damage to the text on either side of it shows.
    ASSERT_EQ(Set("me", {{"Gold", 1}, {"Field", 0}, {"Name", "a"}}), Status::Ok);
    for (const Json& value : values)
    {
        ASSERT_EQ(Update("me", {{"Field", value}, {"Gold", 2}}), Status::Ok);
        // Gold stays first although the update names Field first: members keep the place they have
        // in the stored body.
        const Json expected{{"Gold", 2}, {"Field", value}, {"Name", "a"}};
        // Reads the raw text, since a parsed body could compare equal even if the text was written
        // differently.
        auto stored = db->Prepare("SELECT body FROM documents WHERE id = 'me'");
        ASSERT_TRUE(stored.Step());
        EXPECT_EQ(stored.Text(0), expected.dump()) << "after writing " << value.dump();
    }
}

// After any run of updates the stored text is the merged body as one dump writes it: members
// changed in any order, the first and the last, several at once or none, escaped keys, new ones.
TEST_F(DocumentStoreTest, TheStoredTextIsTheWholeDumpOfTheMergedBody)
{
    Json expected{{"Gold", 1}, {"Na\"m\u00eb", "a\\b"}, {"List", Json::array({1, 2})}, {"Last", "x"}};
    ASSERT_EQ(Set("me", expected), Status::Ok);
    // The updates touch the first and last members in reverse order, change nothing at all, add
    // New at the end and then turn it from a number into text.
    const std::vector<Json> updates{
        Json{{"Last", "a longer text than the one before"}, {"Gold", 2.5}},
        Json{{"Gold", 1000}},
        Json{{"List", Json::array({3, Json{{"k", "v"}}})}, {"Last", ""}},
        Json{{"Na\"m\u00eb", "\u00e9\t and more"}},
        Json::object(),
        Json{{"New", 7}, {"Gold", 4}},
        Json{{"New", "eight"}},
        Json{{"Last", "z"}, {"Gold", 5}, {"Na\"m\u00eb", nullptr}},
    };
    for (const Json& update : updates)
    {
        ASSERT_EQ(Update("me", update), Status::Ok);
        // The model of the merge: a known key keeps its place, a new one goes to the end, and null
        // is stored as a value instead of removing the member.
        for (const auto& [key, value] : update.items())
            expected[key] = value;
        auto stored = db->Prepare("SELECT body FROM documents WHERE id = 'me'");
        ASSERT_TRUE(stored.Step());
        EXPECT_EQ(stored.Text(0), expected.dump()) << "after " << update.dump();
    }
}

TEST_F(DocumentStoreTest, AnUpdateOfAMissingDocumentIsRefusedAndCreatesNothing)
{
    EXPECT_EQ(Update("me", {{"Gold", 1}}), Status::NotFound);
    // The status alone would not show a row left behind by the refused update.
    EXPECT_EQ(Get("User", "me").status, Status::NotFound);
}

TEST_F(DocumentStoreTest, ASessionReachesOnlyItsOwnSaveAndOnlyReadsPublicMail)
{
    std::string error;
    // The document has to exist, so that the refusals below can't be mistaken for a document that
    // was not found.
    ASSERT_EQ(store.AdminSet("User", "other", {{"Gold", 1}}, error), Status::Ok);
    EXPECT_EQ(Get("User", "other").status, Status::Denied);
    EXPECT_EQ(Set("other", {{"Gold", 2}}), Status::Denied);
    EXPECT_EQ(Update("other", {{"Gold", 2}}), Status::Denied);
    EXPECT_EQ(Write([&](auto done) { store.Delete("User", "other", done); }), Status::Denied);
    EXPECT_EQ(Write(
                  [&](auto done) {
                      store.Set("PublicMessage", "m1", {{"Index", 1}}, done);
                  }),
              Status::Denied);
    // Nothing was ever stored here, yet the answer is Denied and not NotFound: rights are decided
    // before existence.
    EXPECT_EQ(Get("Secrets", "x").status, Status::Denied);
    EXPECT_EQ(store.AdminGet("User", "other").body, (Json{{"Gold", 1}})) << "untouched";
    uid.clear();
    EXPECT_EQ(Get("User", "me").status, Status::Denied) << "nobody signed in";
}

TEST_F(DocumentStoreTest, PublicMailAboveTheIndexComesInIndexOrder)
{
    for (const std::int64_t index : {5, 2, 9, 7})
        Mail(index);
    std::string error;
    // SQLite sorts text above every number, so a bare comparison of "8" with 4 would let this one
    // through. The result must hold number indexes alone.
    store.AdminSet("PublicMessage", "text-index", {{"Index", "8"}}, error);
    const auto query = Query(4);
    ASSERT_EQ(query.status, Status::Ok) << query.error;
    std::vector<std::int64_t> indexes;
    for (const auto& document : query.documents)
        indexes.push_back(document["Index"].get<std::int64_t>());
    EXPECT_EQ(indexes, (std::vector<std::int64_t>{5, 7, 9}));
    // The bound is exclusive: 9 is the highest index stored and is not above itself.
    EXPECT_TRUE(Query(9).documents.empty());
}

TEST_F(DocumentStoreTest, IdsAndValuesAreDataNeverSql)
{
    // Pasted into a statement, this id would make its condition true for every row. Bound as a
    // value it names one document, which is why "me" is not found below.
    uid = "me' OR '1'='1";
    ASSERT_EQ(Set(uid, {{"Text", "'); DROP TABLE documents; --"}}), Status::Ok);
    EXPECT_EQ(Get("User", uid).body["Text"], "'); DROP TABLE documents; --");
    EXPECT_EQ(store.AdminGet("User", "me").status, Status::NotFound);
    // The field name gets the same treatment: one that tries to extend the condition is answered
    // with an error.
    EXPECT_EQ(store.AdminQueryGreater("PublicMessage", "Index') OR 1=1 --", 0).status, Status::Faulted);
}

TEST_F(DocumentStoreTest, ADamagedStoredBodyIsAnErrorNamingTheDocument)
{
    db->Execute("INSERT INTO documents VALUES ('User', 'me', '{not json')");
    const auto read = Get("User", "me");
    EXPECT_EQ(read.status, Status::Faulted);
    EXPECT_NE(read.error.find("User/me"), std::string::npos) << read.error;
    // An update has to read the body before merging into it, so it fails as well. Had it replaced
    // the body instead, the admin read below would succeed.
    EXPECT_EQ(Update("me", {{"Gold", 1}}), Status::Faulted);
    EXPECT_EQ(store.AdminGet("User", "me").status, Status::Faulted) << "left as it was";
}

// A stored body beyond the bounds is refused before it is parsed, as a damaged one is; the store
// never writes what it would refuse to read.
TEST_F(DocumentStoreTest, ABodyTooDeepOrTooLargeIsDamagedAndNoneIsWritten)
{
    // The brackets are balanced, so this is valid JSON, and its roughly 400,000 bytes are far
    // below the size limit. Depth is the one reason left to refuse it.
    const std::string deep =
        "{\"Gold\": 1, \"Junk\": " + std::string(200'000, '[') + std::string(200'000, ']') + "}";
    // The text around the x run adds 23 bytes, which puts a flat, valid body just over the limit.
    const std::string large =
        "{\"Gold\": 1, \"Junk\": \"" + std::string(DocumentStore::kMaxDocumentBytes, 'x') + "\"}";
    const std::pair<const std::string*, const char*> cases[] = {{&deep, "nested deeper than 256 levels"},
                                                                {&large, "more than the 16777216 allowed"}};
    for (const auto& [body, reason] : cases)
    {
        // OR REPLACE because the second case finds the row of the first still there.
        auto put = db->Prepare("INSERT OR REPLACE INTO documents VALUES ('User', 'me', ?1)");
        put.Bind(1, *body);
        put.Step();
        const auto read = Get("User", "me");
        EXPECT_EQ(read.status, Status::Faulted);
        EXPECT_NE(read.error.find("User/me: the stored body is damaged"), std::string::npos) << read.error;
        EXPECT_NE(read.error.find(reason), std::string::npos) << read.error;
        EXPECT_EQ(Update("me", {{"Gold", 2}}), Status::Faulted);
        // SQLite's length counts characters of a text; both bodies are plain ASCII, so that equals
        // their size in bytes.
        auto stored = db->Prepare("SELECT length(body) FROM documents WHERE id = 'me'");
        ASSERT_TRUE(stored.Step());
        EXPECT_EQ(stored.Int(0), static_cast<std::int64_t>(body->size())) << "left as it was";
    }
    std::string error;
    // The same limit on the writing side: the value alone fills it, and the key and punctuation
    // push the body over.
    EXPECT_EQ(
        store.AdminSet("User", "me", {{"Junk", std::string(DocumentStore::kMaxDocumentBytes, 'x')}}, error),
        Status::Faulted);
    EXPECT_NE(error.find("more than the 16777216 a store reads back; not written"), std::string::npos)
        << error;
}

// Many keys read back in their order, each found by hash.
TEST_F(DocumentStoreTest, AnObjectOfManyKeysKeepsItsOrder)
{
    // Keys run from k40000 down to k1, so a container that sorts them would show. The text has no
    // spaces, so it can be compared directly with the compact dump.
    std::string text = "{";
    for (int i = 40'000; i > 0; --i)
        text += (i == 40'000 ? "\"k" : ",\"k") + std::to_string(i) + "\":" + std::to_string(i);
    text += "}";
    auto put = db->Prepare("INSERT INTO documents VALUES ('User', 'me', ?1)");
    put.Bind(1, text);
    put.Step();
    const auto read = Get("User", "me");
    ASSERT_EQ(read.status, Status::Ok) << read.error;
    ASSERT_EQ(read.body.size(), 40'000u);
    EXPECT_EQ(read.body.begin().key(), "k40000");
    EXPECT_EQ(read.body.at("k1"), 1);
    EXPECT_EQ(read.body.dump(), text);
}

// Every injected failure reaches the caller, and a failed write changes nothing.
TEST_F(DocumentStoreTest, EachInjectedFailureReachesTheCaller)
{
    ASSERT_EQ(Set("me", {{"Gold", 1}}), Status::Ok);
    using Fail = ServiceConfig::Injection::Fail;
    struct Case
    {
        // A pointer to member names the injection to set, and the loop compares it again to choose
        // the call that should meet it.
        ServiceConfig::Injection ServiceConfig::Store::*kind;
        Fail fail;
        Status expected;
    };
    const Case cases[] = {
        {&ServiceConfig::Store::get, Fail::Canceled, Status::Canceled},
        {&ServiceConfig::Store::get, Fail::Faulted, Status::Faulted},
        {&ServiceConfig::Store::set, Fail::Faulted, Status::Faulted},
        {&ServiceConfig::Store::update, Fail::Canceled, Status::Canceled},
        {&ServiceConfig::Store::remove, Fail::Faulted, Status::Faulted},
        {&ServiceConfig::Store::query, Fail::Faulted, Status::Faulted},
    };
    for (const Case& c : cases)
    {
        // Starts from a fresh set each turn, so the failure of the case before does not linger.
        ServiceConfig::Store injections;
        (injections.*c.kind).fail = c.fail;
        store.SetInjections(injections);
        Status got = Status::Ok;
        if (c.kind == &ServiceConfig::Store::get)
            got = Get("User", "me").status;
        else if (c.kind == &ServiceConfig::Store::set)
            got = Set("me", {{"Gold", 2}});
        else if (c.kind == &ServiceConfig::Store::update)
            got = Update("me", {{"Gold", 2}});
        else if (c.kind == &ServiceConfig::Store::remove)
            got = Write([&](auto done) { store.Delete("User", "me", done); });
        else
            got = Query(0).status;
        EXPECT_EQ(got, c.expected) << DocumentStore::StatusName(c.expected);
    }
    // The injected set and update would have left Gold at 2, and the delete would have left no
    // document.
    EXPECT_EQ(store.AdminGet("User", "me").body, (Json{{"Gold", 1}}));
}

} // namespace

namespace
{

// The disk is held up (another connection keeps the write lock): the call still returns at once,
// and the write goes through on the store's thread once the lock is free.
TEST_F(DocumentStoreTest, AWriteWaitsForTheDiskOnTheStoresThreadNeverInTheCall)
{
    ASSERT_EQ(Set("me", {{"Gold", 1}}), Status::Ok);
    auto other = Connection();
    std::optional<Status> written;
    {
        services::SqliteDatabase::Transaction holding(*other);
        // A write made inside this call would wait for a lock that this same thread gives up only
        // at the Commit below.
        store.Update("User", "me", {{"Gold", 2}}, [&](Status s, const std::string&) { written = s; });
        // Drains without Flush, which would wait for a write that can't finish while the lock is
        // held.
        Drain();
        EXPECT_FALSE(written);
        holding.Commit();
    }
    Answer();
    EXPECT_EQ(written, Status::Ok);
    EXPECT_EQ(Get("User", "me").body, (Json{{"Gold", 2}}));
}

// Calls made back to back, refused ones among them, are applied and answered in the order they
// were made; a read sees the writes asked before it; closing the store finishes what was asked.
TEST_F(DocumentStoreTest, CallsAreAppliedAndAnsweredInTheOrderTheyWereMade)
{
    std::vector<std::string> answers;
    auto write = [&](std::string name)
    {
        // The name is copied because the returned callback outlives the call that made it; the
        // list of answers is shared by reference.
        return [&answers, name](Status s, const std::string&)
        { answers.push_back(name + " " + DocumentStore::StatusName(s)); };
    };
    store.Set("User", "me", {{"Gold", 1}}, write("set"));
    // Refused for its rights, it needs no disk work and could be answered at once, yet its answer
    // must stay behind that of the set before it.
    store.Update("User", "other", {{"Gold", 9}}, write("other"));
    store.Update("User", "me", {{"Stage", 4}}, write("update"));
    store.Get("User", "me", [&](DocumentStore::Read r) { answers.push_back("read " + r.body.dump()); });
    store.Delete("User", "me", write("delete"));
    store.Set("User", "me", {{"Gold", 3}}, write("again"));
    Answer();
    EXPECT_EQ(answers, (std::vector<std::string>{"set ok", "other denied", "update ok",
                                                 R"(read {"Gold":1,"Stage":4})", "delete ok", "again ok"}));
    {
        // Neither Flush nor Drain is called here: the end of the scope has to finish the update.
        // The document holds Gold 3 from the last set, so a dropped update would show as 3 instead
        // of 5.
        SqliteDocumentStore closing(Connection(), [this] { return uid; });
        closing.Update("User", "me", {{"Gold", 5}}, [](Status, const std::string&) {});
    }
    EXPECT_EQ(store.AdminGet("User", "me").body, (Json{{"Gold", 5}}));
}

} // namespace
