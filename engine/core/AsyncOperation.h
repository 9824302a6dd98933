#pragma once
// Progress of an asynchronous scene load: progress climbs to 0.9 while "loading" and reaches 1
// when the new scene replaces the old one at the end of that frame.
#include <functional>

namespace hc::engine {

struct AsyncOperation {
  float progress = 0.0f;
  bool isDone = false;
  bool cancelled = false;  // another load was requested first
  std::function<void()> completed;
};

}  // namespace hc::engine
