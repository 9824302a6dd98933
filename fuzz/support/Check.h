#pragma once
// A property the reader must keep for every input. A broken one aborts, which libFuzzer reports
// as a crash and saves the input for.
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace hc::fuzz {

inline void Check(bool holds, std::string_view what) {
  if (holds) return;
  std::fprintf(stderr, "fuzz check failed: %.*s\n", static_cast<int>(what.size()), what.data());
  std::abort();
}

}  // namespace hc::fuzz
