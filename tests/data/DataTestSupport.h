/*
 * Gives table tests their fixture paths and a scoped swap of two engine-wide settings, the
 * resource root and the log sink.
 */
#pragma once

#include "engine/Log.h"
#include "engine/Resources.h"

#include <filesystem>
#include <string>
#include <vector>

namespace data_test
{

inline std::filesystem::path Fixture(const std::string& name)
{
    return std::filesystem::path(IDLERPG_TEST_FIXTURES) / "data" / name;
}

// Points the resources at a folder for the life of the object and collects the log.
class ResourceRoot
{
public:
    explicit ResourceRoot(const std::filesystem::path& root) : _previous(engine::Resources::Root())
    {
        engine::Resources::SetRoot(root);
        // The sink captures this, so the object must stay at one address and outlive the sink's
        // use; the destructor therefore puts the old sink back before errors is destroyed. Nested
        // instances must end in reverse order.
        _previousSink = engine::Log::SetSink(
            [this](engine::Log::Level level, std::string_view message)
            {
                if (level == engine::Log::Level::Error)
                    errors.emplace_back(message);
            });
    }
    ~ResourceRoot()
    {
        engine::Log::SetSink(std::move(_previousSink));
        engine::Resources::SetRoot(_previous);
    }
    ResourceRoot(const ResourceRoot&) = delete;
    ResourceRoot& operator=(const ResourceRoot&) = delete;

    std::vector<std::string> errors;

private:
    std::filesystem::path _previous;
    engine::Log::Sink _previousSink;
};

} // namespace data_test
