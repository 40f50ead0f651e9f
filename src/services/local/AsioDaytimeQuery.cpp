/*
 * Runs one daytime query as a chain of Asio handlers: look up the host, connect, then read until
 * the server closes. The handlers run inside Poll and the destructor, on the caller's thread, and
 * a poll may also run those of other queries on the same context. Handlers and deadlines both end
 * the query through Finish, and a handler that finds the state no longer Running returns without
 * touching anything.
 */
#include "services/local/AsioDaytimeQuery.h"

#include <array>
#include <asio/connect.hpp>
#include <asio/error.hpp>

namespace services
{

struct AsioDaytimeQuery::Shared
{
    Shared(asio::io_context& io) : socket(io), resolver(io) {}

    // The first outcome wins; later calls change nothing. Cancelling makes the pending handlers
    // arrive later with an abort error, and they find the state already final, so the abort is not
    // reported as a failure.
    void Finish(State final, std::string why = {})
    {
        if (state != State::Running)
            return;
        state = final;
        error = std::move(why);
        asio::error_code ignored;
        resolver.cancel();
        socket.close(ignored);
    }

    asio::ip::tcp::socket socket;
    asio::ip::tcp::resolver resolver;
    std::array<char, 512> chunk{};
    std::string reply;
    std::string error;
    std::size_t maxBytes = 0;
    State state = State::Running;
    bool connected = false;
    Clock::time_point connectDeadline;
    Clock::time_point readDeadline;
    std::chrono::milliseconds readTimeout{};
    // Set when the connection is made; the read time-out starts at the first poll after it.
    bool readClockStarted = false;
};

namespace
{

void ReadMore(const std::shared_ptr<AsioDaytimeQuery::Shared>& s);

} // namespace

AsioDaytimeQuery::AsioDaytimeQuery(asio::io_context& io, const std::string& host, unsigned short port,
                                   Clock::time_point now, std::chrono::milliseconds connectTimeout,
                                   std::chrono::milliseconds readTimeout, std::size_t maxBytes)
    : io_(io), shared_(std::make_shared<Shared>(io))
{
    auto s = shared_;
    s->maxBytes = maxBytes;
    // One deadline covers the name lookups and the connect together: with a time-out of 4000 ms, a
    // lookup of 3000 ms leaves 1000 ms to connect.
    s->connectDeadline = now + connectTimeout;
    s->readTimeout = readTimeout;
    // A context that ran out of work stays stopped and would run no new handlers until it is
    // restarted.
    if (io_.stopped())
        io_.restart();

    // Serves all three connects below. It captures the shared block and not `this`, because it can
    // run after the query object is gone.
    auto onConnect = [s](const asio::error_code& ec, const asio::ip::tcp::endpoint&)
    {
        if (s->state != State::Running)
            return;
        if (ec)
        {
            s->Finish(State::ConnectFailed, ec.message());
            return;
        }
        s->connected = true;
        ReadMore(s);
    };

    asio::error_code ec;
    const asio::ip::address address = asio::ip::make_address(host, ec);
    if (!ec)
    {
        const std::array<asio::ip::tcp::endpoint, 1> endpoints{asio::ip::tcp::endpoint(address, port)};
        asio::async_connect(s->socket, endpoints, onConnect);
        return;
    }
    // IPv4 names first and alone: asking for both families at once sends the two questions
    // together, and a resolver that drops one of them answers only after its time-out (seconds).
    // A host with no IPv4 address is asked for its IPv6 one.
    s->resolver.async_resolve(
        asio::ip::tcp::v4(), host, std::to_string(port),
        [s, onConnect, host, port](const asio::error_code& rec,
                                   const asio::ip::tcp::resolver::results_type& results)
        {
            if (s->state != State::Running)
                return;
            if (!rec)
            {
                asio::async_connect(s->socket, results, onConnect);
                return;
            }
            // Any failure of the IPv4 lookup leads here, but a failed connect does not: when all
            // IPv4 addresses refuse, the query ends as ConnectFailed.
            s->resolver.async_resolve(
                asio::ip::tcp::v6(), host, std::to_string(port),
                [s, onConnect, first = rec.message()](const asio::error_code& rec6,
                                                      const asio::ip::tcp::resolver::results_type& results6)
                {
                    if (s->state != State::Running)
                        return;
                    if (rec6)
                    {
                        // When both lookups fail, the message of the IPv4 one is reported.
                        s->Finish(State::ConnectFailed, first);
                        return;
                    }
                    asio::async_connect(s->socket, results6, onConnect);
                });
        });
}

namespace
{

// Reads one chunk and starts itself again from the handler until the server closes, the limit is
// passed or the read fails. The next read starts only after the last chunk was copied, so one
// buffer is enough.
void ReadMore(const std::shared_ptr<AsioDaytimeQuery::Shared>& s)
{
    s->socket.async_read_some(asio::buffer(s->chunk),
                              [s](const asio::error_code& ec, std::size_t size)
                              {
                                  if (s->state != DaytimeQuery::State::Running)
                                      return;
                                  // The size is checked before the error, so the limit holds for
                                  // the last bytes too. With `maxBytes` 256, a reply of 256 bytes
                                  // passes and one of 257 ends as TooLong with an empty reply.
                                  s->reply.append(s->chunk.data(), size);
                                  if (s->reply.size() > s->maxBytes)
                                  {
                                      s->reply.clear();
                                      s->Finish(DaytimeQuery::State::TooLong,
                                                "the reply is longer than " + std::to_string(s->maxBytes) +
                                                    " bytes");
                                      return;
                                  }
                                  // The server closing the connection is what completes a reply,
                                  // even an empty one.
                                  if (ec == asio::error::eof)
                                  {
                                      s->Finish(DaytimeQuery::State::Done);
                                      return;
                                  }
                                  if (ec)
                                  {
                                      s->Finish(DaytimeQuery::State::ReadFailed, ec.message());
                                      return;
                                  }
                                  ReadMore(s);
                              });
}

} // namespace

AsioDaytimeQuery::~AsioDaytimeQuery()
{
    shared_->Finish(State::ConnectFailed, "dropped");
    // Let the aborted handlers run now, so they do not wait in the context.
    io_.poll();
}

DaytimeQuery::State AsioDaytimeQuery::Poll(Clock::time_point now, std::chrono::milliseconds maxWait)
{
    Shared& s = *shared_;
    if (s.state != State::Running)
        return s.state;
    if (io_.stopped())
        io_.restart();
    // Waits for at most one handler; the poll below then runs whatever else is ready without
    // waiting.
    if (maxWait.count() > 0)
        io_.run_one_for(maxWait);
    io_.poll();
    if (s.state != State::Running)
        return s.state;
    // Deadlines are checked after the handlers ran, so a reply that is already in beats a time-out
    // in the same call. `now` is not refreshed after the wait.
    if (!s.connected)
    {
        if (now >= s.connectDeadline)
            s.Finish(State::ConnectTimedOut, "no connection within the time-out");
    }
    else if (!s.readClockStarted)
    {
        // Set once and not moved by later chunks, so the time-out limits the whole reply: first
        // seen connected at 10 s with 4000 ms, the query ends at the first poll from 14 s on.
        s.readClockStarted = true;
        s.readDeadline = now + s.readTimeout;
    }
    else if (now >= s.readDeadline)
    {
        s.Finish(State::ReadTimedOut, "the server did not finish its reply within the time-out");
    }
    // Runs the handlers that a time-out above has just aborted.
    io_.poll();
    return s.state;
}

DaytimeQuery::State AsioDaytimeQuery::GetState() const
{
    return shared_->state;
}

// After ReadFailed or ReadTimedOut this can hold part of a reply; only Done says that the server
// closed after it.
const std::string& AsioDaytimeQuery::Reply() const
{
    return shared_->reply;
}

const std::string& AsioDaytimeQuery::Error() const
{
    return shared_->error;
}

} // namespace services
