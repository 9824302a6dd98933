#include "tests/support/Shell.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>

namespace hc::testing {

ShellResult Shell(const std::string& command) {
  // Every game a test starts sees an ordinary summer day unless the test's environment or script
  // says otherwise: what a run shows must not depend on the day the tests run (a holiday season
  // adds its door and its announcement to the menu).
  setenv("HONEYCOMB_CALENDAR", "2030-07-01", 0);
  ShellResult run;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return run;
  std::array<char, 512> buffer{};
  while (fgets(buffer.data(), buffer.size(), pipe)) run.output += buffer.data();
  const int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

std::string UnderXvfb(const std::string& command) {
  return "xvfb-run -a -s \"-screen 0 1280x1024x24\" " + command;
}

}  // namespace hc::testing
