#pragma once
// Game-wide logging: info, warning and error with one global switch. The switch mutes info lines
// only: a warning or an error tells the player about bad data or a failure, so it always reaches
// stderr. Tests attach a LogCapture to assert on exact messages; a capture sees every entry whatever
// the switch says, since what the game prints and what it logs are different questions.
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

  // The configuration's switch (DisableLogs). Off by default in release builds.
  static void SetEnabled(bool enabled);
  // A run that asked for every line (--verbose, or any build made for development): the
  // configuration cannot mute it.
  static void SetVerbose(bool verbose);
  static bool IsVerbose();
  // Whether info lines are printed: the switch is on or the run is verbose.
  static bool IsEnabled();
  // Whether an entry of this level reaches anyone, stderr or a capture; for callers whose lines
  // cost something to format.
  static bool Wants(LogLevel level);
  // Keeps stderr quiet (captures still see everything); used by tests and benchmarks.
  static void SetEcho(bool echo);
  static bool IsEchoing();
  // Holds back what would be printed until Release, for a start whose lines mean nothing if the
  // content it loads turns out to be broken: Release(true) prints them in order, Release(false)
  // drops them. Captures see every entry at once all the same.
  static void Hold();
  static void Release(bool print);
};

// Collects every entry written while it lives, from `lowest` up. Captures nest; each sees all
// entries.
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
  // A test that plays for minutes keeps the per-hit info lines out of memory with Warning.
  void SetLowest(LogLevel lowest) { _lowest = lowest; }

 private:
  friend class Log;
  std::vector<LogEntry> _entries;
  LogLevel _lowest = LogLevel::Info;
};

}  // namespace hc::engine
