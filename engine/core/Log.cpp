/*
 * Passes each entry to the live captures first and then, if echo and level allow, to stderr or to
 * a held list. Info, Warning and Error all go through Write, so filtering sits in one place.
 * Captures register themselves for as long as they live, and Hold and Release bracket a stretch
 * whose printing is decided later.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace hc::engine {
namespace {
// Release builds start quiet; HC_VERBOSE_LOGS marks a build made for development.
#ifdef HC_VERBOSE_LOGS
bool g_verbose = true;
#else
bool g_verbose = false;
#endif
bool g_enabled = false;
bool g_echo = true;
bool g_holding = false;
// Built on first use, so logging during another file's static initialisation still finds a live
// list.
std::vector<LogEntry>& Held() {
  static std::vector<LogEntry> held;
  return held;
}
bool Printed(LogLevel level) {
  return level != LogLevel::Info || g_enabled || g_verbose;
}
std::vector<LogCapture*>& Captures() {
  static std::vector<LogCapture*> captures;
  return captures;
}
const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "[info] ";
    case LogLevel::Warning:
      return "[warn] ";
    case LogLevel::Error:
      return "[error] ";
  }
  return "";
}
}  // namespace

void Log::Info(std::string_view text) {
  Write(LogLevel::Info, text);
}
void Log::Warning(std::string_view text) {
  Write(LogLevel::Warning, text);
}
void Log::Error(std::string_view text) {
  Write(LogLevel::Error, text);
}

void Log::Write(LogLevel level, std::string_view text) {
  // This runs ahead of the echo check, so a muted line is still captured. The comparison relies on
  // LogLevel being declared from least to most severe.
  for (LogCapture* capture : Captures())
    if (level >= capture->_lowest) capture->_entries.push_back({level, std::string(text)});
  if (!g_echo || !Printed(level)) return;
  // A held entry copies its text, because the caller's view may be gone by Release. A view need
  // not end in a null, hence the explicit length when printing.
  if (g_holding)
    Held().push_back({level, std::string(text)});
  else
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
}

void Log::SetEnabled(bool enabled) {
  g_enabled = enabled;
}
void Log::SetVerbose(bool verbose) {
  g_verbose = verbose;
}
bool Log::IsVerbose() {
  return g_verbose;
}
bool Log::IsEnabled() {
  return g_enabled || g_verbose;
}
bool Log::Wants(LogLevel level) {
  // Must mirror the tests in Write, or callers would skip formatting lines that somebody receives.
  if (g_echo && Printed(level)) return true;
  return std::any_of(Captures().begin(), Captures().end(),
                     [level](const LogCapture* capture) { return level >= capture->_lowest; });
}
void Log::SetEcho(bool echo) {
  g_echo = echo;
}
bool Log::IsEchoing() {
  return g_echo;
}
void Log::Hold() {
  g_holding = true;
}
void Log::Release(bool print) {
  g_holding = false;
  std::vector<LogEntry> held = std::move(Held());
  // A moved-from vector has no guaranteed content, so it is emptied explicitly before the next
  // Hold.
  Held().clear();
  if (print)
    for (const LogEntry& e : held) std::fprintf(stderr, "%s%s\n", Prefix(e.level), e.text.c_str());
}

LogCapture::LogCapture() {
  Captures().push_back(this);
}
LogCapture::~LogCapture() {
  // Erases by pointer, so captures may end in any order.
  std::erase(Captures(), this);
}

// Compares whole texts: "disk" does not match an entry "disk full".
bool LogCapture::Contains(std::string_view text) const {
  return Count(text) > 0;
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
  return std::any_of(_entries.begin(), _entries.end(),
                     [&](const LogEntry& e) { return e.level == level && e.text == text; });
}

int LogCapture::Count(std::string_view text) const {
  return static_cast<int>(
      std::count_if(_entries.begin(), _entries.end(), [&](const LogEntry& e) { return e.text == text; }));
}

}  // namespace hc::engine
