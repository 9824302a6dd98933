/*
 * Reads calendar time from the replaceable source, or from the system clock when none is set.
 * LocalNow converts what Now returns, so both follow the same source.
 */
#include "engine/core/WallClock.h"

#include <chrono>
#include <utility>

namespace hc::engine {
namespace {

WallClock::Source& TheSource() {
  static WallClock::Source source;
  return source;
}

}  // namespace

std::time_t WallClock::Now() {
  if (const Source& source = TheSource()) return source();
  return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
}

std::tm WallClock::LocalNow() {
  const std::time_t now = Now();
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

void WallClock::SetSource(Source source) {
  TheSource() = std::move(source);
}

}  // namespace hc::engine
