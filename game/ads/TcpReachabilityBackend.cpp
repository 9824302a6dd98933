/*
 * Answers whether the machine has a network and tests one address by opening a TCP connection.
 * Ping builds a TcpPing, whose constructor parses the address and starts the connection; Wait then
 * polls the socket until the attempt is settled. Once the status leaves Pending, the socket is
 * closed and Wait keeps returning the same answer.
 */
#include "game/ads/TcpReachabilityBackend.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <optional>

#include "engine/core/Log.h"

namespace hc::ads {
namespace {

struct HostPort {
  std::string host;
  std::string port;
};

// "a.b.c.d", "a.b.c.d:port", "[v6]", "[v6]:port" or a bare v6 address.
std::optional<HostPort> Split(const std::string& address) {
  if (address.empty()) return std::nullopt;
  // "[::1]:443" gives host "::1" and port "443"; "[::1]" alone takes the default port, while
  // "[::1]:" and "[::1]443" are refused.
  if (address.front() == '[') {
    const auto close = address.find(']');
    if (close == std::string::npos) return std::nullopt;
    HostPort out{address.substr(1, close - 1), TcpReachabilityBackend::kDefaultPort};
    const std::string rest = address.substr(close + 1);
    if (rest.empty()) return out;
    if (rest.size() < 2 || rest.front() != ':') return std::nullopt;
    out.port = rest.substr(1);
    return out;
  }
  // One colon separates a port; a bare v6 address has at least two, as in "::1", and with none the
  // default port applies.
  const auto colons = std::count(address.begin(), address.end(), ':');
  if (colons == 1) {
    const auto colon = address.find(':');
    return HostPort{address.substr(0, colon), address.substr(colon + 1)};
  }
  return HostPort{address, TcpReachabilityBackend::kDefaultPort};
}

// The resolver takes any number as a service and wraps it; a port must be 1 to 65535.
bool IsPort(const std::string& text) {
  // At most five digits keeps stoi within int: "99999" is parsed and then fails the range, as does
  // "0".
  if (text.empty() || text.size() > 5) return false;
  if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
  const int port = std::stoi(text);
  return port >= 1 && port <= 65535;
}

class TcpPing : public IPing {
 public:
  explicit TcpPing(const std::string& address) {
    const auto parts = Split(address);
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV;  // no name lookups, ever
    addrinfo* found = nullptr;
    if (!parts || parts->host.empty() || !IsPort(parts->port) ||
        ::getaddrinfo(parts->host.c_str(), parts->port.c_str(), &hints, &found) != 0 || !found) {
      engine::Log::Warning("Ping: '" + address + "' is not a numeric address with an optional port");
      // _status is still Failed here, so Wait reports a refused address as a failed ping.
      return;
    }
    _fd = ::socket(found->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (_fd < 0) {
      ::freeaddrinfo(found);
      return;
    }
    const int result = ::connect(_fd, found->ai_addr, found->ai_addrlen);
    ::freeaddrinfo(found);
    // On a non-blocking socket EINPROGRESS means the attempt is under way, so only that case keeps
    // the socket open for Wait.
    if (result == 0)
      Finish(PingStatus::Answered);
    else if (errno == EINPROGRESS)
      _status = PingStatus::Pending;
    else
      Finish(PingStatus::Failed);
  }
  ~TcpPing() override { Close(); }
  TcpPing(const TcpPing&) = delete;
  TcpPing& operator=(const TcpPing&) = delete;

  PingStatus Wait(std::chrono::milliseconds timeout) override {
    if (_status != PingStatus::Pending) return _status;
    pollfd watch{_fd, POLLOUT, 0};
    // A negative timeout would make poll wait without end, so it becomes 0, which only looks; the
    // upper bound keeps the count within int.
    const int ms = static_cast<int>(std::clamp<std::chrono::milliseconds::rep>(timeout.count(), 0, INT_MAX));
    int ready = 0;
    do {
      ready = ::poll(&watch, 1, ms);
    } while (ready < 0 && errno == EINTR);
    if (ready == 0) return _status;
    // The socket also turns writable when the attempt fails, so SO_ERROR tells a connection from a
    // refusal.
    int error = 0;
    socklen_t length = sizeof error;
    const bool read = ready > 0 && ::getsockopt(_fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0;
    Finish(read && error == 0 ? PingStatus::Answered : PingStatus::Failed);
    return _status;
  }

 private:
  void Finish(PingStatus status) {
    _status = status;
    Close();
  }
  void Close() {
    if (_fd >= 0) ::close(_fd);
    _fd = -1;
  }

  int _fd = -1;
  PingStatus _status = PingStatus::Failed;
};

}  // namespace

NetworkReachability TcpReachabilityBackend::Reachability() {
  ifaddrs* list = nullptr;
  if (::getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
  bool up = false;
  for (const ifaddrs* i = list; i && !up; i = i->ifa_next) {
    // getifaddrs may list an interface without an address, so the pointer is checked before its
    // family is read.
    if (!i->ifa_addr || (i->ifa_flags & IFF_LOOPBACK)) continue;
    const bool running = (i->ifa_flags & IFF_UP) && (i->ifa_flags & IFF_RUNNING);
    const int family = i->ifa_addr->sa_family;
    up = running && (family == AF_INET || family == AF_INET6);
  }
  ::freeifaddrs(list);
  return up ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

std::unique_ptr<IPing> TcpReachabilityBackend::Ping(const std::string& address) {
  return std::make_unique<TcpPing>(address);
}

}  // namespace hc::ads
