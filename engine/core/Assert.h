#pragma once
// HC_ASSERT(cond, "why") marks a programmer error: a broken call contract, never bad data (bad
// data is logged and a usable value returned). Checked in debug and sanitizer builds, where a
// failure logs the place and the reason and aborts; release builds compile it away.
#if !defined(NDEBUG) || defined(HC_ENABLE_ASSERTS)
#define HC_ASSERT(cond, why)                                                 \
  do {                                                                       \
    if (!(cond)) ::hc::engine::AssertFailed(#cond, why, __FILE__, __LINE__); \
  } while (false)
#else
#define HC_ASSERT(cond, why) \
  do {                       \
    (void)sizeof(cond);      \
  } while (false)
#endif

namespace hc::engine {
[[noreturn]] void AssertFailed(const char* condition, const char* why, const char* file, int line);
}  // namespace hc::engine
