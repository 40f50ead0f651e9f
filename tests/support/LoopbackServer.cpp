/*
 * Plays a canned TCP reply to clients on loopback. The constructor opens the listener before it
 * starts the thread, so Port is valid and clients can connect at once; the thread then serves
 * clients one after another, and the destructor joins it before closing the listener it uses.
 */
#include "support/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace testing_support
{

namespace
{

constexpr int kWaitMs = 5000;

int Listen(unsigned short& port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free one; getsockname below reads back which.
    address.sin_port = 0;
    socklen_t size = sizeof(address);
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::listen(fd, 1) != 0 || ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0)
        throw std::runtime_error("cannot listen on loopback");
    port = ntohs(address.sin_port);
    return fd;
}

bool WaitReadable(int fd)
{
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, kWaitMs) > 0;
}

} // namespace

LoopbackServer::LoopbackServer(std::string reply, bool holdOpen, int connections)
{
    listener_ = Listen(port_);
    thread_ = std::thread([this, reply = std::move(reply), holdOpen, connections]
                          { Serve(reply, holdOpen, connections); });
}

LoopbackServer::~LoopbackServer()
{
    thread_.join();
    ::close(listener_);
}

unsigned short LoopbackServer::ClosedPort()
{
    // Binds a port to learn a free number, then closes it so that a connection finds no listener.
    unsigned short port = 0;
    ::close(Listen(port));
    return port;
}

void LoopbackServer::Serve(const std::string& reply, bool holdOpen, int connections)
{
    for (int served = 0; served < connections; ++served)
        if (!ServeOne(reply, holdOpen))
            return;
}

bool LoopbackServer::ServeOne(const std::string& reply, bool holdOpen)
{
    if (!WaitReadable(listener_))
        return false;
    const int client = ::accept(listener_, nullptr, nullptr);
    if (client < 0)
        return false;
    std::size_t sent = 0;
    while (sent < reply.size())
    {
        // send may take only part of the reply, hence the loop; MSG_NOSIGNAL makes a client that
        // has gone an error here instead of a SIGPIPE ending the process.
        const ssize_t n = ::send(client, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            break;
        sent += static_cast<std::size_t>(n);
    }
    if (holdOpen && WaitReadable(client))
    {
        char byte = 0;
        (void)::recv(client, &byte, 1, 0); // 0 once the client has closed
    }
    ::close(client);
    return true;
}

} // namespace testing_support
