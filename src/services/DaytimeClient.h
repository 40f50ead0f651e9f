/*
 * Hands the caller sole ownership of a new query, which the caller then steps with Poll on the
 * same clock.
 */
#pragma once

#include "services/DaytimeQuery.h"

#include <memory>
#include <string>

namespace services
{

// Starts daytime queries.
class DaytimeClient
{
public:
    virtual ~DaytimeClient() = default;

    virtual std::unique_ptr<DaytimeQuery> Start(const std::string& host, unsigned short port,
                                                DaytimeQuery::Clock::time_point now) = 0;
};

} // namespace services
