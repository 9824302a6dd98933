#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace hc::engine {
namespace {
bool g_enabled = true;
bool g_echo = true;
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
  if (!g_enabled) return;
  for (LogCapture* capture : Captures()) capture->_entries.push_back({level, std::string(text)});
  if (g_echo) std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
}

void Log::SetEnabled(bool enabled) {
  g_enabled = enabled;
}
bool Log::IsEnabled() {
  return g_enabled;
}
void Log::SetEcho(bool echo) {
  g_echo = echo;
}
bool Log::IsEchoing() {
  return g_echo;
}

LogCapture::LogCapture() {
  Captures().push_back(this);
}
LogCapture::~LogCapture() {
  std::erase(Captures(), this);
}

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
