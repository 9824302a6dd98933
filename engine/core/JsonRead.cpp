/*
 * Formats the log lines for bad configuration fields and puts the file being read in front. Live
 * scopes form a per-thread stack linked through _outer. A refusal logs an error and marks only the
 * innermost scope; with no scope open it just logs. ReportRange words its problem and hands it to
 * ReportField, which picks error or warning.
 */
#include "engine/core/JsonRead.h"

namespace hc::engine {
namespace {
thread_local ConfigScope* t_innermost = nullptr;
}  // namespace

ConfigScope::ConfigScope(std::string file) : _file(std::move(file)), _outer(t_innermost) {
  t_innermost = this;
}

ConfigScope::~ConfigScope() {
  // Restores the enclosing scope, so scopes must end in reverse order of creation, on the thread
  // that made them.
  t_innermost = _outer;
}

std::string ConfigScope::Prefix() {
  return t_innermost ? t_innermost->_file + ": " : std::string();
}

void ConfigScope::Refuse(std::string_view problem) {
  Log::Error(Prefix() + std::string(problem));
  if (t_innermost) t_innermost->_refused = true;
}

void ConfigScope::Warn(std::string_view problem) {
  Log::Warning(Prefix() + std::string(problem));
}

namespace detail {

void ReportField(const char* key, std::string_view problem, OutOfRange onBad) {
  std::string line = std::string("field '") + key + "' " + std::string(problem);
  if (onBad == OutOfRange::RefuseAsset)
    ConfigScope::Refuse(line + "; the asset is refused");
  else
    ConfigScope::Warn(line + "; default kept");
}

// A value of 12 for 'speed' with bounds 0 and 10 reads: field 'speed' = 12 is outside [0, 10];
// default kept.
void ReportRange(const char* key, const nlohmann::json& value, const std::string& lo, const std::string& hi,
                 OutOfRange onBad) {
  // Integers as written (a double would round a 19-digit one); fractions in their shortest form.
  const std::string shown = value.is_number_float() ? FormatNumber(value.get<double>()) : value.dump();
  ReportField(key, "= " + shown + " is outside [" + lo + ", " + hi + "]", onBad);
}

}  // namespace detail

}  // namespace hc::engine
