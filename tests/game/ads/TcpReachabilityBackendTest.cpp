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
#include "tests/game/ads/LoopbackSocket.h"
#include "tests/support/EngineTest.h"

namespace hc::testing {
namespace {

using ads::PingStatus;
using ads::TcpReachabilityBackend;
using namespace std::chrono_literals;

class TcpReachabilityBackendTest : public EngineTest {
 protected:
  // Counting goes through a directory iterator, which needs a descriptor of its own while it runs.
  // That extra entry is in each count alike, so results are meant to be compared with each other,
  // not read as exact totals.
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
  // The address is read before the socket is closed, so the ping is given a port that was just in
  // use here and now has no listener.
  closed.Close();
  auto ping = backend.Ping(address);
  EXPECT_EQ(ping->Wait(kLoopbackBound), PingStatus::Failed);
  EXPECT_EQ(ping->Wait(0ms), PingStatus::Failed);
}

TEST_F(TcpReachabilityBackendTest, AnythingButANumericAddressFailsWithoutALookup) {
  // Wait(0ms) gives no time to work in the background, so the failure has to be settled inside
  // Ping. The last entry has the right shape, but its port is above 65535.
  for (const char* address : {"", "localhost", "localhost:80", "127.0.0.1:http", "127.0.0.1:", "[::1",
                              "[::1]x", "1.2.3.4.5", "127.0.0.1:99999"}) {
    // Without this, a warning left by an earlier address could satisfy the check.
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
  // The listener is open and the other socket already closed at this point, so the baseline holds
  // just what should remain at the end.
  const int before = OpenFiles();
  {
    auto answered = backend.Ping(server.Address());
    ASSERT_EQ(answered->Wait(kLoopbackBound), PingStatus::Answered);
    auto refused = backend.Ping(nowhere);
    ASSERT_EQ(refused->Wait(kLoopbackBound), PingStatus::Failed);
    auto unread = backend.Ping(server.Address());  // dropped without a look
    // All three ping objects are still alive here. The two that were waited on must therefore have
    // given up their sockets when their result was known, not when they are destroyed.
    EXPECT_EQ(OpenFiles(), before + 1) << "only the ping nobody looked at may still hold its socket";
  }
  // Leaving the block destroyed the pings, so the unread one must close its socket in its
  // destructor.
  EXPECT_EQ(OpenFiles(), before);
  EXPECT_TRUE(server.AcceptOne());
}

}  // namespace
}  // namespace hc::testing
