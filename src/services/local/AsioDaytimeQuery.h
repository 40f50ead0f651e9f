#pragma once

#include "services/DaytimeQuery.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <memory>

namespace services
{

// One daytime query of AsioDaytimeClient. Its network state lives in a shared block that the
// pending handlers keep alive, so dropping the query mid-way is safe.
class AsioDaytimeQuery final : public DaytimeQuery
{
public:
    AsioDaytimeQuery(asio::io_context& io, const std::string& host, unsigned short port,
                     Clock::time_point now, std::chrono::milliseconds connectTimeout,
                     std::chrono::milliseconds readTimeout, std::size_t maxBytes);
    ~AsioDaytimeQuery() override;

    State Poll(Clock::time_point now, std::chrono::milliseconds maxWait) override;
    State GetState() const override;
    const std::string& Reply() const override;
    const std::string& Error() const override;

    // The network state, shared with the pending handlers.
    struct Shared;

private:
    asio::io_context& io_;
    std::shared_ptr<Shared> shared_;
};

} // namespace services
