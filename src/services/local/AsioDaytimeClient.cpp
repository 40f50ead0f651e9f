/*
 * Starts each daytime query on the client's own io_context, with its configured limits. A query
 * keeps a reference to that context, so the client must outlive it.
 */
#include "services/local/AsioDaytimeClient.h"

#include "services/local/AsioDaytimeQuery.h"

namespace services
{

std::unique_ptr<DaytimeQuery> AsioDaytimeClient::Start(const std::string& host, unsigned short port,
                                                       DaytimeQuery::Clock::time_point now)
{
    return std::make_unique<AsioDaytimeQuery>(io_, host, port, now, limits_.connectTimeout,
                                              limits_.readTimeout, limits_.maxBytes);
}

} // namespace services
