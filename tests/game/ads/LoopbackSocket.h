#pragma once
// A TCP socket on 127.0.0.1 for the tests' pings: nothing they send leaves this machine.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>

namespace hc::testing {

// An upper bound for a loopback connection to resolve; the wait ends as soon as it does.
constexpr auto kLoopbackBound = std::chrono::seconds(10);

// A socket bound to 127.0.0.1 on a port the system picks, listening or not.
class LoopbackSocket {
 public:
  explicit LoopbackSocket(bool listen) {
    _fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof address;
    _ok = _fd >= 0 && ::bind(_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
          ::getsockname(_fd, reinterpret_cast<sockaddr*>(&address), &length) == 0 &&
          (!listen || ::listen(_fd, 4) == 0);
    _port = ntohs(address.sin_port);
  }
  ~LoopbackSocket() { Close(); }
  // Frees the port: nothing listens there any more.
  void Close() {
    if (_fd >= 0) ::close(_fd);
    _fd = -1;
  }
  bool Ok() const { return _ok; }
  std::string Address() const { return "127.0.0.1:" + std::to_string(_port); }
  // Whether a connection is waiting to be accepted, and takes it.
  bool AcceptOne() {
    pollfd watch{_fd, POLLIN, 0};
    if (::poll(&watch, 1, static_cast<int>(std::chrono::milliseconds(kLoopbackBound).count())) != 1)
      return false;
    const int client = ::accept(_fd, nullptr, nullptr);
    if (client < 0) return false;
    ::close(client);
    return true;
  }

 private:
  int _fd = -1;
  int _port = 0;
  bool _ok = false;
};

}  // namespace hc::testing
