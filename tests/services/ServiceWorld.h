#pragma once

#include "engine/MainThreadDispatcher.h"
#include "services/local/SqliteDatabase.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <memory>

namespace services_test
{

// A database file in a fresh folder, and the main thread's queue drained by hand.
class DatabaseTest : public ::testing::Test
{
protected:
    DatabaseTest() { Reopen(); }
    ~DatabaseTest() override { engine::MainThreadDispatcher::Shared().Clear(); }

    // Closes and opens the file again, as a new run would.
    void Reopen()
    {
        db.reset();
        std::string error;
        db = services::SqliteDatabase::Open(folder.Path() / "cloud.db", error);
        ASSERT_TRUE(db) << error;
    }
    // Another connection to the file, as the document store keeps its own.
    std::unique_ptr<services::SqliteDatabase> Connection()
    {
        std::string error;
        auto connection = services::SqliteDatabase::Open(folder.Path() / "cloud.db", error);
        EXPECT_TRUE(connection) << error;
        return connection;
    }
    static std::size_t Drain() { return engine::MainThreadDispatcher::Shared().Drain(); }

    testing_support::TempDir folder;
    std::unique_ptr<services::SqliteDatabase> db;
};

} // namespace services_test
