#include "services/local/SqliteDatabase.h"

#include <sqlite3.h>
#include <stdexcept>
#include <sys/stat.h>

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
    throw std::runtime_error(db_.ErrorText());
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
    // SQLite falls back to read-only when it may not write the file: every save would then fail.
    struct stat opened = {};
    std::string refusal;
    if (sqlite3_db_readonly(db, "main") == 1)
        refusal = "cannot write the database " + file.string() +
                  ": it opens read-only (check the permissions of the file and of its folder)";
    else if (::stat(file.c_str(), &opened) != 0)
        refusal = "cannot find the database " + file.string() + " just opened";
    if (!refusal.empty())
    {
        error = std::move(refusal);
        sqlite3_close(db);
        return nullptr;
    }
    std::unique_ptr<SqliteDatabase> result(new SqliteDatabase(db, file));
    result->device_ = opened.st_dev;
    result->inode_ = opened.st_ino;
    sqlite3_commit_hook(db, &SqliteDatabase::BeforeCommit, result.get());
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

int SqliteDatabase::BeforeCommit(void* self)
{
    auto& db = *static_cast<SqliteDatabase*>(self);
    struct stat now = {};
    db.moved_ = ::stat(db.file_.c_str(), &now) != 0 || static_cast<std::uint64_t>(now.st_dev) != db.device_ ||
                static_cast<std::uint64_t>(now.st_ino) != db.inode_;
    return db.moved_ ? 1 : 0;
}

std::string SqliteDatabase::ErrorText() const
{
    if (moved_ && sqlite3_extended_errcode(db_) == SQLITE_CONSTRAINT_COMMITHOOK)
        return "the database file " + file_.string() +
               " was deleted or replaced while the game ran; nothing more is written to it";
    return sqlite3_errmsg(db_);
}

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
    return Statement(it->second, *this);
}

void SqliteDatabase::Execute(const char* sql)
{
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) != SQLITE_OK)
    {
        std::string text = moved_ || !message ? ErrorText() : std::string(message);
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
