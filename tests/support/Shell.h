#pragma once
// Runs a shell command for end-to-end tests and collects what it printed.
#include <string>

namespace hc::testing {

struct ShellResult {
  int exitCode = -1;
  std::string output;
};

ShellResult Shell(const std::string& command);
// The game under a virtual X server, as end-to-end tests run it.
std::string UnderXvfb(const std::string& command);

}  // namespace hc::testing
