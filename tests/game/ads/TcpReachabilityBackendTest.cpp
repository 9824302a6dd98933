// Every ping here goes to 127.0.0.1: the tests never send anything off this machine.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "game/ads/TcpReachabilityBackend.h"
#include "tests/support/EngineTest.h"

namespace hc::testing {
namespace {

using ads::PingStatus;
using ads::TcpReachabilityBackend;
using namespace std::chrono_literals;

// An upper bound for a loopback connection to resolve; the wait ends as soon as it does.
constexpr auto kLoopbackBound = 10s;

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

class TcpReachabilityBackendTest : public EngineTest {
 protected:
  static int OpenFiles() {
    int count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++count;
    return count;
  }

  TcpReachabilityBackend backend;
};

TEST_F(TcpReachabilityBackendTest, AListeningAddressAnswers) {
  LoopbackSocket server(true);
  ASSERT_TRUE(server.Ok());
  auto ping = backend.Ping(server.Address());
  EXPECT_EQ(ping->Wait(kLoopbackBound), PingStatus::Answered);
  EXPECT_EQ(ping->Wait(0ms), PingStatus::Answered) << "an answer stays";
  EXPECT_TRUE(server.AcceptOne()) << "the connection came to this listener";
}

TEST_F(TcpReachabilityBackendTest, APortNobodyListensOnFails) {
  LoopbackSocket closed(false);
  ASSERT_TRUE(closed.Ok());
  const std::string address = closed.Address();
  closed.Close();
  auto ping = backend.Ping(address);
  EXPECT_EQ(ping->Wait(kLoopbackBound), PingStatus::Failed);
  EXPECT_EQ(ping->Wait(0ms), PingStatus::Failed);
}

TEST_F(TcpReachabilityBackendTest, AnythingButANumericAddressFailsWithoutALookup) {
  for (const char* address : {"", "localhost", "localhost:80", "127.0.0.1:http", "127.0.0.1:", "[::1",
                              "[::1]x", "1.2.3.4.5", "127.0.0.1:99999"}) {
    logs.Clear();
    auto ping = backend.Ping(address);
    EXPECT_EQ(ping->Wait(0ms), PingStatus::Failed) << address;
    EXPECT_TRUE(
        logs.Contains(engine::LogLevel::Warning,
                      std::string("Ping: '") + address + "' is not a numeric address with an optional port"))
        << address;
  }
}

TEST_F(TcpReachabilityBackendTest, NoPingLeavesASocketOpen) {
  LoopbackSocket server(true);
  LoopbackSocket closed(false);
  ASSERT_TRUE(server.Ok() && closed.Ok());
  const std::string nowhere = closed.Address();
  closed.Close();
  const int before = OpenFiles();
  {
    auto answered = backend.Ping(server.Address());
    ASSERT_EQ(answered->Wait(kLoopbackBound), PingStatus::Answered);
    auto refused = backend.Ping(nowhere);
    ASSERT_EQ(refused->Wait(kLoopbackBound), PingStatus::Failed);
    auto unread = backend.Ping(server.Address());  // dropped without a look
    EXPECT_EQ(OpenFiles(), before + 1) << "only the ping nobody looked at may still hold its socket";
  }
  EXPECT_EQ(OpenFiles(), before);
  EXPECT_TRUE(server.AcceptOne());
}

}  // namespace
}  // namespace hc::testing
