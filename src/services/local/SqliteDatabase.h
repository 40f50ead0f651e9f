#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace services
{

// One SQLite database file of the local stand-ins: write-ahead log with fully synchronous commits,
// so a commit that returned is on disk. Values always reach SQL as bound parameters. A file that
// would open read-only is refused, and no commit goes into a file that was deleted, replaced or
// written over under the open connection. One thread at a time uses a connection.
class SqliteDatabase
{
public:
    // A prepared statement, reset and cleared when it goes out of scope.
    class Statement
    {
    public:
        Statement(sqlite3_stmt* stmt, const SqliteDatabase& db) : stmt_(stmt), db_(db) {}
        ~Statement();
        Statement(const Statement&) = delete;
        Statement& operator=(const Statement&) = delete;

        Statement& Bind(int index, std::string_view text);
        // Binds `text` without a copy: it must stay unchanged until the statement is done with.
        Statement& BindKept(int index, std::string_view text);
        Statement& Bind(int index, std::int64_t value);
        // True while a row is there; false at the end. Throws on an error.
        bool Step();
        std::string Text(int column) const;
        // The text in place, valid until the next step or the end of the statement.
        std::string_view TextView(int column) const;
        std::int64_t Int(int column) const;
        bool IsNull(int column) const;

    private:
        sqlite3_stmt* stmt_;
        const SqliteDatabase& db_;
    };

    // A write transaction; rolled back unless committed.
    class Transaction
    {
    public:
        explicit Transaction(SqliteDatabase& db);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        void Commit();

    private:
        SqliteDatabase& db_;
        bool done_ = false;
    };

    // Who copies the log into the file. The game's connections do, and note each time they did, so
    // that any other change to the file is seen as one from outside; another program writing while
    // the game runs (the admin tool) leaves it to the game.
    enum class Checkpoints
    {
        Run,
        Leave,
    };

    // Opens (creating) the file and the schema. None with `error` naming the file and the reason.
    static std::unique_ptr<SqliteDatabase> Open(const std::filesystem::path& file, std::string& error,
                                                Checkpoints checkpoints = Checkpoints::Run);
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    // A cached statement for `sql`; throws with SQLite's message when it does not prepare.
    Statement Prepare(std::string_view sql);
    // Runs statements without parameters.
    void Execute(const char* sql);
    // A number that changes whenever another connection (of this process or another) has committed
    // to the file since it was last asked; this connection's own commits leave it.
    std::int64_t DataVersion();
    const std::filesystem::path& File() const { return file_; }

private:
    SqliteDatabase(sqlite3* db, std::filesystem::path file);
    // The commit hook: refuses (rolls back) a commit when the path no longer names the open file, or
    // the file was changed since this process last wrote it.
    static int BeforeCommit(void* self);
    // After each commit: copies a long log into the file, and notes the file's change time.
    static int AfterCommit(void* self, sqlite3* db, const char* name, int frames);
    // The file's change time as this process left it, for every connection of the process.
    void NoteOwnChange() const;
    // Why the last call failed.
    std::string ErrorText() const;
    // Throws, naming the file, when a table is not the one this game makes or a page is damaged.
    void CheckShape();

    sqlite3* db_;
    std::filesystem::path file_;
    // The open file, as its path named it at the open.
    std::uint64_t device_ = 0;
    std::uint64_t inode_ = 0;
    bool moved_ = false;
    bool changedOutside_ = false;
    // Checkpoints::Run: this connection copies the log and notes the file's change time.
    bool notesChanges_ = false;
    struct TextHash
    {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    std::unordered_map<std::string, sqlite3_stmt*, TextHash, std::equal_to<>> statements_;
};

} // namespace services
