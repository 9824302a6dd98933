#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/FileSystem.h"
#include "engine/core/Prefs.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/AppRunner.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/platform/LaunchOptions.h"
#include "tests/support/EngineTest.h"

namespace {
using namespace hc::engine;
namespace fs = std::filesystem;

struct AppRunnerTest : hc::testing::EngineTest {
  AppRunnerTest() { FileSystem::ClearWriteFailed(); }
  ~AppRunnerTest() override { FileSystem::ClearWriteFailed(); }

  struct Run {
    int code;
    std::string errors;
  };
  Run RunHeadless(const LaunchOptions& options) {
    HeadlessBackend backend;
    ::testing::internal::CaptureStderr();
    const int code = RunApplication(options, engine(), backend);
    return {code, ::testing::internal::GetCapturedStderr()};
  }
  static LaunchOptions Frames(long long n) {
    LaunchOptions options;
    options.headless = true;
    options.frames = n;
    return options;
  }
  static int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  }
};

TEST_F(AppRunnerTest, StaleTemporariesAreClearedBeforeTheRun) {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  const auto stale = dataDir() / ("MainProfile.json.tmp-" + std::to_string(child));
  std::ofstream(stale) << "half a save";
  const Run run = RunHeadless(Frames(1));
  EXPECT_EQ(run.code, 0) << run.errors;
  EXPECT_FALSE(fs::exists(stale));
}

// Regression: with a data folder that cannot be written every save logged an error and the run
// still ended with 0, so a soak or a script run reported success with nothing saved.
TEST_F(AppRunnerTest, AnUnwritableDataFolderIsSaidOnceAndFailsARunThatSaves) {
  std::ofstream(dataDir() / "file") << "not a folder";
  const struct {
    const char* name;
    bool writable;
    long long frames;
    int autoplay;
    int code;
  } cases[] = {
      {"--frames run, writable", true, 3, -1, 0},
      {"--frames run, unwritable", false, 3, -1, 1},
      {"--autoplay run, unwritable", false, 3, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    FileSystem::ClearWriteFailed();
    LaunchOptions options = Frames(c.frames);
    options.autoplay = c.autoplay;
    options.dataDir = (c.writable ? dataDir() / "ok" : dataDir() / "file" / "below").string();
    Prefs::SetInt("FirstSession", 1);  // something for the quit path to save
    const Run run = RunHeadless(options);
    EXPECT_EQ(run.code, c.code) << run.errors;
    EXPECT_EQ(Count(run.errors, "cannot write in the data folder"), c.writable ? 0 : 1) << run.errors;
    EXPECT_EQ(Count(run.errors, "could not be saved"), c.writable ? 0 : 1) << run.errors;
  }
  FileSystem::SetDataDir(dataDir());
}

// A script is an acceptance test: a line it cannot run, or a file it cannot read, fails the run.
TEST_F(AppRunnerTest, AFailedScriptEndsTheRunWithANonZeroCode) {
  const struct {
    const char* name;
    std::string text;  // empty: the script is /dev/zero
    int code;
    std::string says;
  } cases[] = {
      {"good", "frames 2\nquit\n", 0, ""},
      {"bad line", "frames 2\nframes 1e300\nkey Escape\n", 1, "honeycomb: --script: s.txt:2: frames needs"},
      {"unreadable file", "", 1, "honeycomb: --script: cannot read the script '/dev/zero'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    auto& script = engine().AddSystem<InputScript>();
    engine().AddSystem<InputSystem>();
    if (c.text.empty())
      script.LoadFile("/dev/zero");
    else
      script.LoadText(c.text, "s.txt");
    const Run run = RunHeadless(Frames(100000));
    EXPECT_EQ(run.code, c.code) << run.errors;
    if (!c.says.empty()) {
      EXPECT_NE(run.errors.find(c.says), std::string::npos) << run.errors;
    }
    EXPECT_LT(engine().Clock().frameCount, 10) << "a failed script ends the run at once";
  }
}

// The start gate settles what ran beside the start-up (the content check) after the first scene
// is loaded and before anything is played: a refusal ends the run with its code and no frame.
TEST_F(AppRunnerTest, TheStartGateRunsOnceBeforeTheFirstFrameAndCanEndTheRun) {
  for (const int answer : {-1, 3}) {
    SCOPED_TRACE(answer);
    Restart();
    int calls = 0;
    long long framesSeen = -1;
    HeadlessBackend backend;
    const int code = RunApplication(Frames(5), engine(), backend, [&] {
      ++calls;
      framesSeen = engine().Clock().frameCount;
      return answer;
    });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(framesSeen, 0) << "the gate comes before the first frame";
    EXPECT_EQ(code, answer < 0 ? 0 : answer);
    EXPECT_EQ(engine().Clock().frameCount, answer < 0 ? 5 : 0);
  }
}

}  // namespace
