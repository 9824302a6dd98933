#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"

namespace {
using namespace hc::engine;

// A start over broken content prints one line, the one that says what is wrong: what the start
// logged before the check answered is held, then printed in order or dropped.
TEST(LogHoldTest, HeldLinesArePrintedInOrderOrDroppedWhileCapturesSeeThemAtOnce) {
  const bool echo = Log::IsEchoing();
  const bool verbose = Log::IsVerbose();
  Log::SetEcho(true);
  Log::SetVerbose(false);
  for (const bool print : {true, false}) {
    SCOPED_TRACE(print);
    LogCapture capture;
    ::testing::internal::CaptureStderr();
    Log::Hold();
    Log::Error("first");
    Log::Warning("second");
    EXPECT_EQ(capture.Entries().size(), 2u);
    const std::string whileHeld = ::testing::internal::GetCapturedStderr();
    ::testing::internal::CaptureStderr();
    Log::Release(print);
    Log::Error("after");
    const std::string afterwards = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(whileHeld, "");
    EXPECT_EQ(afterwards, print ? "[error] first\n[warn] second\n[error] after\n" : "[error] after\n");
  }
  Log::SetVerbose(verbose);
  Log::SetEcho(echo);
}

}  // namespace
