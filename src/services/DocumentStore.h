#pragma once

#include "engine/JsonObject.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace services
{

// The cloud document database as the game calls it: collections of JSON documents addressed by
// id. Every completion runs later on the main thread, never inside the call that started it.
class DocumentStore
{
public:
    using Json = engine::OrderedJson;
    // A document is a player's save or a mail; larger text is damaged and is neither read nor
    // written, so that a store never holds what it would refuse to read.
    static constexpr std::size_t kMaxDocumentBytes = std::size_t{16} << 20;

    enum class Status
    {
        Ok,
        // A read found no document, or an update found none to change.
        NotFound,
        Canceled,
        Faulted,
        // The signed-in session may not touch that document.
        Denied,
    };

    struct Read
    {
        Status status = Status::Faulted;
        Json body;
        std::string error;
    };
    struct Query
    {
        Status status = Status::Faulted;
        std::vector<Json> documents;
        std::string error;
        // The documents left out as damaged, each with its id and what is wrong with it.
        std::vector<std::string> skipped;
    };

    using ReadDone = std::function<void(Read)>;
    using QueryDone = std::function<void(Query)>;
    using WriteDone = std::function<void(Status, const std::string& error)>;

    virtual ~DocumentStore() = default;

    virtual void Get(const std::string& collection, const std::string& id, ReadDone done) = 0;
    // A body the caller may keep too (to answer with it) without copying it; nobody changes it.
    using SharedJson = std::shared_ptr<const Json>;

    // Replaces the whole document, creating it when missing.
    virtual void Set(const std::string& collection, const std::string& id, SharedJson body,
                     WriteDone done) = 0;
    void Set(const std::string& collection, const std::string& id, Json body, WriteDone done)
    {
        Set(collection, id, std::make_shared<const Json>(std::move(body)), std::move(done));
    }
    // Sets the given top-level fields of an existing document in one transaction; a missing
    // document is refused with NotFound and nothing is created.
    virtual void Update(const std::string& collection, const std::string& id, SharedJson fields,
                        WriteDone done) = 0;
    void Update(const std::string& collection, const std::string& id, Json fields, WriteDone done)
    {
        Update(collection, id, std::make_shared<const Json>(std::move(fields)), std::move(done));
    }
    virtual void Delete(const std::string& collection, const std::string& id, WriteDone done) = 0;
    // The documents of a collection whose whole-number `field` is greater than `value`, rising.
    virtual void QueryGreater(const std::string& collection, const std::string& field, std::int64_t value,
                              QueryDone done) = 0;

    static const char* StatusName(Status status)
    {
        switch (status)
        {
        case Status::Ok:
            return "ok";
        case Status::NotFound:
            return "not found";
        case Status::Canceled:
            return "canceled";
        case Status::Faulted:
            return "faulted";
        case Status::Denied:
            return "denied";
        }
        return "?";
    }
};

} // namespace services
