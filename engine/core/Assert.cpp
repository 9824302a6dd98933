#include "engine/core/Assert.h"

#include <cstdio>
#include <cstdlib>

namespace hc::engine {

void AssertFailed(const char* condition, const char* why, const char* file, int line) {
  // Straight to stderr: the log may be switched off, and this is the last thing the process says.
  std::fprintf(stderr, "%s:%d: assertion failed: %s (%s)\n", file, line, condition, why);
  std::fflush(stderr);
  std::abort();
}

}  // namespace hc::engine
