#pragma once
// The desktop services (games service, review record, reminder schedule) each keep their state as
// one small JSON object in a file of the data directory. Reading never stops the game: a missing
// file is a fresh start, and a file that is not a JSON object is moved aside under a name no later
// write touches, so whatever the player had is still there to look at, and the move is logged.
// Writes go through the atomic file write, so a crash leaves the old state or the new one.
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

namespace hc::services {

class LocalServiceFile {
 public:
  // `what` names the service in log lines ("Games service").
  LocalServiceFile(std::string fileName, std::string what);

  // Under the data directory as it is at the call.
  std::filesystem::path Path() const;
  // The stored object; an empty object when there is none or it could not be used.
  nlohmann::ordered_json Read() const;
  // Logs and returns false when the file could not be written.
  bool Write(const nlohmann::ordered_json& content) const;

  // Reads `object[key]` into `out` when it holds a value of that type. A value of another type is
  // logged and leaves `out` as it was; so does a missing key, silently.
  template <class T>
  bool Field(const nlohmann::ordered_json& object, std::string_view key, T& out) const {
    const auto it = object.find(key);
    if (it == object.end()) return false;
    if (!HasType<T>(*it)) {
      WrongType(key);
      return false;
    }
    out = it->template get<T>();
    return true;
  }
  // Stricter than the library's conversions, which would take true for 1 or 2.5 for 2.
  template <class T>
  static bool HasType(const nlohmann::ordered_json& value) {
    if constexpr (std::is_same_v<T, bool>)
      return value.is_boolean();
    else if constexpr (std::is_integral_v<T>) {
      if (value.is_number_unsigned())
        return value.template get<std::uint64_t>() <=
               static_cast<std::uint64_t>(std::numeric_limits<T>::max());
      if (!value.is_number_integer()) return false;
      const auto v = value.template get<std::int64_t>();
      return v >= static_cast<std::int64_t>(std::numeric_limits<T>::min()) &&
             (std::is_unsigned_v<T> ? v >= 0 : v <= static_cast<std::int64_t>(std::numeric_limits<T>::max()));
    } else if constexpr (std::is_floating_point_v<T>)
      return value.is_number();
    else if constexpr (std::is_same_v<T, std::string>)
      return value.is_string();
    else
      return !value.is_null();
  }
  void WrongType(std::string_view key) const;

 private:
  std::string _fileName;
  std::string _what;
};

}  // namespace hc::services
