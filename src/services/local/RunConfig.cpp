/*
 * Turns a configuration file or text into a RunConfig, or into one error message. Load gets the
 * text and passes it to Parse, which checks the JSON, lets both sections read from the same
 * ConfigDocument and then refuses leftover keys. A result is returned only when every step passed,
 * so callers do not see a half-read configuration.
 */
#include "services/local/RunConfig.h"

#include "services/local/ConfigDocument.h"

#include "engine/BoundedFile.h"
#include "engine/JsonText.h"


namespace services
{

std::optional<RunConfig> RunConfig::Load(const std::filesystem::path& file, std::string& error)
{
    std::string reason;
    const auto text = engine::BoundedFile::ReadFileOrPipe(file, kMaxFileBytes, kPipeWaitSeconds, reason);
    if (!text)
    {
        error = "cannot read the configuration file " + file.string() + ": " + reason;
        return std::nullopt;
    }
    return Parse(*text, file.string(), error);
}

std::optional<RunConfig> RunConfig::Parse(const std::string& text, const std::string& where,
                                          std::string& error)
{
    auto parsed = engine::JsonText::Parse(text, where);
    if (!parsed.Ok())
    {
        error = "configuration " + where + ": " + parsed.error;
        return std::nullopt;
    }
    ConfigDocument doc(std::move(parsed.value));
    // Starts from the defaults, so a setting the text leaves out keeps its own.
    RunConfig config;
    config.source = where;
    try
    {
        if (!doc.Root().is_object())
            ConfigDocument::Refuse("", "an object");
        config.services.Read(doc);
        config.engagement.Read(doc);
    }
    catch (const ConfigDocument::Bad& e)
    {
        error = "configuration " + where + ": " + e.what();
        return std::nullopt;
    }
    // Has to follow both reads, since a key may belong to either section.
    if (const std::string unknown = doc.UnknownKeys(); !unknown.empty())
    {
        // The list is joined with a comma and a space, so finding none of these means a single key
        // and picks the singular wording.
        const bool one = unknown.find(", ") == std::string::npos;
        error = "configuration " + where + (one ? ": unknown key " : ": unknown keys ") + unknown +
                (one ? " (no setting has that name)" : " (no setting has these names)");
        return std::nullopt;
    }
    return config;
}

} // namespace services
