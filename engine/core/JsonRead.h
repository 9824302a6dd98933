#pragma once
// Field readers for configuration parsers: a missing field keeps the default it was constructed
// with; a field of the wrong type, or a number outside the range the reader is given, is logged
// (one line naming the file, the field and the value) and either keeps the default or refuses the
// whole asset, as the field asks. Include from .cpp files.
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/FormatNumber.h"
#include "engine/core/Log.h"
#include "engine/core/SaturatingCast.h"

namespace hc::engine {

// The configuration asset being read, so that messages about its fields name the file. Resources
// opens one around every parse; parsers reading text of their own open one themselves. Scopes nest
// (a catalogue that loads the tools it lists); messages go to the innermost.
class ConfigScope {
 public:
  explicit ConfigScope(std::string file);
  ~ConfigScope();
  ConfigScope(const ConfigScope&) = delete;
  ConfigScope& operator=(const ConfigScope&) = delete;

  const std::string& File() const { return _file; }
  bool Refused() const { return _refused; }

  // "<file>: " of the innermost scope, or nothing outside any.
  static std::string Prefix();
  // An error about the innermost asset, which is refused as a whole.
  static void Refuse(std::string_view problem);
  // A warning about the innermost asset, which is still used.
  static void Warn(std::string_view problem);

 private:
  std::string _file;
  bool _refused = false;
  ConfigScope* _outer = nullptr;
};

enum class OutOfRange { KeepDefault, RefuseAsset };

namespace detail {
void ReportField(const char* key, std::string_view problem, OutOfRange onBad);
void ReportRange(const char* key, const nlohmann::json& value, const std::string& lo, const std::string& hi,
                 OutOfRange onBad);
template <class T>
std::string Bound(T value) {
  if constexpr (std::is_integral_v<T>)
    return std::to_string(value);
  else
    return FormatNumber(value);
}
}  // namespace detail

// Reads a number in [lo, hi] (inclusive). A number outside, or a value that is no number, leaves
// `out` as it was and is reported as `onBad` says. Integers read from a fraction truncate.
template <class T>
requires std::is_arithmetic_v<T> &&
    (!std::same_as<T, bool>)bool ReadRanged(const nlohmann::json& j, const char* key, T& out, T lo, T hi,
                                            OutOfRange onBad = OutOfRange::KeepDefault) {
  if (!j.is_object()) return false;
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return false;
  if (!it->is_number()) {
    detail::ReportField(key, "has the wrong type", onBad);
    return false;
  }
  const double dlo = static_cast<double>(lo), dhi = static_cast<double>(hi);
  if constexpr (std::is_integral_v<T>) {
    // Integers are compared as integers: a double can't tell 2^53 + 1 from 2^53.
    if (it->is_number_integer()) {
      const bool isUnsigned = it->is_number_unsigned();
      const auto u = isUnsigned ? it->template get<std::uint64_t>() : 0;
      const auto i = isUnsigned ? 0 : it->template get<std::int64_t>();
      const bool inRange = isUnsigned ? std::cmp_greater_equal(u, lo) && std::cmp_less_equal(u, hi)
                                      : std::cmp_greater_equal(i, lo) && std::cmp_less_equal(i, hi);
      if (!inRange) {
        detail::ReportRange(key, *it, detail::Bound(lo), detail::Bound(hi), onBad);
        return false;
      }
      out = isUnsigned ? static_cast<T>(u) : static_cast<T>(i);
      return true;
    }
  }
  const double d = it->template get<double>();
  if (!(d >= dlo && d <= dhi)) {
    detail::ReportRange(key, *it, detail::Bound(lo), detail::Bound(hi), onBad);
    return false;
  }
  if constexpr (std::is_integral_v<T>)
    out = SaturatingCast<T>(d);
  else
    out = static_cast<T>(d);
  return true;
}

template <class T>
bool ReadField(const nlohmann::json& j, const char* key, T& out) {
  if constexpr (std::is_arithmetic_v<T> && !std::same_as<T, bool>) {
    // Even without a range of its own, a number must fit its type: 3e9 in an int, or 1e300 in a
    // float, has no value there at all.
    return ReadRanged(j, key, out, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max());
  } else {
    if (!j.is_object()) return false;
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return false;
    try {
      out = it->template get<T>();
      return true;
    } catch (const nlohmann::json::exception&) {
      detail::ReportField(key, "has the wrong type", OutOfRange::KeepDefault);
      return false;
    }
  }
}

}  // namespace hc::engine
