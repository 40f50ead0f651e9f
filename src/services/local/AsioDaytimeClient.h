#pragma once

#include "services/DaytimeClient.h"

#include <asio/io_context.hpp>
#include <chrono>

namespace services
{

// Daytime queries over Asio: an asynchronous resolve, connect and read that the caller steps each
// frame. A query reads until the server closes, at most `maxBytes`, and gives up at its time-outs.
class AsioDaytimeClient final : public DaytimeClient
{
public:
    struct Limits
    {
        std::chrono::milliseconds connectTimeout{4000};
        std::chrono::milliseconds readTimeout{4000};
        std::size_t maxBytes = 256;
    };

    explicit AsioDaytimeClient(Limits limits) : limits_(limits) {}

    std::unique_ptr<DaytimeQuery> Start(const std::string& host, unsigned short port,
                                        DaytimeQuery::Clock::time_point now) override;

private:
    Limits limits_;
    asio::io_context io_;
};

} // namespace services
