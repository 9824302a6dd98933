#pragma once
// Game-wide logging: info, warning and error with one global switch. Tests attach a LogCapture to
// assert on exact messages; the switch applies to captures too, so a muted game logs nothing.
#include <string>
#include <string_view>
#include <vector>

namespace hc::engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  static void Write(LogLevel level, std::string_view text);

  static void SetEnabled(bool enabled);
  static bool IsEnabled();
  // Keeps stderr quiet (captures still see everything); used by tests and benchmarks.
  static void SetEcho(bool echo);
  static bool IsEchoing();
};

// Collects every entry written while it lives. Captures nest; each sees all entries.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogEntry>& Entries() const { return _entries; }
  bool Contains(std::string_view text) const;
  bool Contains(LogLevel level, std::string_view text) const;
  int Count(std::string_view text) const;
  void Clear() { _entries.clear(); }

 private:
  friend class Log;
  std::vector<LogEntry> _entries;
};

}  // namespace hc::engine
