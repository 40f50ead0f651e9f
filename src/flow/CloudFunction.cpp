/*
 * Sends a text to the server function "addMessage" in debug-tool builds and does nothing in
 * others.
 */
#include "flow/CloudFunction.h"

#include "core/EditorDebug.h"
#include "services/CloudFunctions.h"

void CloudFunction::AddMessage(const std::string& text)
{
#if IDLERPG_DEBUG_TOOLS
    // Until SetFunctions has been given a service, the call is dropped without a log.
    if (_function == nullptr)
        return;
    _function->Call("addMessage", {{"text", text}, {"push", true}},
                    [](bool ok, const nlohmann::json&, const std::string& error)
                    {
                        if (!ok)
                            EditorDebug::LogError("addMessage failed: " + error);
                    });
#else
    // Release builds never reach the server's debug function.
    (void)text;
#endif
}
