#include "services/local/SqliteDatabase.h"

#include <sqlite3.h>
#include <stdexcept>

namespace services
{

namespace
{

constexpr const char* kSchema = "CREATE TABLE IF NOT EXISTS documents("
                                " collection TEXT NOT NULL, id TEXT NOT NULL, body TEXT NOT NULL,"
                                " PRIMARY KEY (collection, id)) WITHOUT ROWID;"
                                "CREATE TABLE IF NOT EXISTS accounts("
                                " uid TEXT PRIMARY KEY, game_player TEXT UNIQUE, providers TEXT NOT NULL);"
                                "CREATE TABLE IF NOT EXISTS payments("
                                " transaction_id TEXT PRIMARY KEY, uid TEXT NOT NULL, product TEXT NOT NULL,"
                                " state TEXT NOT NULL, sequence INTEGER NOT NULL, granted_mark INTEGER);";

} // namespace

SqliteDatabase::Statement::~Statement()
{
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

SqliteDatabase::Statement& SqliteDatabase::Statement::Bind(int index, std::string_view text)
{
    sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    return *this;
}

SqliteDatabase::Statement& SqliteDatabase::Statement::Bind(int index, std::int64_t value)
{
    sqlite3_bind_int64(stmt_, index, value);
    return *this;
}

bool SqliteDatabase::Statement::Step()
{
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    throw std::runtime_error(sqlite3_errmsg(sqlite3_db_handle(stmt_)));
}

std::string SqliteDatabase::Statement::Text(int column) const
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    return text == nullptr ? std::string{}
                           : std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)));
}

std::int64_t SqliteDatabase::Statement::Int(int column) const
{
    return sqlite3_column_int64(stmt_, column);
}

bool SqliteDatabase::Statement::IsNull(int column) const
{
    return sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}

std::unique_ptr<SqliteDatabase> SqliteDatabase::Open(const std::filesystem::path& file, std::string& error)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
    {
        error =
            "cannot open the database " + file.string() + ": " + (db ? sqlite3_errmsg(db) : "out of memory");
        sqlite3_close(db);
        return nullptr;
    }
    std::unique_ptr<SqliteDatabase> result(new SqliteDatabase(db, file));
    try
    {
        sqlite3_busy_timeout(db, 2000);
        result->Execute("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;");
        result->Execute(kSchema);
        // Ledgers from before grant marks get the column; their open rows read as never granted.
        bool hasMark = false;
        {
            auto columns =
                result->Prepare("SELECT 1 FROM pragma_table_info('payments') WHERE name = 'granted_mark'");
            hasMark = columns.Step();
        }
        if (!hasMark)
            result->Execute("ALTER TABLE payments ADD COLUMN granted_mark INTEGER");
    }
    catch (const std::exception& e)
    {
        error = "cannot use the database " + file.string() + ": " + e.what();
        return nullptr;
    }
    return result;
}

SqliteDatabase::SqliteDatabase(sqlite3* db, std::filesystem::path file) : db_(db), file_(std::move(file)) {}

SqliteDatabase::~SqliteDatabase()
{
    for (auto& [sql, stmt] : statements_)
        sqlite3_finalize(stmt);
    sqlite3_close(db_);
}

SqliteDatabase::Statement SqliteDatabase::Prepare(const std::string& sql)
{
    auto it = statements_.find(sql);
    if (it == statements_.end())
    {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db_));
        it = statements_.emplace(sql, stmt).first;
    }
    return Statement(it->second);
}

void SqliteDatabase::Execute(const char* sql)
{
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) != SQLITE_OK)
    {
        std::string text = message ? message : sqlite3_errmsg(db_);
        sqlite3_free(message);
        throw std::runtime_error(text);
    }
}

SqliteDatabase::Transaction::Transaction(SqliteDatabase& db) : db_(db)
{
    db_.Execute("BEGIN IMMEDIATE");
}

SqliteDatabase::Transaction::~Transaction()
{
    if (!done_)
    {
        try
        {
            db_.Execute("ROLLBACK");
        }
        catch (const std::exception&)
        {
            // Nothing was begun or it is already gone; the database is unchanged either way.
        }
    }
}

void SqliteDatabase::Transaction::Commit()
{
    db_.Execute("COMMIT");
    done_ = true;
}

} // namespace services
