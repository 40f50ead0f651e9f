#pragma once

#include <string>
#include <thread>

namespace testing_support
{

// A TCP server on 127.0.0.1 and an ephemeral port, on its own thread: for each of up to
// `connections` clients it accepts, sends `reply`, then closes, or with `holdOpen` keeps the
// connection until the client closes it.
// Every wait of the thread is bounded, so a test that goes wrong cannot hang on it.
class LoopbackServer
{
public:
    LoopbackServer(std::string reply, bool holdOpen = false, int connections = 1);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    unsigned short Port() const { return port_; }
    // A port on which nothing listens (connections are refused).
    static unsigned short ClosedPort();

private:
    void Serve(const std::string& reply, bool holdOpen, int connections);
    // False when no client came within the wait.
    bool ServeOne(const std::string& reply, bool holdOpen);

    int listener_ = -1;
    unsigned short port_ = 0;
    std::thread thread_;
};

} // namespace testing_support
