#pragma once
// Configuration assets: JSON files under the content folder, loaded by name ("RuntimeConsoleConfig"
// reads content/RuntimeConsoleConfig.json; "levels/Level1" reads content/levels/Level1.json).
// Each asset type supplies one parser, `void FromJson(const nlohmann::json&, T&)`, found by ADL;
// fields absent from the file keep the values the type was constructed with (see JsonRead.h).
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace hc::engine {

class Resources {
 public:
  static std::filesystem::path PathOf(const std::string& name, const std::string& extension = ".json");
  static bool Exists(const std::string& name, const std::string& extension = ".json");
  // Parses the named JSON asset and hands it to `parse` inside a ConfigScope of its file. Missing,
  // malformed or refused by the parser: error log, false.
  static bool LoadJson(const std::string& name, const std::function<void(const nlohmann::json&)>& parse);
  // Raw text of a content file (an XML table, say); nullopt when missing.
  static std::optional<std::string> LoadText(const std::string& name, const std::string& extension);

  template <class T>
  static std::optional<T> Load(const std::string& name) {
    T value{};
    if (!LoadJson(name, [&value](const nlohmann::json& j) { FromJson(j, value); })) return std::nullopt;
    return value;
  }
};

}  // namespace hc::engine
