#include "services/local/SqliteDatabase.h"

#include "services/local/PrivateFile.h"

#include <map>
#include <mutex>
#include <sqlite3.h>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <tuple>
#include <utility>

namespace services
{

namespace
{

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS documents("
    " collection TEXT NOT NULL, id TEXT NOT NULL, body TEXT NOT NULL,"
    " PRIMARY KEY (collection, id)) WITHOUT ROWID;"
    "CREATE TABLE IF NOT EXISTS accounts("
    " uid TEXT PRIMARY KEY, game_player TEXT UNIQUE, providers TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS payments("
    " transaction_id TEXT PRIMARY KEY, uid TEXT NOT NULL, product TEXT NOT NULL,"
    " state TEXT NOT NULL, sequence INTEGER NOT NULL, granted_mark INTEGER);"
    "CREATE TABLE IF NOT EXISTS coupon_claims("
    " uid TEXT NOT NULL, coupon INTEGER NOT NULL, pending INTEGER NOT NULL DEFAULT 0,"
    " PRIMARY KEY (uid, coupon)) WITHOUT ROWID;"
    "CREATE TABLE IF NOT EXISTS account_moves("
    " uid TEXT PRIMARY KEY, into_uid TEXT NOT NULL) WITHOUT ROWID;";

// The tables this game keeps and their columns, in order: a database made by anything else is
// refused at the start rather than failing in the middle of a save.
constexpr std::pair<const char*, const char*> kTables[] = {
    {"documents", "collection, id, body"},
    {"accounts", "uid, game_player, providers"},
    {"payments", "transaction_id, uid, product, state, sequence, granted_mark"},
    {"coupon_claims", "uid, coupon, pending"},
    {"account_moves", "uid, into_uid"},
};

// Columns added since the first ledgers, with what an older row reads as: an open payment as never
// granted, a claim as one whose reward its save holds.
constexpr std::tuple<const char*, const char*, const char*> kAddedColumns[] = {
    {"payments", "granted_mark", "ALTER TABLE payments ADD COLUMN granted_mark INTEGER"},
    {"coupon_claims", "pending", "ALTER TABLE coupon_claims ADD COLUMN pending INTEGER NOT NULL DEFAULT 0"},
};

// An error of SQLite's, with the file it happened in.
std::runtime_error Failure(sqlite3* db, const char* message = nullptr)
{
    const char* file = sqlite3_db_filename(db, "main");
    return std::runtime_error(std::string("the database ") + (file ? file : "") + ": " +
                              (message ? message : sqlite3_errmsg(db)));
}

// The saves are the player's alone: the database is made (or kept) owner-only before SQLite opens
// it, and SQLite gives its log files the database's mode.
bool OwnerOnly(const std::filesystem::path& file, std::string& error)
{
    return PrivateFile::Prepare(file, error) && PrivateFile::Guard(file.string() + "-wal", error) &&
           PrivateFile::Guard(file.string() + "-shm", error);
}

// Log pages after which a commit copies the log into the file (SQLite's own default).
constexpr int kCheckpointFrames = 1000;

// The change time each database file had when this process last wrote it, by device and inode:
// the connections of one process share it, and one's copy of the log must not look like a change
// from outside to another.
struct FileMarks
{
    std::mutex mutex;
    std::map<std::pair<std::uint64_t, std::uint64_t>, std::pair<std::int64_t, std::int64_t>> changed;
};

FileMarks& Marks()
{
    static FileMarks marks;
    return marks;
}

std::pair<std::int64_t, std::int64_t> ChangeTimeOf(const struct stat& info)
{
    return {static_cast<std::int64_t>(info.st_ctim.tv_sec), static_cast<std::int64_t>(info.st_ctim.tv_nsec)};
}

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

SqliteDatabase::Statement& SqliteDatabase::Statement::BindKept(int index, std::string_view text)
{
    sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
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
    throw Failure(sqlite3_db_handle(stmt_), db_.ErrorText().c_str());
}

std::string SqliteDatabase::Statement::Text(int column) const
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    return text == nullptr ? std::string{}
                           : std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)));
}

std::string_view SqliteDatabase::Statement::TextView(int column) const
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    return text == nullptr
               ? std::string_view{}
               : std::string_view(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)));
}

std::int64_t SqliteDatabase::Statement::Int(int column) const
{
    return sqlite3_column_int64(stmt_, column);
}

bool SqliteDatabase::Statement::IsNull(int column) const
{
    return sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}

std::unique_ptr<SqliteDatabase> SqliteDatabase::Open(const std::filesystem::path& file, std::string& error,
                                                     Checkpoints checkpoints)
{
    if (!OwnerOnly(file, error))
        return nullptr;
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
        for (const auto& [table, column, add] : kAddedColumns)
        {
            bool has = false;
            {
                auto columns = result->Prepare("SELECT 1 FROM pragma_table_info(?1) WHERE name = ?2");
                columns.Bind(1, std::string_view(table)).Bind(2, std::string_view(column));
                has = columns.Step();
            }
            if (!has)
                result->Execute(add);
        }
        result->CheckShape();
        if (checkpoints == Checkpoints::Run)
        {
            std::lock_guard<std::mutex> guard(Marks().mutex);
            sqlite3_wal_hook(db, &SqliteDatabase::AfterCommit, result.get());
            result->notesChanges_ = true;
            result->NoteOwnChange();
        }
        else
            sqlite3_wal_autocheckpoint(db, 0);
    }
    catch (const std::exception& e)
    {
        error = std::string("cannot use ") + e.what();
        return nullptr;
    }
    return result;
}

void SqliteDatabase::CheckShape()
{
    for (const auto& [table, expected] : kTables)
    {
        std::string columns;
        auto info = Prepare("SELECT name FROM pragma_table_info(?1) ORDER BY cid");
        info.Bind(1, std::string_view(table));
        while (info.Step())
            columns += (columns.empty() ? "" : ", ") + info.Text(0);
        if (columns != expected)
            throw Failure(db_, ("it is not this game's: its table " + std::string(table) +
                                " has the columns (" + columns + ") instead of (" + expected + ")")
                                   .c_str());
    }
    // A damaged page is found now, not by the first save that reaches it.
    auto check = Prepare("PRAGMA quick_check");
    if (check.Step() && check.Text(0) != "ok")
        throw Failure(db_, ("it is damaged (" + check.Text(0) + ")").c_str());
}

SqliteDatabase::SqliteDatabase(sqlite3* db, std::filesystem::path file) : db_(db), file_(std::move(file)) {}

int SqliteDatabase::BeforeCommit(void* self)
{
    auto& db = *static_cast<SqliteDatabase*>(self);
    std::lock_guard<std::mutex> guard(Marks().mutex);
    struct stat now = {};
    db.moved_ = ::stat(db.file_.c_str(), &now) != 0 || static_cast<std::uint64_t>(now.st_dev) != db.device_ ||
                static_cast<std::uint64_t>(now.st_ino) != db.inode_;
    if (!db.moved_ && db.notesChanges_)
    {
        // Written over in place (the same inode): pages of another database would mix with ours.
        const auto mark = Marks().changed.find({db.device_, db.inode_});
        db.changedOutside_ =
            db.changedOutside_ || (mark != Marks().changed.end() && mark->second != ChangeTimeOf(now));
    }
    return db.moved_ || db.changedOutside_ ? 1 : 0;
}

int SqliteDatabase::AfterCommit(void* self, sqlite3* db, const char* name, int frames)
{
    if (frames < kCheckpointFrames)
        return SQLITE_OK;
    std::lock_guard<std::mutex> guard(Marks().mutex);
    // Passive: it never waits, and what it cannot copy now goes with a later commit.
    sqlite3_wal_checkpoint_v2(db, name, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    static_cast<SqliteDatabase*>(self)->NoteOwnChange();
    return SQLITE_OK;
}

void SqliteDatabase::NoteOwnChange() const
{
    struct stat now = {};
    if (::stat(file_.c_str(), &now) == 0 && static_cast<std::uint64_t>(now.st_dev) == device_ &&
        static_cast<std::uint64_t>(now.st_ino) == inode_)
        Marks().changed[{device_, inode_}] = ChangeTimeOf(now);
}

std::string SqliteDatabase::ErrorText() const
{
    if (sqlite3_extended_errcode(db_) == SQLITE_CONSTRAINT_COMMITHOOK)
    {
        if (moved_)
            return "it was deleted or replaced while the game ran; nothing more is written to it";
        if (changedOutside_)
            return "it was written over by another program while the game ran; nothing more is written to it";
    }
    return sqlite3_errmsg(db_);
}

SqliteDatabase::~SqliteDatabase()
{
    for (auto& [sql, stmt] : statements_)
        sqlite3_finalize(stmt);
    sqlite3_close(db_);
}

SqliteDatabase::Statement SqliteDatabase::Prepare(std::string_view sql)
{
    auto it = statements_.find(sql);
    if (it == statements_.end())
    {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &stmt, nullptr) != SQLITE_OK)
            throw Failure(db_);
        it = statements_.emplace(std::string(sql), stmt).first;
    }
    return Statement(it->second, *this);
}

void SqliteDatabase::Execute(const char* sql)
{
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) != SQLITE_OK)
    {
        const auto failure =
            Failure(db_, moved_ || changedOutside_ || !message ? ErrorText().c_str() : message);
        sqlite3_free(message);
        throw failure;
    }
}

std::int64_t SqliteDatabase::DataVersion()
{
    auto version = Prepare("PRAGMA data_version");
    version.Step();
    return version.Int(0);
}

// Through kept statements: each save is a transaction, and a text run through sqlite3_exec is
// prepared again every time.
SqliteDatabase::Transaction::Transaction(SqliteDatabase& db) : db_(db)
{
    db_.Prepare("BEGIN IMMEDIATE").Step();
}

SqliteDatabase::Transaction::~Transaction()
{
    if (!done_)
    {
        try
        {
            db_.Prepare("ROLLBACK").Step();
        }
        catch (const std::exception&)
        {
            // Nothing was begun or it is already gone; the database is unchanged either way.
        }
    }
}

void SqliteDatabase::Transaction::Commit()
{
    db_.Prepare("COMMIT").Step();
    done_ = true;
}

} // namespace services
