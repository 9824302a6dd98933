/*
 * Drives the local analytics sink through a real data folder and compares the resulting file byte
 * by byte. The fixture feeds each backend a counting clock, so the time stamp in a line also tells
 * how many events were written before it. The tests go from plain appending through moving a full
 * log aside to folders that cannot hold the file. The last one runs the whole chain, in which
 * frames, the worker's check and the manager have to take their turns in a fixed order.
 */
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/FileSystem.h"
#include "game/services/AnalyticsDependencyCheck.h"
#include "game/services/FirebaseAnalytics.h"
#include "game/services/LocalAnalyticsBackend.h"
#include "tests/support/EngineTest.h"

namespace hc::testing {
namespace {

using services::AnalyticsDependencyStatus;
using services::LocalAnalyticsBackend;

class LocalAnalyticsBackendTest : public EngineTest {
 protected:
  // Stamps 1700000000, 1700000001, ... so the file's content is known to the byte.
  std::shared_ptr<LocalAnalyticsBackend> Backend() {
    // The clock captures the fixture, so a backend must not log after its test has ended. The
    // counter belongs to the fixture too: a second backend in the same test carries on the
    // sequence.
    return std::make_shared<LocalAnalyticsBackend>([this] { return std::int64_t{1700000000} + _ticks++; });
  }
  std::string Sink() const {
    // The placeholder makes a missing file look different from an empty one when a comparison
    // fails.
    return engine::FileSystem::ReadFile(dataDir() / "analytics.jsonl").value_or("<no file>");
  }

 private:
  int _ticks = 0;
};

TEST_F(LocalAnalyticsBackendTest, EventsAreAppendedAsJsonLines) {
  // A line from an earlier run is put there first; a backend that truncated the file on opening
  // would lose it.
  ASSERT_TRUE(engine::FileSystem::WriteFileAtomic(dataDir() / "analytics.jsonl",
                                                  "{\"name\":\"Earlier\",\"time\":1}\n"));
  auto backend = Backend();
  backend->LogEvent("StartLevel_5");
  backend->LogEvent("say \"hi\"\\");
  EXPECT_EQ(Sink(),
            "{\"name\":\"Earlier\",\"time\":1}\n"
            "{\"name\":\"StartLevel_5\",\"time\":1700000000}\n"
            "{\"name\":\"say \\\"hi\\\"\\\\\",\"time\":1700000001}\n");
  // The last event's name holds no brace, so the last '{' starts its line. Parsing it back proves
  // that the escaped quotes and backslash are still the original name.
  const std::string last = Sink().substr(Sink().rfind('{'));
  EXPECT_EQ(nlohmann::json::parse(last)["name"], "say \"hi\"\\");
}

// Regression: analytics.jsonl grew by a line per event for as long as the game was played.
TEST_F(LocalAnalyticsBackendTest, AFullLogMovesAsideAndOnlyTheLastOneIsKept) {
  const auto sink = dataDir() / LocalAnalyticsBackend::kFileName;
  const auto older = dataDir() / LocalAnalyticsBackend::kRotatedFileName;
  const std::string line = "{\"name\":\"StartLevel_1\",\"time\":1700000000}\n";
  // The line is 42 bytes long. With kMaxFileBytes - 42 bytes in the log it ends exactly at the
  // limit and stays; one byte more would end at the limit plus one, so the log moves first.
  const struct {
    const char* name;
    std::uintmax_t sizeBefore;  // bytes already in the log
    bool rotates;
  } cases[] = {
      {"empty", 0, false},
      {"the line just fits", LocalAnalyticsBackend::kMaxFileBytes - line.size(), false},
      {"one byte too many", LocalAnalyticsBackend::kMaxFileBytes - line.size() + 1, true},
      {"already over", LocalAnalyticsBackend::kMaxFileBytes + 10, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(sink);
    ASSERT_TRUE(engine::FileSystem::WriteFileAtomic(older, "the one before"));
    if (c.sizeBefore > 0) {
      // The temporary stream closes at the end of this statement, so the bytes are on disk before
      // the resize, which needs an existing file and pads it to the wanted size.
      std::ofstream(sink) << "{}\n";
      std::filesystem::resize_file(sink, c.sizeBefore);
    }
    LocalAnalyticsBackend([] { return std::int64_t{1700000000}; }).LogEvent("StartLevel_1");
    if (c.rotates) {
      // The size is the one from before the event, so the new line went into the fresh log and not
      // into the one moved aside.
      EXPECT_EQ(std::filesystem::file_size(older), c.sizeBefore) << "the full log replaced the older one";
      EXPECT_EQ(Sink(), line);
    } else {
      EXPECT_EQ(engine::FileSystem::ReadFile(older).value_or(""), "the one before");
      EXPECT_EQ(std::filesystem::file_size(sink), c.sizeBefore + line.size());
    }
    // The slack of 10 is for the "already over" case, whose oversized log is moved aside uncut.
    for (const auto& entry : std::filesystem::directory_iterator(dataDir()))
      EXPECT_LE(entry.file_size(), LocalAnalyticsBackend::kMaxFileBytes + 10) << entry.path();
  }
}

TEST_F(LocalAnalyticsBackendTest, AnUnwritableSinkIsAnErrorNotASilentLoss) {
  ASSERT_TRUE(engine::FileSystem::WriteFileAtomic(dataDir() / "file", "not a folder"));
  engine::FileSystem::SetDataDir(dataDir() / "file" / "below");
  auto backend = Backend();
  EXPECT_THROW(backend->LogEvent("StartLevel_1"), std::runtime_error);
}

TEST_F(LocalAnalyticsBackendTest, CheckReportsWhetherTheFolderCanTakeTheFile) {
  // A regular file stands where a folder is needed, so neither it nor a path below it can take the
  // log.
  const auto blocked = dataDir() / "file";
  ASSERT_TRUE(engine::FileSystem::WriteFileAtomic(blocked, "not a folder"));
  const struct {
    std::filesystem::path dir;
    AnalyticsDependencyStatus status;
  } cases[] = {{dataDir(), AnalyticsDependencyStatus::Available},
               {dataDir() / "made" / "on demand", AnalyticsDependencyStatus::Available},
               {blocked, AnalyticsDependencyStatus::UnavailableMissing},
               {blocked / "below", AnalyticsDependencyStatus::UnavailableMissing}};
  for (const auto& c : cases) {
    engine::FileSystem::SetDataDir(c.dir);
    auto backend = Backend();
    auto check = backend->CheckAndFixDependenciesAsync();
    // Waiting for the worker makes the completion test below independent of thread timing.
    backend->WaitForCheck();
    ASSERT_TRUE(check->IsCompleted()) << c.dir;
    EXPECT_EQ(check->Result(), c.status) << c.dir;
  }
}

// The whole path: the worker's check, the main thread's continuation and the file.
TEST_F(LocalAnalyticsBackendTest, TheManagerWritesThroughTheLocalSink) {
  auto backend = Backend();
  auto& analytics = services::FirebaseAnalytics::Instance();
  analytics.UseBackend(backend);
  // Regression: this event was sent after the first frame, and when the check's worker finished
  // within that frame the manager was already started, so the event went through now and then.
  analytics.SendLogStartLevel(1);  // before the check has even begun: dropped
  // The first frame lets the check begin, the wait lets its worker finish, and the second frame
  // runs the continuation that marks the manager as started.
  Frames(1);
  backend->WaitForCheck();
  Frames(1);
  ASSERT_TRUE(analytics.IsInit());
  EXPECT_TRUE(logs.Contains("FirebaseApp= " + analytics.FirebaseApp()));
  analytics.SendLogStartLevel(5);
  analytics.SendLogEndLevel(5);
  // INIT_FIREBASE has the first stamp, so the dropped event did not even read the clock.
  EXPECT_EQ(Sink(),
            "{\"name\":\"INIT_FIREBASE\",\"time\":1700000000}\n"
            "{\"name\":\"StartLevel_5\",\"time\":1700000001}\n"
            "{\"name\":\"CompleteLevel_5\",\"time\":1700000002}\n");
}

}  // namespace
}  // namespace hc::testing
