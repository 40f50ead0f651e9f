#pragma once

#include <string>
#include <thread>

namespace testing_support
{

// A one-connection TCP server on 127.0.0.1 and an ephemeral port, on its own thread: it accepts,
// sends `reply`, then closes, or with `holdOpen` keeps the connection until the client closes it.
// Every wait of the thread is bounded, so a test that goes wrong cannot hang on it.
class LoopbackServer
{
public:
    LoopbackServer(std::string reply, bool holdOpen = false);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    unsigned short Port() const { return port_; }
    // A port on which nothing listens (connections are refused).
    static unsigned short ClosedPort();

private:
    void Serve(std::string reply, bool holdOpen);

    int listener_ = -1;
    unsigned short port_ = 0;
    std::thread thread_;
};

} // namespace testing_support
