/*
 * Loads and saves one JSON object per service, turning a missing or unusable file into a logged
 * empty object. An unusable file is renamed before the empty object is returned, so the service's
 * next write does not land on it. The path is worked out on each call.
 */
#include "game/services/LocalServiceFile.h"

#include <utility>

#include "engine/core/FileSystem.h"
#include "engine/core/Log.h"

namespace hc::services {
namespace {

// Far above anything these files hold; a larger one is not ours.
constexpr std::size_t kMaxFileBytes = 1 << 20;

// An empty result means the rename failed and the file is still in its place; Read words its log
// line by that.
std::filesystem::path KeepAside(const std::filesystem::path& path) {
  const auto target = engine::FileSystem::FreeSideName(path, "unreadable");
  if (!engine::FileSystem::Rename(path, target)) return {};
  return target;
}

}  // namespace

LocalServiceFile::LocalServiceFile(std::string fileName, std::string what)
    : _fileName(std::move(fileName)), _what(std::move(what)) {}

std::filesystem::path LocalServiceFile::Path() const {
  return engine::FileSystem::DataDir() / _fileName;
}

nlohmann::ordered_json LocalServiceFile::Read() const {
  const std::filesystem::path path = Path();
  if (!engine::FileSystem::Exists(path)) {
    engine::Log::Info(_what + ": no " + path.string() + " yet; starting fresh");
    return nlohmann::ordered_json::object();
  }
  const auto text = engine::FileSystem::ReadFile(path);
  std::string problem;
  nlohmann::ordered_json content;
  if (!text) {
    problem = "it could not be read";
  } else if (text->size() > kMaxFileBytes) {
    problem = "it is too large";
  } else {
    // The false turns exceptions off, so malformed text comes back as a discarded value. A text
    // like [1, 2] parses well and is caught by the object check instead.
    content = nlohmann::ordered_json::parse(*text, nullptr, false);
    if (content.is_discarded())
      problem = "it is not JSON";
    else if (!content.is_object())
      problem = "it is not a JSON object";
  }
  if (problem.empty()) return content;

  const auto kept = KeepAside(path);
  if (kept.empty())
    engine::Log::Error(_what + ": " + path.string() + " is unusable (" + problem +
                       ") and could not be moved aside; starting fresh");
  else
    engine::Log::Error(_what + ": " + path.string() + " is unusable (" + problem + "); kept as " +
                       kept.string() + "; starting fresh");
  return nlohmann::ordered_json::object();
}

bool LocalServiceFile::Write(const nlohmann::ordered_json& content) const {
  const std::filesystem::path path = Path();
  // Strings in the content must be valid UTF-8, since dump throws on others by default.
  if (engine::FileSystem::WriteFileAtomic(path, content.dump(2) + "\n")) return true;
  engine::Log::Error(_what + ": could not write " + path.string());
  return false;
}

// Callers also use this for values of the right type but out of range, such as a negative count.
void LocalServiceFile::WrongType(std::string_view key) const {
  engine::Log::Warning(_what + ": " + Path().string() + ": '" + std::string(key) +
                       "' has the wrong type; ignored");
}

}  // namespace hc::services
