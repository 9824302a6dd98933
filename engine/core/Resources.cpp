/*
 * Turns asset names into content paths and their files into text or parsed JSON. LoadJson reports
 * each failure to the log and returns false, which Load in the header turns into nullopt.
 */
#include "engine/core/Resources.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "engine/core/FileSystem.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"

namespace hc::engine {

std::filesystem::path Resources::PathOf(const std::string& name, const std::string& extension) {
  return FileSystem::ContentDir() / (name + extension);
}

bool Resources::Exists(const std::string& name, const std::string& extension) {
  return FileSystem::Exists(PathOf(name, extension));
}

bool Resources::LoadJson(const std::string& name, const std::function<void(const nlohmann::json&)>& parse) {
  const auto text = FileSystem::ReadFile(PathOf(name));
  if (!text) {
    Log::Error("Resource not found: " + name);
    return false;
  }
  // With exceptions turned off the parser returns a discarded value for bad syntax, so the try
  // below only has to cover the callback.
  nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
  if (j.is_discarded()) {
    Log::Error("Resource is not valid JSON: " + name);
    return false;
  }
  // Field messages name the file; a parser that refuses the asset makes the whole load fail.
  ConfigScope scope(name + ".json");
  try {
    parse(j);
  } catch (const std::exception& e) {
    Log::Error("Resource " + name + " couldn't be read: " + e.what());
    return false;
  }
  // A callback can return normally and still have refused the asset, so the scope decides.
  return !scope.Refused();
}

std::optional<std::string> Resources::LoadText(const std::string& name, const std::string& extension) {
  return FileSystem::ReadFile(PathOf(name, extension));
}

}  // namespace hc::engine
