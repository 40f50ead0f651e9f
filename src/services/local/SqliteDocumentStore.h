#pragma once

#include "services/DocumentStore.h"
#include "services/local/ServiceConfig.h"
#include "services/local/SqliteDatabase.h"

#include <functional>

namespace services
{

// The local cloud document database on SQLite: one row per document, its body as JSON text.
// A game session may read and write only "User/{its signed-in uid}" and may only read
// "PublicMessage"; the admin calls (tests, the mail command) are not bound by that.
class SqliteDocumentStore final : public DocumentStore
{
public:
    // The uid of the signed-in session; empty while nobody is signed in.
    using SessionUid = std::function<std::string()>;

    SqliteDocumentStore(SqliteDatabase& db, SessionUid session, ServiceConfig::Store injections = {});

    void Get(const std::string& collection, const std::string& id, ReadDone done) override;
    void Set(const std::string& collection, const std::string& id, Json body, WriteDone done) override;
    void Update(const std::string& collection, const std::string& id, Json fields, WriteDone done) override;
    void Delete(const std::string& collection, const std::string& id, WriteDone done) override;
    void QueryGreater(const std::string& collection, const std::string& field, std::int64_t value,
                      QueryDone done) override;

    void SetInjections(const ServiceConfig::Store& injections) { injections_ = injections; }

    // ---- admin: synchronous, without the session rule ----
    Read AdminGet(const std::string& collection, const std::string& id);
    Status AdminSet(const std::string& collection, const std::string& id, const Json& body,
                    std::string& error);
    Status AdminUpdate(const std::string& collection, const std::string& id, const Json& fields,
                       std::string& error);
    Status AdminDelete(const std::string& collection, const std::string& id, std::string& error);
    Query AdminQueryGreater(const std::string& collection, const std::string& field, std::int64_t value);

    static constexpr const char* kUserCollection = "User";
    static constexpr const char* kPublicMessageCollection = "PublicMessage";

private:
    enum class Access
    {
        Read,
        Write,
    };
    // Empty when the session may do it, else why not.
    std::string Refusal(const std::string& collection, const std::string& id, Access access) const;
    static Status Injected(const ServiceConfig::Injection& injection, std::string& error);

    SqliteDatabase& db_;
    SessionUid session_;
    ServiceConfig::Store injections_;
};

} // namespace services
