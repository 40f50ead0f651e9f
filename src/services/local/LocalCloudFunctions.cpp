/*
 * Checks the function name and its argument, stores the message as a document row under a fresh
 * random id, and posts one answer whichever branch was taken.
 */
#include "services/local/LocalCloudFunctions.h"

#include "engine/MainThreadDispatcher.h"
#include "services/local/SecureRandom.h"

namespace services
{

void LocalCloudFunctions::Call(const std::string& name, const nlohmann::json& data, Done done)
{
    bool ok = false;
    nlohmann::json result;
    std::string error;
    if (name != "addMessage")
        error = "no function \"" + name + "\"";
    else if (!data.is_object() || !data.contains("text") || !data["text"].is_string())
        error = "addMessage takes {\"text\": text, \"push\": true or false}";
    else
    {
        // A "push" that is present but not a boolean makes value() throw here, as text that is not
        // UTF-8 makes dump() throw; both become an error answer like a failed insert.
        try
        {
            const std::string id = SecureRandom::Id(20);
            const nlohmann::json body = {{"text", data["text"]}, {"push", data.value("push", false)}};
            auto stmt =
                db_.Prepare("INSERT INTO documents(collection, id, body) VALUES ('Messages', ?1, ?2)");
            stmt.Bind(1, id).Bind(2, body.dump());
            stmt.Step();
            // Set only after the insert has run, so an exception leaves the answer false.
            ok = true;
            result = {{"id", id}};
        }
        catch (const std::exception& e)
        {
            error = e.what();
        }
    }
    engine::MainThreadDispatcher::Shared().Post([done = std::move(done), ok, result, error]
                                                { done(ok, result, error); });
}

} // namespace services
