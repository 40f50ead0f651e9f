#pragma once

#include "services/CloudFunctions.h"
#include "services/local/SqliteDatabase.h"

namespace services
{

// The local server functions. "addMessage" ({"text", "push"}) keeps the message in the "Messages"
// collection; any other name is an error.
class LocalCloudFunctions final : public CloudFunctions
{
public:
    explicit LocalCloudFunctions(SqliteDatabase& db) : db_(db) {}

    void Call(const std::string& name, const nlohmann::json& data, Done done) override;

private:
    SqliteDatabase& db_;
};

} // namespace services
