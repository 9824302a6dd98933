#include "tests/support/Shell.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>

namespace hc::testing {

ShellResult Shell(const std::string& command) {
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
